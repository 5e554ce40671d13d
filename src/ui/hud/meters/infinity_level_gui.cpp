/*
 * Fills a bar from one endless level to the next and announces each new level. Score changes send
 * the bar towards the fraction that Fill computes. A level change empties the bar and triggers an
 * animation, which calls AnimationEvent to put the new number on the label. Outside endless mode
 * nothing is subscribed.
 */
#include "ui/hud/meters/infinity_level_gui.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/endless/infinity_manager.h"
#include "levels/level_manager.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr const char* kLevelUpTrigger = "levelup";
constexpr float kFillSeconds = 0.3f;
constexpr float kPunch = 1.1f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 1;

}  // namespace

KV_REGISTER(InfinityLevelGUI, Component);

void InfinityLevelGUI::Describe(Schema<InfinityLevelGUI>& type) {
    type.Field("levelText", &InfinityLevelGUI::levelText).Required();
    type.Field("levelBar", &InfinityLevelGUI::levelBar).Required();
    type.Field("levelUpSFX", &InfinityLevelGUI::levelUpSFX);
    type.Field("flipSFX", &InfinityLevelGUI::flipSFX);
    type.Field("animator", &InfinityLevelGUI::animator).Required();
    type.Operation("AnimationEvent", &InfinityLevelGUI::AnimationEvent);
}

float InfinityLevelGUI::Fill(float baseValue, int level, float score) {
    const float next = InfinityManager::LevelThreshold(baseValue, level + 1);
    // A score that has reached the next threshold gives an empty bar, ready for the level to come.
    if (score >= next) return 0;
    // The first level is measured from zero points, not from a threshold of its own.
    if (level <= 1) return score / next;
    const float begun = InfinityManager::LevelThreshold(baseValue, level);
    // With thresholds of 100 and 250, a score of 160 gives 60 / 150 = 0.4.
    return (score - begun) / (next - begun);
}

void InfinityLevelGUI::OnStart() {
    if (!LevelManager::IsEndless()) return;
    InfinityManager::OnLevelChanged.Subscribe(this, &InfinityLevelGUI::OnLevelChanged);
    Player::OnScoreChanged.Subscribe(this, &InfinityLevelGUI::OnScoreChanged);
    levelBar->fill = 0;
}

void InfinityLevelGUI::OnScoreChanged(Player&) {
    const Ref<InfinityManager> manager = InfinityManager::Instance;
    if (!manager || !LevelManager::IsEndless()) return;
    const float target = Fill(manager->baseValue, manager->levelIndex, static_cast<float>(Player::score));
    fill_ = Tween::To(*levelBar, &Image::fill, target, kFillSeconds);
}

void InfinityLevelGUI::OnLevelChanged(int currentLevel) {
    // Stored before the trigger is set, since AnimationEvent reads it later.
    level = currentLevel;
    // A fill still running would otherwise overwrite the emptied bar on its next frame.
    fill_.Stop();
    levelBar->fill = 0;
    animator->SetTrigger(kLevelUpTrigger);
    SoundManager::PlayRandomSfx(levelUpSFX);
}

void InfinityLevelGUI::AnimationEvent() {
    levelText->SetText(std::to_string(level));
    SoundManager::PlayRandomSfx(flipSFX);
    Tween::PunchScale(*levelText, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

}  // namespace kelvarra
