/*
 * Pays out the different kinds of reward. Callers hold a ClamReward and call its virtual
 * GetReward; the kind decides whether that credits a currency, advances an achievement or claims a
 * character, and each returns its value. Currencies go through CurrencyManager::AddCurrency, each
 * booked under its own name, and linked achievements go through Advance. Paying does not call
 * PlayEffect, so the label and pop in the world have to be requested separately.
 */
#include "meta/rewards/clam_reward.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/effect_particle.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/character_manager.h"
#include "meta/rewards/unlock_notice.h"

namespace kelvarra {

KV_REGISTER(ClamReward, Asset);
KV_REGISTER(AdaptReward, ClamReward);
KV_REGISTER(EnergiReward, ClamReward);
KV_REGISTER(GemReward, ClamReward);
KV_REGISTER(ShellReward, ClamReward);
KV_REGISTER(DeepShellReward, ClamReward);
KV_REGISTER(PearlReward, ClamReward);
KV_REGISTER(FriendTokenReward, ClamReward);
KV_REGISTER(AchievementReward, ClamReward);
KV_REGISTER(CharacterReward, ClamReward);

namespace {

constexpr float kLabelSize = 2;

// Accepts an empty reference, because the achievement linked to a currency reward is optional; the
// currency is paid either way.
void Advance(const Ref<Achievement>& achievement, int value) {
    if (achievement) achievement->UpdateAchievement(value, true);
}

}  // namespace

void ClamReward::Describe(Schema<ClamReward>& schema) {
    schema.Field("icon", &ClamReward::icon);
    schema.Field("popSFX", &ClamReward::popSFX);
    schema.Field("type", &ClamReward::type).Required();
    schema.Field("color", &ClamReward::color);
    schema.Field("value", &ClamReward::value).AtLeast(0);
    schema.Field("chance", &ClamReward::chance).AtLeast(0);
    schema.Field("rewardName", &ClamReward::rewardName);
}

// The number comes from the caller and need not equal the reward's own value. It is a float and is
// not rounded, so 2.5 is shown as 2.5.
void ClamReward::PlayEffect(float shownValue, Vec2 position) const {
    const EffectManager& effects = EffectManager::Instance();
    effects.labelEffect->StartEffect(fmt::format("{}", shownValue), position, icon, EffectColor::White, kLabelSize);
    effects.bubblePop->StartEffect(position);
    SoundManager::PlayRandomSfx(popSFX);
}

// The int value is returned as a float, the type PlayEffect takes for its label. This kind and
// EnergiReward have no achievement to advance.
float AdaptReward::GetReward(Ref<SceneObject> fromGUI) const {
    CurrencyManager::AddCurrency(value, fromGUI, CurrencyType::Adapt, "clam_reward_adapt");
    return value;
}

float EnergiReward::GetReward(Ref<SceneObject> fromGUI) const {
    CurrencyManager::AddCurrency(value, fromGUI, CurrencyType::Energy, "clam_reward_energy");
    return value;
}

void GemReward::Describe(Schema<GemReward>& type) {
    // Lists only the field this kind adds; the common ones are described once in
    // ClamReward::Describe.
    type.Field("gem", &GemReward::gem);
}

float GemReward::GetReward(Ref<SceneObject> fromGUI) const {
    Advance(gem, value);
    CurrencyManager::AddCurrency(value, fromGUI, CurrencyType::Gem, "clam_reward_gem");
    return value;
}

void ShellReward::Describe(Schema<ShellReward>& type) {
    type.Field("shells", &ShellReward::shells);
}

float ShellReward::GetReward(Ref<SceneObject> fromGUI) const {
    CurrencyManager::AddCurrency(value, fromGUI, CurrencyType::Shell, "clam_reward_shell");
    Advance(shells, value);
    return value;
}

void DeepShellReward::Describe(Schema<DeepShellReward>& type) {
    type.Field("shells", &DeepShellReward::shells);
}

float DeepShellReward::GetReward(Ref<SceneObject> fromGUI) const {
    CurrencyManager::AddCurrency(value, fromGUI, CurrencyType::DeepShell, "clam_reward_deep_shell");
    Advance(shells, value);
    return value;
}

void PearlReward::Describe(Schema<PearlReward>& type) {
    type.Field("achievement", &PearlReward::achievement);
}

// Credits the Clam currency, and moves the achievement, if one is set, by the same amount: a value
// of 3 adds 3 to both.
float PearlReward::GetReward(Ref<SceneObject> fromGUI) const {
    Advance(achievement, value);
    CurrencyManager::AddCurrency(value, fromGUI, CurrencyType::Clam, "clam_reward_pearl");
    return value;
}

void FriendTokenReward::Describe(Schema<FriendTokenReward>& type) {
    type.Field("token", &FriendTokenReward::token);
}

float FriendTokenReward::GetReward(Ref<SceneObject> fromGUI) const {
    Advance(token, value);
    CurrencyManager::AddCurrency(value, fromGUI, CurrencyType::FriendToken, "clam_reward_friendtoken");
    return value;
}

void AchievementReward::Describe(Schema<AchievementReward>& type) {
    // Required here, unlike the achievement links of the currency kinds, because GetIcon
    // dereferences it without a test and the reward has nothing else to pay.
    type.Field("achievement", &AchievementReward::achievement).Required();
}

// Ignores the source object, since no currency flies in; value is the step by which the
// achievement moves.
float AchievementReward::GetReward(Ref<SceneObject>) const {
    Advance(achievement, value);
    return value;
}

// Replaces the inherited icon field, so an icon set on this asset is not what GetIcon returns.
Sprite AchievementReward::GetIcon() const {
    return achievement->icon;
}

void CharacterReward::Describe(Schema<CharacterReward>& type) {
    type.Field("character", &CharacterReward::character).Required();
}

// The false argument leaves the active fish as it is. No currency is credited: the returned value
// is just the asset's number, and the player learns of the claim from the character's sound and
// the unlock notice.
float CharacterReward::GetReward(Ref<SceneObject>) const {
    CharacterManager::Instance().ClaimCharacter(*character, false);
    SoundManager::PlayRandomSfx(character->characterSFX);
    AnnounceUnlock(character->characterName, character->characterImage);
    return value;
}

}  // namespace kelvarra
