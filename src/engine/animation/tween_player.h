#pragma once

#include <optional>

#include "engine/animation/tween.h"

namespace kelvarra {

/// A tween set up in data, for what bobs, pulses, spins or pops in. Like a punch it only changes how its object is
/// drawn, so it adds to whatever else moves the object and leaves it at rest. What must move a collider is a clip.
class TweenPlayer final : public Component {
public:
    /// How one round goes between rest and the full change.
    enum class Style {
        /// There and back.
        Yoyo,
        /// To either side in turn.
        Sway,
        /// There, and from rest again: a spin.
        Restart,
        /// From there to rest.
        Arrive,
        /// There at once, dying away in swings.
        Punch
    };

    Vec2 move{0};
    float rotate = 0;
    /// A factor.
    Vec2 scale{1};
    /// Of the first component on the object that has a colour.
    std::optional<float> alpha;
    Style style = Style::Yoyo;
    /// Without one, each style has the curve that suits it.
    std::optional<Ease> ease;
    /// Of one round.
    float seconds = 1;
    float delay = 0;
    /// 0 is for ever.
    int loops = 0;
    bool randomPhase = false;
    bool playOnEnable = true;
    bool realTime = true;
    EventList<> onComplete;

    /// From the beginning; it stops when the component is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return tween_.IsPlaying(); }

    static void Describe(Schema<TweenPlayer>& type);

private:
    class Rounds;

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float AmountAt(float progress) const;
    void Show(float amount);
    float* FindAlpha() const;

    Tween tween_;
    /// Set while the alpha is being moved.
    float* shownAlpha_ = nullptr;
    float restingAlpha_ = 1;
};

}  // namespace kelvarra
