/*
 * Shows the size level of a fish and how far the score has come towards the next. Score changes
 * and switches redraw the number and the bar at once, while a level-up punches the icon first and
 * sets the bar afterwards. The level-up and the too-small warning share one tween, so neither
 * interrupts the other.
 */
#include "ui/hud/meters/size_gui.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "creatures/attacks/bite_attack.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(SizeGUI, Component);

namespace {

constexpr float kRestingFontSize = 30;
constexpr float kRaisedFontSize = 40;
constexpr float kFillSeconds = 0.3f;

/// How much of the way from this size level to the next the score has come.
float GainedSinceGrowing(const Player& fish) {
    // With levels at 100 and 300, a score of 150 gives 50 / 200 = 0.25.
    const float span = fish.nextSizeLevelRequired - fish.previousSizeLevelRequired;
    return (Player::score - fish.previousSizeLevelRequired) / span;
}

float Progress(const Player& fish) {
    // At or below the start of the level the gain would be zero or negative, so the score is
    // measured against the whole requirement.
    if (fish.previousSizeLevelRequired < Player::score) return GainedSinceGrowing(fish);
    return Player::score / fish.nextSizeLevelRequired;
}

}  // namespace

void SizeGUI::Describe(Schema<SizeGUI>& type) {
    type.Field("sizeText", &SizeGUI::sizeText).Required();
    type.Field("sizeFill", &SizeGUI::sizeFill).Required();
    type.Field("sizeIcon", &SizeGUI::sizeIcon).Required();
    type.Field("sizeToSmallSFX", &SizeGUI::sizeToSmallSFX);
    type.Field("OnTooSmall", &SizeGUI::OnTooSmall);
}

void SizeGUI::OnEnable() {
    Player::OnScoreChanged.SubscribeWhileEnabled(this, &SizeGUI::UpdateFillIcon);
    Player::OnPlayerSwitch.SubscribeWhileEnabled(this, &SizeGUI::UpdateFillIcon);
    Player::OnSizeLevelChanged.SubscribeWhileEnabled(this, &SizeGUI::LevelUpEffect);
    BiteAttack::OnSizeFail.SubscribeWhileEnabled(this, &SizeGUI::SizeToSmall);
}

void SizeGUI::OnStart() {
    if (Player::currentPlayer) UpdateFillIcon(*Player::currentPlayer);
}

void SizeGUI::UpdateFillIcon(Player& player) {
    sizeText->SetText(player.sizeLevel);
    FillTo(Progress(player));
    // Two pulses at once would pull the font size in different directions.
    textPulse_.Stop();
    // The text grows for 0.2 seconds, holds until 0.3 and is back at rest by 0.6.
    textPulse_ = Tween::Sequence(*this)
                     .Append(Tween::To(*sizeText, &Label::fontSize, kRaisedFontSize, 0.2f))
                     .Insert(kFillSeconds, Tween::To(*sizeText, &Label::fontSize, kRestingFontSize, 0.3f));
}

void SizeGUI::LevelUpEffect(Player& player) {
    sizeText->SetText(player.sizeLevel);
    if (iconEffect_.IsPlaying()) return;
    // The bar empties after the punch, but for what has been eaten meanwhile.
    iconEffect_ = Tween::PunchScale(sizeIcon, 1.5f, 1, 10, 2).Then(this, [this] {
        // Progress would not take this formula for a score exactly at the start of the level,
        // whereas here it yields 0 and an empty bar. The fish is looked up again because it may
        // have changed or gone during the punch.
        if (Player::currentPlayer) FillTo(GainedSinceGrowing(*Player::currentPlayer));
    });
}

void SizeGUI::SizeToSmall() {
    // Also limits the sound and the event, so a run of failed bites raises OnTooSmall once per
    // shake.
    if (iconEffect_.IsPlaying()) return;
    iconEffect_ = Tween::PunchRotation(sizeIcon, 25.5f, 1, 10, 2);
    SoundManager::PlayRandomSfx(sizeToSmallSFX);
    OnTooSmall.Raise();
}

void SizeGUI::FillTo(float fraction) const {
    // A score past the next requirement would give more than 1.
    Tween::To(*sizeFill, &Image::fill, std::clamp(fraction, 0.f, 1.f), kFillSeconds);
}

}  // namespace kelvarra
