/*
 * Runs a boss banner through three stages: a timed introduction, a docked life bar and a
 * departure. `SetBoss` rewinds and restyles the banner but leaves it hidden until `Show` starts
 * `IntroRoutine`, which ends by turning the banner into the life bar. `UpdateLife` then drives the
 * two fills and calls `Leave` when nothing is left. The stages build on the scales and positions
 * that `Rewind` sets, so a new boss has to start from there.
 */
#include "ui/hud/boss_intro.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/levels/level.h"
#include "core/sound/sound_manager.h"
#include "creatures/life/destructible.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "levels/level_manager.h"
#include "ui/hud/hud_colors.h"

namespace kelvarra {

KV_REGISTER(BossIntro, Component);

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kIntroSeconds = 3;
// Also the delay of the border, which starts to grow as the picture arrives beside the bar.
constexpr float kDockSeconds = 0.33f;
constexpr float kShrinkSeconds = 1;
constexpr float kBarFontSize = 35;
constexpr float kDockedIconScale = 0.8f;
constexpr float kDockedPictureScale = 0.82f;
constexpr float kLifeSeconds = 0.5f;
constexpr float kTrailSeconds = 1;
// Outlasts the draining of the bar: 0.5 seconds for the life and 1 for the trail make 1.5, so the
// empty bar is seen before it goes.
constexpr float kLingerSeconds = 3.3f;
constexpr float kVanishSeconds = 0.15f;

}  // namespace

void BossIntro::Describe(Schema<BossIntro>& type) {
    type.Field("bossName", &BossIntro::bossName);
    type.Field("delayTime", &BossIntro::delayTime).AtLeast(0);
    type.Field("screechClip", &BossIntro::screechClip);
    type.Field("visualElement", &BossIntro::visualElement).Required();
    type.Field("panel", &BossIntro::panel).Required();
    type.Field("iconPos", &BossIntro::iconPos).Required();
    type.Field("bossIconBackgroundImg", &BossIntro::bossIconBackgroundImg).Required();
    type.Field("bossIconFillingImg", &BossIntro::bossIconFillingImg).Required();
    type.Field("borderImg", &BossIntro::borderImg).Required();
    type.Field("lifebarBackgroundImg", &BossIntro::lifebarBackgroundImg).Required();
    type.Field("lifebarFillingImg", &BossIntro::lifebarFillingImg).Required();
    type.Field("effectFillingImg", &BossIntro::effectFillingImg).Required();
    type.Field("introText", &BossIntro::introText).Required();
    type.Field("bossNameLocalize", &BossIntro::bossNameLocalize).Required();
    type.Field("roundIconSprite", &BossIntro::roundIconSprite).Required();
    type.Field("defaultFillSprite", &BossIntro::defaultFillSprite).Required();
    type.Operation("Show", &BossIntro::Show);
    type.Operation("Screech", &BossIntro::Screech);
    // `UpdateLife` is overloaded, so a plain member pointer would be ambiguous; the lambdas pick
    // one overload each.
    type.Operation("UpdateLife", [](BossIntro& banner, Destructible& boss) { banner.UpdateLife(boss); });
    type.Operation("UpdateLife", [](BossIntro& banner, float life, float total) { banner.UpdateLife(life, total); });
}

// `Hide` fetches this element without checking for it.
void BossIntro::Validate() const {
    Expect(bool(Find<UiElement>()), "a UiElement beside it, which hides the banner while the game stands still");
}

// The font size must be read before `Rewind`, which writes `introFontSize_` back to the label and
// would otherwise set it to 0.
void BossIntro::OnWake() {
    introFontSize_ = introText->fontSize;
    Rewind();
}

// A name that is already set, in the data or by an earlier `SetBoss`, is kept. An empty one needs
// a `LevelManager` instance to look in.
void BossIntro::OnStart() {
    if (bossName.empty() && LevelManager::Instance->level) bossName = LevelManager::Instance->level->levelKey;
    bossNameLocalize->SetTerm(bossName);
    GameManager::OnStateChanged.Subscribe(this, &BossIntro::Hide);
}

// Despite its name it also shows the banner again: it runs at each state change, and `Active` is
// the one state in which the banner is visible.
void BossIntro::Hide(GameState state) const {
    Get<UiElement>().SetShown(state == GameState::Active);
}

// Starts with `Rewind`, so an introduction or departure still under way for the previous boss
// can't carry on over the new one. The text colour is set here because `Rewind` doesn't restore it
// after `BecomeLifeBar` has tinted it white.
void BossIntro::SetBoss(const std::string& name, Color color, Sprite icon, Clip introSFX, Color textColor,
                        Sprite fillSprite) {
    Rewind();
    bossName = name;
    bossNameLocalize->SetTerm(bossName);
    introText->color = textColor;
    // Both layers get the picture, since docking swaps the back one for `roundIconSprite`.
    bossIconBackgroundImg->sprite = bossIconFillingImg->sprite = icon;
    bossIconFillingImg->color = kHudWhite;
    lifebarFillingImg->color = borderImg->color = color;
    lifebarFillingImg->sprite = fillSprite ? fillSprite : defaultFillSprite;
    screechClip = introSFX;
}

// Routines and tweens are stopped first, or they could go on to overwrite the values set below.
// The zero scales are starting points for the later tweens: the picture and panel pop up from
// nothing, and the bar unrolls along x only, its height already being 1.
void BossIntro::Rewind() {
    StopAllRoutines();
    Tween::StopAll(visualElement);
    visualElement->SetActive(false);
    panel->SetLocalScale(0);
    introText->fontSize = introFontSize_;
    bossIconBackgroundImg->Object().SetLocalPosition(Vec2(0));
    bossIconBackgroundImg->Object().SetLocalScale(0);
    bossIconFillingImg->Object().SetLocalScale(1);
    borderImg->Object().SetLocalScale(0);
    lifebarBackgroundImg->Object().SetLocalScale({0, 1});
    // Both fills start full, so the first `UpdateLife` drains them from 1.
    lifebarFillingImg->fill = effectFillingImg->fill = 1;
}

void BossIntro::Show() {
    StartRoutine(IntroRoutine());
}

void BossIntro::Screech() const {
    SoundManager::PlayRandomSfx(screechClip);
    CameraFollow::ShakeMain(CameraShake::Heavy);
}

// The waits add up. With a `delayTime` of 2, the picture appears at 2 seconds, the screech and the
// panel come at 2.3, and the life bar takes over at 5.3.
Routine BossIntro::IntroRoutine() {
    co_await Wait(delayTime, Clock::Real);
    visualElement->SetActive(true);
    Tween::Scale(bossIconBackgroundImg, 1, kPopSeconds);
    // Lets the picture reach full size before the shake works on the same scale.
    co_await Wait(kPopSeconds, Clock::Real);
    Tween::ShakeScale(bossIconBackgroundImg, 2, 1);
    Screech();
    Tween::Scale(panel, 1, kPopSeconds);
    co_await Wait(kIntroSeconds, Clock::Real);
    BecomeLifeBar();
}

void BossIntro::BecomeLifeBar() {
    Tween::To(*introText, &Label::fontSize, kBarFontSize, kDockSeconds);
    Tween::Tint(*introText, kHudWhite, kDockSeconds);
    Tween::Scale(bossIconBackgroundImg, kDockedIconScale, kShrinkSeconds);
    Tween::Move(bossIconBackgroundImg, iconPos->Position(), kDockSeconds);
    Tween::Scale(borderImg, 1, kDockSeconds).Delayed(kDockSeconds);
    // Only the back layer becomes round; the front one keeps the boss's picture and shrinks,
    // leaving the new sprite to frame it.
    bossIconBackgroundImg->sprite = roundIconSprite;
    Tween::Scale(bossIconFillingImg, kDockedPictureScale, kShrinkSeconds);
    Tween::ScaleX(lifebarBackgroundImg, 1, kDockSeconds);
}

void BossIntro::UpdateLife(Destructible& destructible) {
    UpdateLife(destructible.Life(), destructible.maxLife);
}

// The share is kept from 0 to 1: 30 of 120 gives 0.25, 150 of 120 gives 1, and a life of 0 or less
// gives 0 without dividing.
void BossIntro::UpdateLife(float currentLife, float totalLife) {
    const float left = currentLife > 0 ? std::min(currentLife / totalLife, 1.f) : 0;
    // The trail sets off once the life fill has arrived, which makes the loss visible as the gap
    // between them. `left` is captured by value because the callback runs after this method has
    // returned.
    Tween::To(*lifebarFillingImg, &Image::fill, left, kLifeSeconds).Then(this, [this, left] {
        Tween::To(*effectFillingImg, &Image::fill, left, kTrailSeconds).Eased(Ease::InOutSine);
    });
    if (left <= 0) Leave();
}

// Several updates may arrive with no life left; the handle keeps them from starting a second
// departure beside the first.
void BossIntro::Leave() {
    if (!leaving_.IsRunning()) leaving_ = StartRoutine(ScaleAway());
}

// The picture goes first and the panel after it. The picture is moved back to its origin only at
// scale 0, where the jump can't be seen.
Routine BossIntro::ScaleAway() {
    co_await Wait(kLingerSeconds, Clock::Real);
    co_await Tween::Scale(bossIconBackgroundImg, 0, kVanishSeconds);
    bossIconBackgroundImg->Object().SetLocalPosition(Vec2(0));
    Tween::Scale(panel, 0, kPopSeconds);
}

}  // namespace kelvarra
