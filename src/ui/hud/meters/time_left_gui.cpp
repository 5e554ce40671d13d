/*
 * Writes the seconds left on a label whenever the level time changes or the timer ticks. Below the
 * alert threshold each update also plays a sound and runs a flash that enlarges and reddens the
 * text, then settles it in yellow. Otherwise the text is white.
 */
#include "ui/hud/meters/time_left_gui.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "ui/hud/hud_colors.h"

namespace kelvarra {

KV_REGISTER(TimeLeftGUI, Component);

namespace {

constexpr float kRestingFontSize = 30;
constexpr float kAlertFontSize = 40;
constexpr float kFlashAt = 0.01f;
constexpr float kFlashSeconds = 0.2f;
/// Early enough to be over before the next tick flashes.
constexpr float kSettleAt = 0.6f;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

void TimeLeftGUI::Describe(Schema<TimeLeftGUI>& type) {
    type.Field("timeAlertStart", &TimeLeftGUI::timeAlertStart).AtLeast(0);
    type.Field("timeClip", &TimeLeftGUI::timeClip);
    type.Field("timeText", &TimeLeftGUI::timeText).Required();
    type.Field("face", &TimeLeftGUI::face).Required();
}

void TimeLeftGUI::OnEnable() {
    LevelManager::OnLevelTimeChanged.SubscribeWhileEnabled(this, &TimeLeftGUI::UpdateTime);
    LevelManager::OnTimerTick.SubscribeWhileEnabled(this, &TimeLeftGUI::UpdateTime);
    // Other levels show nothing until the first time event arrives.
    if (LevelManager::Instance->isTimedLevel) UpdateTime();
}

void TimeLeftGUI::UpdateTime() {
    const float left = std::max(LevelManager::Instance->GetTimeLeft(), 0.f);
    face->SetActive(true);
    // Rounded to whole seconds and padded to two digits, so 9.4 reads "09".
    timeText->SetText(fmt::format("{:02.0f}", left));
    // The bound is exclusive: with the default of 15, exactly 15 seconds raise no alert. After the
    // game is over the time stays quiet.
    if (left < timeAlertStart && GameManager::GetGameState() != GameState::GameOver) {
        Alert();
    } else {
        timeText->color = kHudWhite;
    }
}

void TimeLeftGUI::Alert() {
    SoundManager::PlaySingle(timeClip);
    // The flash runs from 0.01 to 0.21 seconds and the settling from 0.6 to 0.9.
    Tween::Sequence(*this)
        .Insert(kFlashAt, Tween::To(*timeText, &Label::fontSize, kAlertFontSize, kFlashSeconds))
        .Insert(kFlashAt, Tween::Tint(*timeText, kHudRed, kFlashSeconds))
        .Insert(kSettleAt, Tween::To(*timeText, &Label::fontSize, kRestingFontSize, kSettleSeconds))
        .Insert(kSettleAt, Tween::Tint(*timeText, kHudYellow, kSettleSeconds));
}

}  // namespace kelvarra
