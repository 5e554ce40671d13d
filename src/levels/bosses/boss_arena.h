#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace kelvarra {

class BossGate;

/// The room of a boss fight, centred on its object. While it is closed its gates are shut, and the camera keeps to it,
/// as near as it can while the fish and the boss are both in view, and the boss clear of the interface: of the bars
/// along the top, and of the stick and the buttons in the lower corners.
class BossArena : public Component {
public:
    std::vector<Ref<BossGate>> gates;
    Vec2 size{0};
    /// The camera's `viewScale` during the fight: the nearest, and the farthest that it stands back to keep the fish
    /// and `focus` in view. Without a farthest it keeps to the nearest.
    float viewScale = 1;
    float widestViewScale = 0;
    /// How far the body of `focus` reaches from its middle.
    float focusReach = 0;
    /// How long it stays closed after `Open`, so that the boss's end is seen.
    float openDelay = 0;
    /// What the camera keeps in view beside the fish while it is closed: the boss.
    Ref<SceneObject> focus;
    /// What the interface covers, in canvas units: a band along the top, and the stick's and the buttons' lower
    /// corners, each as wide and high.
    float coveredTop = 0;
    Vec2 coveredLeft{0};
    Vec2 coveredRight{0};

    void Close();
    Routine Open();

    static void Describe(Schema<BossArena>& type);

private:
    void OnLateUpdate() override;
    void Frame(const Bounds& from, const Bounds& to);

    /// The view scale that shows the fish and the whole of `focus` clear of the interface.
    float FittingViewScale() const;
    struct Framing {
        Vec2 middle;
        bool isBossClear;
    };
    /// Where the middle of a view of that size goes within those limits: the fish in view, the whole of `focus` clear
    /// of the interface if it can be, and the two as near the middle of what is clear as that allows.
    Framing FramingOf(Vec2 view, const Bounds& limits) const;
    /// Moves the camera's goal, the middle of the fish and `focus`, to where the view frames them.
    void Aim();
    Bounds Room() const { return {Position() - size / 2.f, Position() + size / 2.f}; }

    /// The camera's limits outside the fight.
    Bounds levelLimits_;
    /// The glide of the view's scale as it closes or opens.
    Tween zooming_;
    bool closed_ = false;
};

}  // namespace kelvarra
