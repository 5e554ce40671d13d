#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/widget.h"

namespace kelvarra {

class Canvas;
class Control;
class PointerRouter;
class UiElement;

/// Lays out every canvas at the end of the frame, and keeps what is then on the screen in the order of drawing.
class Interface : public System {
public:
    /// A widget that is on the screen.
    struct Shown {
        Ref<Widget> widget;
        Look look;
    };

    Interface();
    ~Interface() override;

    /// Whether a player could tap an object.
    struct Reach {
        /// Where on the screen, in pixels. Empty when a tap would not get there, or would do nothing.
        std::optional<Vec2> screenPoint;
        /// Why not: "is hidden", "is covered by ...".
        std::string obstacle;
    };
    /// `object` is a control, or lies inside one.
    static Reach ReachOf(const SceneObject& object);
    /// The objects that would answer a tap now, in the order of drawing.
    static std::vector<Ref<SceneObject>> Tappable();
    /// The control that a pointer at this point of the canvas lands on, or null.
    static Control* ControlAt(Vec2 point);

    // For the widgets.

    static void Add(Canvas& canvas);
    static void Add(UiElement& element);
    static const std::vector<Ref<UiElement>>& Elements() { return Self().elements_; }
    static const std::vector<Shown>& Controls() { return Self().controls_; }
    /// Moves the elements' animations on; with no time, only puts away those that have gone.
    static void AnimateElements(float seconds);

private:
    static Interface& Self() { return Engine::Get<Interface>(); }

    void Run() override;
    void Collect(const SceneObject& object, Look look);
    void Draw(DrawList& list) const;

    std::unique_ptr<PointerRouter> router_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<UiElement>> elements_;
    std::vector<Shown> drawn_;
    std::vector<Shown> controls_;
};

}  // namespace kelvarra
