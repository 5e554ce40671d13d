#pragma once

#include "engine/ui/widget.h"

namespace kelvarra {

/// A widget that pointers stop at. It is held by one pointer at a time; points are in canvas units.
class Control : public Widget {
public:
    /// Running, and under nothing that is hidden or takes no input.
    bool IsReachable() const;

    // For the interface.

    /// Where it can be touched, in canvas units.
    virtual Bounds HitArea() const { return CanvasBox(); }
    /// It is there to be tapped, rather than dragged or merely in the way.
    virtual bool AnswersTaps() const { return false; }
    /// It stops pointers but does nothing for now.
    virtual bool IsLocked() const { return false; }
    virtual void OnPress(Vec2 point) {}
    virtual void OnDrag(Vec2 point) {}
    /// `tapped` is false when the pointer had left it, was taken by a scroll view, or was lost.
    virtual void OnRelease(bool tapped) {}
    /// Once a frame while it is on the screen, topmost first: the moment to read keys.
    virtual void OnPoll() {}

protected:
    /// The rectangle with `padding` round it, and never too small for a thumb.
    Bounds ThumbArea(float padding) const;
};

/// Keeps pointers from whatever is behind its rectangle, in the interface and in the world.
class Blocker : public Control {};

}  // namespace kelvarra
