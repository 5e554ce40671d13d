/*
 * Shows prizes in the scene and hands them out when claimed. The base class does the shared work
 * at start: it asks the subclass for the picture and whether the prize is already won. The claim
 * operations record the win where IsWon will look for it on a later start, except for the skill,
 * which is offered again.
 */
#include "levels/pickups/orbs.h"

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_renderer.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/character_manager.h"
#include "meta/rewards/clam_reward.h"
#include "meta/rewards/unlock_notice.h"
#include "player/ability.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Orb, Component);
KV_REGISTER(AchievementOrb, Orb);
KV_REGISTER(CharacterOrb, Orb);
KV_REGISTER(CurrencyOrb, Orb);
KV_REGISTER(SkillOrb, Orb);

void Orb::Describe(Schema<Orb>& type) {
    type.Field("icon", &Orb::icon).Required();
}

// The only place where IsWon is asked. The claims below do not hide the orb, so a win recorded by
// one of them shows here only at the next start.
void Orb::OnStart() {
    icon->sprite = Prize();
    if (IsWon()) Object().SetActive(false);
}

void AchievementOrb::Describe(Schema<AchievementOrb>& type) {
    type.Field("achievement", &AchievementOrb::achievement).Required();
    type.Operation("ClaimAchievement", &AchievementOrb::ClaimAchievement);
}

Sprite AchievementOrb::Prize() const {
    return achievement->icon;
}

bool AchievementOrb::IsWon() const {
    return achievement->IsCompleted();
}

void AchievementOrb::ClaimAchievement() const {
    achievement->UpdateAchievement(1, true);
    AnnounceUnlock(achievement->achievementName, Prize());
}

void CharacterOrb::Describe(Schema<CharacterOrb>& type) {
    type.Field("character", &CharacterOrb::character).Required();
    type.Operation("ClaimCharacter", &CharacterOrb::ClaimCharacter);
}

Sprite CharacterOrb::Prize() const {
    return character->characterImage;
}

// Having any progress record counts as won, whatever the record holds.
bool CharacterOrb::IsWon() const {
    return character->GetCharacterProgress() != nullptr;
}

// Needs a main player with a character, as both are used without a test. The friendship is entered
// on both sides, since each character claims the other.
void CharacterOrb::ClaimCharacter() const {
    CharacterManager::Instance().ClaimCharacter(*character, false);
    AnnounceUnlock(character->characterName, Prize());
    const Character& finder = *Player::GetMainPlayer()->character;
    finder.ClaimFriend(*character);
    character->ClaimFriend(finder);
}

void CurrencyOrb::Describe(Schema<CurrencyOrb>& type) {
    type.Field("reward", &CurrencyOrb::reward).Required();
    type.Field("saveCollect", &CurrencyOrb::saveCollect);
    type.Field("key", &CurrencyOrb::key);
    type.Operation("GetReward", &CurrencyOrb::GetReward);
}

void CurrencyOrb::Validate() const {
    // IsWon and GetReward share this key, so two saving orbs with the same key would both be gone
    // after one is taken. An orb that does not save needs no key and is there at each start.
    Expect(!saveCollect || !key.empty(), "a key to remember the orb by");
}

Sprite CurrencyOrb::Prize() const {
    return reward->GetIcon();
}

bool CurrencyOrb::IsWon() const {
    return saveCollect && GameSettings::GetBooleanValue(key);
}

void CurrencyOrb::GetReward() const {
    // The reward is granted first, as the inner call, and its result is what the effect is given.
    reward->PlayEffect(reward->GetReward(nullptr), Position());
    if (saveCollect) Setting<bool>(key).Set(true);
}

void SkillOrb::Describe(Schema<SkillOrb>& type) {
    type.Field("ability", &SkillOrb::ability).Required();
    type.Operation("ObtainSkill", &SkillOrb::ObtainSkill);
}

Sprite SkillOrb::Prize() const {
    return ability->sprite;
}

void SkillOrb::ObtainSkill() const {
    // Stored under the skill's name, so renaming an ability leaves the earlier entry behind under
    // the old name.
    Setting<bool>(ability->skillName).Set(true);
    AnnounceSkill(ability->skillName, Prize());
}

}  // namespace kelvarra
