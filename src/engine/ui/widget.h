#pragma once

#include <optional>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace kelvarra {

class DrawList;

/// What an interface object passes on to itself and to everything below it. Areas are in canvas units.
struct Look {
    /// Moves what is drawn without moving any object, so that it never disturbs a tween.
    Affine motion;
    Bounds drawnClip;
    /// The clip as it is without `motion`: where pointers reach.
    Bounds inputClip;
    float opacity = 1;
    bool grey = false;
    int order = 0;

    Paint Painted(Color color, Material material = Material::Normal) const {
        return {color.WithAlpha(color.a * opacity), grey ? Material::Greyscale : material};
    }
    void ScaleAbout(Vec2 point, float scale) { motion = motion * Affine::From(point * (1 - scale), 0, Vec2(scale)); }
    void ClipTo(const Bounds& area) {
        drawnClip = drawnClip.Intersection(motion.Enclose(area));
        inputClip = inputClip.Intersection(area);
    }
};

/// A component that takes part in laying out, drawing or touching the interface under a `Canvas`.
class Widget : public Component {
public:
    /// The object's rectangle in its own space, as of the last layout.
    const Bounds& Box() const { return box_; }
    /// The same in canvas units.
    Bounds CanvasBox() const { return Object().Matrix().Enclose(box_); }

    /// Calls `visit` for each enabled widget of the object.
    template <class Visit>
    static void ForEachOn(const SceneObject& object, Visit&& visit) {
        for (const auto& component : object.Components()) {
            if (component->IsEnabled() && component->Type().IsA(TypeOf<Widget>())) {
                visit(static_cast<Widget&>(*component));
            }
        }
    }

    // For the interface.

    /// The size that its content asks for, given those sides of `known` that are not zero.
    virtual std::optional<Vec2> ContentSize(Vec2 known) const { return std::nullopt; }
    /// The object and all below it are neither laid out nor drawn.
    virtual bool HidesTree() const { return false; }
    /// Pointers and keys reach the object and all below it.
    virtual bool AdmitsInput() const { return true; }
    virtual void Restyle(Look& look) const {}

private:
    friend class Layout;

    Bounds box_{Vec2(0), Vec2(0)};
};

/// A widget that draws something.
class Graphic : public Widget {
public:
    /// `transform` leads from the object's own space to canvas units.
    virtual void Draw(DrawList& list, const Affine& transform, const Look& look) const = 0;
};

}  // namespace kelvarra
