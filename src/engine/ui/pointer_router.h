#pragma once

#include <map>

#include "engine/input/pointer.h"

namespace kelvarra {

class Control;
class ScrollView;

/// Gives each pointer to the control that it lands on, until it is lifted or turns into the drag of a scroll view.
class PointerRouter final : public InputOverlay {
public:
    bool Covers(Vec2 screenPoint) const override;
    bool Press(const Pointer& pointer) override;
    void Drag(const Pointer& pointer) override;
    void Release(const Pointer& pointer) override;
    void Scroll(Vec2 screenPoint, Vec2 notches) override;
    void Cancel() override;
    void Poll() override;

private:
    struct Grip {
        Ref<Control> control;
        /// Once it is set, `control` is the one that lies behind the content of the view.
        Ref<ScrollView> scrolled;
        Vec2 start{0};
    };

    bool IsHeld(const Control& control, const ScrollView* view) const;
    static void BeginScrolling(Grip& grip, ScrollView& view, Vec2 point);
    static void End(const Grip& grip, bool tapped);

    std::map<Pointer::Id, Grip> grips_;
};

}  // namespace kelvarra
