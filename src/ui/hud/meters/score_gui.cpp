/*
 * Writes the score on a label, plays the effect for arriving coins and keeps the world position of
 * the icon up to date for others to read. A routine refreshes that position ten times a second, so
 * it can lag slightly behind a moving view.
 */
#include "ui/hud/meters/score_gui.h"

#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ScoreGUI, Component);

namespace {

constexpr int kSoundsPerPunch = 3;
constexpr float kFollowInterval = 0.1f;

}  // namespace

void ScoreGUI::Describe(Schema<ScoreGUI>& type) {
    type.Field("iconTransform", &ScoreGUI::iconTransform).Required();
    type.Field("scoreText", &ScoreGUI::scoreText).Required();
    type.Field("sfx", &ScoreGUI::sfx);
}

void ScoreGUI::OnStart() {
    Instance = this;
    Player::OnScoreChanged.Subscribe(this, &ScoreGUI::UpdateScore);
    UpdateScore();
    StartRoutine(FollowIcon());
}

void ScoreGUI::PlayScoreEffect() {
    // Of five coins that arrive during one punch the first three sound. The count starts again
    // when the punch ends.
    if (_sfxCount < kSoundsPerPunch) {
        ++_sfxCount;
        SoundManager::PlayRandomSfx(sfx);
    }
    if (punch_.IsPlaying()) return;
    UpdateScore();
    punch_ = Tween::PunchScale(scoreText, 0.3f, 0.3f).Then(this, [this] { _sfxCount = 0; });
}

void ScoreGUI::UpdateScore() {
    scoreText->SetText(Player::score);
}

Routine ScoreGUI::FollowIcon() {
    while (true) {
        worldPosition = Helper::GetWorldPositionOfCanvasElement(*iconTransform);
        co_await Wait(kFollowInterval);
    }
}

}  // namespace kelvarra
