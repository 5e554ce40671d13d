/*
 * Runs the player's fish: their stats, growth, score, frenzy, camera and the switch between main
 * fish and friend. On waking, a fish takes its stats from its character and from armed boosters.
 * Points from `AddScore` then raise the shared score, and passing the fish's own threshold leads
 * through `AddSize` and `ChangeSizeLevel` to a larger scale, some healing, a new threshold and a
 * wider view. Score, fish map and current fish are static, while size, level and thresholds belong
 * to each fish. Events tell the rest of the game about these changes.
 */
#include "player/player.h"

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/creature_action.h"
#include "creatures/life/player_life.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/following_effects.h"
#include "levels/effects/hurtlume_script.h"
#include "levels/level_manager.h"
#include "meta/characters/character.h"
#include "player/input_controller.h"
#include "ui/hud/aim_indicator_gui.h"

namespace kelvarra {
namespace {

constexpr float kLifeBoost = 25;
constexpr float kAttackBoost = 25;
constexpr int kSpeedBoost = 25;
// A passive attack of 34 becomes 34 / 1.7 = 20 damage, or 45 with the attack booster.
constexpr float kAttackPerDamage = 1.7f;
constexpr int kBaseSpeed = 50;

constexpr int kFrenzyScoreFactor = 2;
constexpr float kHardModeScoreFactor = 1.5f;
constexpr float kScoreLabelSize = 1.5f;

constexpr float kSizeCurveExponent = 1.4f;
constexpr float kGrowthLostPerLevel = 2;
constexpr float kLeastGrowth = 15;
constexpr float kGrowthPerScale = 175;
/// A size level heals one part in so many of the full life.
constexpr float kHealParts = 10;
constexpr float kGrowthEmojiSeconds = 2;
constexpr float kGrowthShakeSeconds = 1;
constexpr float kGrowthShakeStrength = 0.5f;
constexpr int kGrowthShakeVibrato = 5;
constexpr float kGrowthShakeRandomness = 15;

constexpr int kNarrowestView = 55;
constexpr int kWidestView = 85;
constexpr float kViewChangeSeconds = 0.5f;

// Takes a pointer to one of the level manager's flags, and answers false while there is no level
// manager.
bool LevelIs(bool LevelManager::* kind) {
    return LevelManager::Instance && (*LevelManager::Instance).*kind;
}

/// What is meant for the pair is shared between its two fish.
float PerFish(float value) {
    // With a friend, the life boost of 25 becomes 12.5.
    return Player::HasFriend ? value / 2 : value;
}

// Looks the key up with `find`, because `operator[]` would add an empty entry for an unknown one.
Ref<Player> FishAt(int index) {
    const auto found = Player::playerCharacters.find(index);
    return found == Player::playerCharacters.end() ? nullptr : found->second;
}

// The sum has the type that `measure` returns, so levels add up as `int` and life as `float`. A
// fish that is not there adds nothing.
template <class Measure>
auto SumOverFish(Measure measure) {
    std::invoke_result_t<Measure, const Player&> sum = 0;
    for (const Ref<Player>& fish : {Player::GetMainPlayer(), Player::GetFriendPlayer()}) {
        if (fish) sum += measure(*fish);
    }
    return sum;
}

// Clears the setting as it reads it, so that one booster is not spent twice.
bool UseUp(LaunchSetting<bool>& booster) {
    if (!booster) return false;
    booster = false;
    return true;
}

}  // namespace

KV_REGISTER(Player, Creature);

void Player::Describe(Schema<Player>& type) {
    // Static state outlives any single fish, so it is given to the engine to be reset with the
    // game.
    Engine::ResetWithGame(playerCharacters, currentCharacterIndex, HasFriend, score);
    // `character` and `body` are used without a test in this class, so they are required;
    // `sizeLevelEffect` and `targetEffect` are tested before use and may be left empty.
    type.Field("character", &Player::character).Required();
    type.Field("inputController", &Player::inputController);
    type.Field("aimIndicator", &Player::aimIndicator);
    type.Field("body", &Player::body).Required();
    type.Field("emoji", &Player::emoji);
    type.Field("emote", &Player::emote);
    type.Field("itemTransform", &Player::itemTransform);
    type.Field("targetEffect", &Player::targetEffect);
    type.Field("sizeLevelBase", &Player::sizeLevelBase).Above(0);
    type.Field("sizeGrowth", &Player::sizeGrowth).AtLeast(0);
    type.Field("nextSizeLevelRequired", &Player::nextSizeLevelRequired).AtLeast(0);
    type.Field("sizeLevelEffect", &Player::sizeLevelEffect);
    type.Field("sizeLevelSFX", &Player::sizeLevelSFX);
    type.Operation("SwitchCharacter", &Player::SwitchCharacter);
    type.Operation("SetCamera", &Player::SetCamera);
}

void Player::OnWake() {
    Creature::OnWake();
    // The first fish to wake takes control, and also becomes the main fish if none is registered
    // under that key.
    if (!currentPlayer) {
        currentPlayer = this;
        if (!GetMainPlayer()) playerCharacters[kMainIndex] = this;
    }
    currentCharacterIndex = kMainIndex;
    // Must come before `LoadPassiveStats`, which writes the life through it.
    playerLife = Get<PlayerLife>();
    size = std::abs(Object().LocalScale().x);
    LoadPassiveStats();
    score = 0;
    hardMode = GameSettings::HardMode() || LevelIs(&LevelManager::isDeepLevel);
}

Ref<Player> Player::GetMainPlayer() {
    return FishAt(kMainIndex);
}

Ref<Player> Player::GetFriendPlayer() {
    return HasFriend ? FishAt(kFriendIndex) : nullptr;
}

float Player::GetCurrentLife() {
    return SumOverFish([](const Player& fish) { return fish.playerLife->Life(); });
}

float Player::GetMaxLife() {
    return SumOverFish([](const Player& fish) { return fish.playerLife->MaxLife(); });
}

int Player::GetTotalLevel() {
    return SumOverFish([](const Player& fish) { return fish.sizeLevel; });
}

// An unknown key changes nothing. Choosing the current fish retires it and brings it back in
// place.
void Player::SwitchCharacter(int characterIndex) {
    const Ref<Player> chosen = FishAt(characterIndex);
    if (!chosen) return;
    for (const auto& [index, fish] : playerCharacters) {
        if (fish) fish->Retire();
    }
    SceneObject& object = chosen->Object();
    // Place and rotation are read while `currentPlayer` is still the old fish. Retiring it has
    // only made it inactive.
    object.SetPosition(currentPlayer->Position());
    object.SetRotation(currentPlayer->Object().Rotation());
    chosen->StayUpright();
    currentPlayer = chosen;
    object.SetActive(true);
    if (playerTransform) playerTransform->SetParent(&object, false);
    currentCharacterIndex = characterIndex;
    // Comes after `currentPlayer` has changed, because the camera follows that and not the fish it
    // is called on.
    chosen->SetCamera();
    OnPlayerSwitch.Raise(*chosen);
}

void Player::Retire() {
    // So that it does not come back in the middle of a move.
    Animate("Reset");
    // The animator takes up the reset only as it advances, and it gets no further frame once the
    // object is inactive.
    if (animator && Object().IsActive()) animator->Advance(Time::Delta());
    Object().SetActive(false);
}

void Player::StayUpright() {
    if (character->canSwim) return CreatureAction::KeepUpright(*this);
    // Only the sign of y matters for the pose: up pointing down gives -1. The object's own scale,
    // which carries the fish's size, is left alone.
    body->SetLocalScale({body->LocalScale().x, Object().Up().y < 0 ? -1 : 1});
}

void Player::UseBoosters() {
    if (LevelIs(&LevelManager::isInfinityLevel) || LevelIs(&LevelManager::isHomeLevel)) return;
    // `|=` does not short-circuit, so the setting is used up even if the flag is already set. It
    // also keeps the flag when stats are loaded again and the setting is off by then.
    hasLifeBooster |= UseUp(GameSettings::HasLifeBooster);
    hasAttackBooster |= UseUp(GameSettings::HasAttackBooster);
    hasSpeedBooster |= UseUp(GameSettings::HasSpeedBooster);
}

void Player::LoadPassiveStats() {
    UseBoosters();
    const auto passive = [this](StatType type) { return character->GetPassiveValueByType(type); };

    playerLife->maxLife = static_cast<float>(passive(StatType::Life)) + (hasLifeBooster ? PerFish(kLifeBoost) : 0);
    playerLife->InitLife(playerLife->maxLife);

    const float damage =
        static_cast<float>(passive(StatType::Attack)) / kAttackPerDamage + (hasAttackBooster ? kAttackBoost : 0);
    // One damage value serves the bite, the spin, the shell and the collision; a fish without one
    // of these parts skips it. The list type is spelled out because the references are of
    // different types.
    for (const auto& attack : std::initializer_list<Ref<Attack>>{biteAttack, spinAttack, shell, collision}) {
        if (attack) attack->damage = damage;
    }

    // A passive speed of 30 gives 30 / 2 + 50 = 65, or 90 with the booster.
    movementSpeed.baseValue = passive(StatType::Speed) / 2 + kBaseSpeed + (hasSpeedBooster ? kSpeedBoost : 0);

    // With no free levels the loop is skipped, and the fish keeps its scale, its level and the
    // threshold that it was set up with.
    const int freeLevels = passive(StatType::Size);
    for (int i = 0; i < freeLevels; ++i) {
        AddSize(sizeGrowth);
        ChangeSizeLevel(freeLevels, true, true);
    }
    OnPassivesLoaded.Raise();
}

void Player::AddScore(int addedScore, Vec2 position) {
    // Frenzy doubles first, then hard mode multiplies and rounds up: 5 points become 10 and then
    // 15 with both, or 7.5 and so 8 in hard mode alone.
    int points = hasFrenzy ? addedScore * kFrenzyScoreFactor : addedScore;
    if (hardMode) points = static_cast<int>(std::ceil(static_cast<float>(points) * kHardModeScoreFactor));

    const EffectManager& effects = EffectManager::Instance();
    effects.labelEffect->StartEffect(fmt::format("+{}", points), position,
                                     hasFrenzy ? effects.largeGoldIcon : effects.goldIcon, EffectColor::Yellow,
                                     kScoreLabelSize, Direction::Up, EffectColor::White);
    score += points;
    // A single test, not a loop: a gain that passes several thresholds brings one level now, and
    // the next waits for more points. Only the fish that scores is tested, though the score is
    // shared.
    if (static_cast<float>(score) >= nextSizeLevelRequired) {
        // Growth comes before the level change because it depends on the level that the fish is
        // leaving.
        AddSize(sizeGrowth);
        ChangeSizeLevel(sizeLevel + 1, false, false);
    }
    OnScoreChanged.Raise(*this);
    OnAddedScore.Raise(points);
}

void Player::AddShell(int shells) {
    shellsFound += shells;
    OnShellsChanged.Raise(*this);
}

void Player::AddSize(float addedSize) {
    // Growth shrinks with level. With a multiplier of 1 and 50 added, level 3 wants 50 - 6 = 44,
    // which adds 44 / 175, about 0.25, to the scale. At level 20 it would want 10, so the minimum
    // of 15 applies and adds about 0.09.
    const float wanted = character->sizeMultiplier * addedSize - kGrowthLostPerLevel * static_cast<float>(sizeLevel);
    const Vec2 scale = Object().LocalScale();
    // Growth is added to the absolute scale and the signs are put back below; added to a negative
    // scale, it would shrink a mirrored fish.
    const Vec2 grown = glm::abs(scale) + std::max(wanted, kLeastGrowth) / kGrowthPerScale;
    size = grown.x;
    // Listeners get the amount asked for, not the growth in scale, and find `size` already new.
    OnSizeChanged.Raise(addedSize, *this);
    Object().SetLocalScale({std::copysign(grown.x, scale.x), std::copysign(grown.y, scale.y)});
}

void Player::Hatch(float newSize) {
    const Vec2 scale = Object().LocalScale();
    size = newSize;
    Object().SetLocalScale({std::copysign(newSize, scale.x), std::copysign(newSize, scale.y)});
    // Cleared before the level is set, because the new threshold is counted from it: level 1 with
    // a base of 7 needs 7 + 0. Passing `passiveStat` keeps the old threshold from being put back
    // here.
    previousSizeLevelRequired = 0;
    ChangeSizeLevel(1, true, true);
}

void Player::ChangeSizeLevel(int newSizeLevel, bool noEffect, bool passiveStat) {
    sizeLevel = newSizeLevel;
    if (!passiveStat) {
        // The old threshold has to be saved before the new one is worked out from it. With a base
        // of 7, a fish leaving level 1 at 7 points next grows at 7 * 2^1.4 + 7, about 25.5.
        previousSizeLevelRequired = nextSizeLevelRequired;
        // `GetMaxLife` counts both fish and `PerFish` halves the share again: a pair with 200 in
        // total heals this fish by 20 / 2 = 10.
        playerLife->AddLife(PerFish(GetMaxLife() / kHealParts));
    }
    nextSizeLevelRequired = SizeExpCurve(newSizeLevel);
    // Levels that follow quickly share the celebration in progress, so shakes of the same `body`
    // do not pile up.
    if (!noEffect && !growthShake_.IsPlaying()) CelebrateGrowth();
    SetCameraFOV();
    OnSizeLevelChanged.Raise(*this);
}

// The result also depends on `previousSizeLevelRequired`, so a level asked about out of turn is
// counted from the fish's present one.
float Player::SizeExpCurve(int level) const {
    return sizeLevelBase * std::pow(static_cast<float>(level), kSizeCurveExponent) + previousSizeLevelRequired;
}

void Player::CelebrateGrowth() {
    if (sizeLevelEffect) sizeLevelEffect->StartEffect(Object(), kGrowthEmojiSeconds);
    SoundManager::PlayRandomSfx(audioSource, sizeLevelSFX);
    growthShake_ =
        Tween::ShakeScale(body, kGrowthShakeSeconds, kGrowthShakeStrength, kGrowthShakeVibrato, kGrowthShakeRandomness);
}

void Player::StartFrenzy() {
    hasFrenzy = true;
    // Kept in a member so that the heavy bite lasts until `StopFrenzy` releases it. Meanwhile
    // `hasFrenzy` makes `SizeBlindBite` with a damage type hold nothing.
    frenzyBite_ = HoldBiteType(DamageType::Heavy);
    playerLife->invincible = true;
    if (const auto flash = Find<HurtlumeScript>()) flash->StartBlink();
}

void Player::StopFrenzy() {
    hasFrenzy = false;
    frenzyBite_.Release();
    if (const auto flash = Find<HurtlumeScript>()) flash->StopBlinking();
    playerLife->invincible = false;
}

void Player::SetCamera() const {
    if (const auto follow = CameraFollow::Main()) follow->Follow(currentPlayer->Object());
    SetCameraFOV();
}

void Player::SetCameraFOV() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || LevelIs(&LevelManager::isHomeLevel)) return;
    // Each size level adds one to the field of view: level 10 gives 65, and from level 30 on it
    // stays at 85.
    const auto fieldOfView = static_cast<float>(std::min(kNarrowestView + sizeLevel, kWidestView));
    Tween::To(*camera, &Camera::fieldOfView, fieldOfView, kViewChangeSeconds);
}

std::string Player::getPlayerProgress() const {
    const LevelManager& level = *LevelManager::Instance;
    if (level.isInfinityLevel) return "infinity";
    if (level.leftWall && level.rightWall) {
        const Vec2 start = level.leftWall->Position();
        // Measured in a straight line from the left wall, so height counts too. With walls 200
        // apart, a fish 60 away is at 30 percent and gets "< 50%". At 100 or more no limit fits,
        // and the last text is returned.
        const float percent =
            100 * glm::distance(start, Position()) / glm::distance(start, level.rightWall->Position());
        for (const float limit : {25.f, 50.f, 75.f, 100.f}) {
            if (percent < limit) return fmt::format("< {}%", limit);
        }
    }
    return "No progress?";
}

void Player::SetTarget(CreatureLife& creatureLife) {
    // A marker whose creature has gone may be in use for something else by now.
    if (shownTargetEffect_ && HasTarget()) shownTargetEffect_->StopEffect();
    if (targetEffect) shownTargetEffect_ = targetEffect->StartEffect(creatureLife.Object(), 0);
    // Replaced last, because `HasTarget` above must still judge the old target.
    target = creatureLife;
}

// A target that still exists but is inactive does not count, although `GetTarget` still returns
// it.
bool Player::HasTarget() const {
    return target && target->Object().IsActive();
}

}  // namespace kelvarra
