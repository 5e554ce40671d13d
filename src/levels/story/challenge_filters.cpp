#include "levels/story/challenge_filters.h"

#include "engine/data/schema.h"
#include "meta/characters/character.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ChallengeFilter, Component);
KV_REGISTER(DisplayOnChallenge, ChallengeFilter);
KV_REGISTER(HideOnChallenge, ChallengeFilter);

void ChallengeFilter::Describe(Schema<ChallengeFilter>& type) {
    type.Field("character", &ChallengeFilter::character);
    type.Operation("OnChallengeLoaded", &ChallengeFilter::OnChallengeLoaded);
}

void ChallengeFilter::OnChallengeLoaded(bool hasChallenge) {
    const bool inChallenge = hasChallenge && (!character || character->key == Player::GetMainPlayer()->character->key);
    if (!Stays(inChallenge)) Object().Destroy();
}

}  // namespace kelvarra
