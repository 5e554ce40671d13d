/*
 * Destroys an object that does not fit the level's challenge state. The answer comes from the
 * event or, if the challenge has loaded before the object is enabled, from the stored flags;
 * `Stays` in each subclass turns it into a verdict.
 */
#include "levels/story/challenge_filters.h"

#include "engine/data/schema.h"
#include "meta/challenges/challenges_gui.h"
#include "meta/characters/character.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ChallengeFilter, Component);
KV_REGISTER(DisplayOnChallenge, ChallengeFilter);
KV_REGISTER(HideOnChallenge, ChallengeFilter);

void ChallengeFilter::Describe(Schema<ChallengeFilter>& type) {
    type.Field("character", &ChallengeFilter::character);
}

void ChallengeFilter::OnWake() {
    ChallengesGUI::OnChallengeLoaded.Subscribe(this, &ChallengeFilter::OnChallengeLoaded);
}

void ChallengeFilter::OnEnable() {
    if (ChallengesGUI::challengeLoaded) OnChallengeLoaded(ChallengesGUI::hasChallenge);
}

void ChallengeFilter::OnChallengeLoaded(bool hasChallenge) {
    const Ref<Player> fish = Player::GetMainPlayer();
    // Characters are matched by key. If one is set and there is no main fish, this counts as no
    // challenge, which `HideOnChallenge` survives and `DisplayOnChallenge` does not.
    const bool isTheFish = !character || (fish && fish->character && character->key == fish->character->key);
    const bool inChallenge = hasChallenge && isTheFish;
    if (!Stays(inChallenge)) Object().Destroy();
}

}  // namespace kelvarra
