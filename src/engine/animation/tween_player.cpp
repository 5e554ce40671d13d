/*
 * Plays one tween that nudges how the object is drawn and, if `alpha` is set, moves the alpha of
 * one component. `Play` builds the tween around a `Rounds`, which turns progress into an amount
 * through `AmountAt` and hands that to `Show`. `Stop` ends the tween and puts back the alpha that
 * `Play` remembered; replaying, disabling and completing go through it too.
 */
#include "engine/animation/tween_player.h"

#include "engine/animation/motion.h"
#include "engine/data/schema.h"
#include "engine/random.h"

namespace kelvarra {

// The motion itself is linear because `AmountAt` applies the curve; a second ease here would bend
// it twice.
class TweenPlayer::Rounds final : public Motion {
public:
    explicit Rounds(TweenPlayer& player)
        : Motion(player.Object(), &player, player.seconds, Ease::Linear), player_(player) {}

private:
    // A finished round shows rest whatever the style, since `Restart` would otherwise end at the
    // full change.
    void Show(float progress) override { player_.Show(progress < 1 ? player_.AmountAt(progress) : 0); }
    void ShowWaiting() override { Show(0); }

    TweenPlayer& player_;
};

KV_REGISTER(TweenPlayer, Component);

void TweenPlayer::Describe(Schema<TweenPlayer>& type) {
    type.Field("move", &TweenPlayer::move);
    type.Field("rotate", &TweenPlayer::rotate);
    type.Field("scale", &TweenPlayer::scale);
    type.Field("alpha", &TweenPlayer::alpha).Between(0, 1);
    type.Field("style", &TweenPlayer::style);
    type.Field("ease", &TweenPlayer::ease);
    type.Field("seconds", &TweenPlayer::seconds).Above(0);
    type.Field("delay", &TweenPlayer::delay).AtLeast(0);
    type.Field("loops", &TweenPlayer::loops).AtLeast(0);
    type.Field("randomPhase", &TweenPlayer::randomPhase);
    type.Field("playOnEnable", &TweenPlayer::playOnEnable);
    type.Field("realTime", &TweenPlayer::realTime);
    type.Field("onComplete", &TweenPlayer::onComplete);
    type.Operation("Play", &TweenPlayer::Play);
    type.Operation("Stop", &TweenPlayer::Stop);
}

void TweenPlayer::Validate() const {
    Expect(!alpha || FindAlpha(), "a component with a colour, for `alpha`");
    Expect(!randomPhase || loops == 0, "`randomPhase` only when it loops for ever");
}

void TweenPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void TweenPlayer::Play() {
    // Alpha must be back at rest before it is read below, or a replay halfway through would take
    // the moved value as the resting one.
    Stop();
    if (!IsRunning()) return;
    shownAlpha_ = alpha ? FindAlpha() : nullptr;
    if (shownAlpha_) restingAlpha_ = *shownAlpha_;

    // A random phase takes up to one round off the delay: with `delay` 0 and `seconds` 2 the
    // result lies between -2 and 0.
    tween_ = Tween(std::make_shared<Rounds>(*this))
                 .Delayed(delay - (randomPhase ? Random::Cosmetic().Float(0, seconds) : 0))
                 .Looped(loops == 0 ? Tween::kForever : loops)
                 .Then(this, [this] {
                     // Stopping comes before the event, so listeners find the alpha at rest and
                     // may call `Play` without the new tween being stopped here.
                     Stop();
                     onComplete.Raise();
                 });
    if (!realTime) tween_.InGameTime();
    // What arrives must not be seen at rest in a frame whose tweens have already moved.
    Show(AmountAt(0));
}

void TweenPlayer::Stop() {
    tween_.Stop();
    // The pointer is cleared as it is used, so a second `Stop` writes nothing.
    if (shownAlpha_) *std::exchange(shownAlpha_, nullptr) = restingAlpha_;
}

float TweenPlayer::AmountAt(float progress) const {
    constexpr float kPunchSwings = 3;
    switch (style) {
        // A triangle from 0 to 1 and back: progress 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5
        // again, before the curve.
        case Style::Yoyo: return ApplyEase(ease.value_or(Ease::InOutSine), 1 - std::abs(2 * progress - 1));
        case Style::Sway: return std::sin(2 * kPi * ApplyEase(ease.value_or(Ease::Linear), progress));
        case Style::Restart: return ApplyEase(ease.value_or(Ease::Linear), progress);
        // An ease that overshoots, as `OutBack` does, takes the amount briefly below 0, past rest.
        case Style::Arrive: return 1 - ApplyEase(ease.value_or(Ease::OutBack), progress);
        case Style::Punch:
            return std::sin(kPunchSwings * kPi * ApplyEase(ease.value_or(Ease::OutQuad), progress)) * (1 - progress);
    }
}

void TweenPlayer::Show(float amount) {
    // The factor becomes an addition: a local scale of 2 with `scale` 1.5 grows by 1 at the full
    // amount. The absolute value gives a mirrored object the same growth.
    const Vec2 growth = glm::abs(Object().LocalScale()) * (scale - 1.f);
    Engine::Get<TweenSystem>().AddNudge(Object(), {move * amount, rotate * amount, growth * amount});
    // Amounts may leave 0 to 1, hence the clamp: resting at 0.8 with `alpha` 0.2, a sway at -1
    // would give 1.4.
    if (shownAlpha_) *shownAlpha_ = glm::clamp(std::lerp(restingAlpha_, *alpha, amount), 0.f, 1.f);
}

float* TweenPlayer::FindAlpha() const {
    for (const auto& component : Object().Components()) {
        if (float* channel = component->FindChannel("color.a")) return channel;
    }
    return nullptr;
}

}  // namespace kelvarra
