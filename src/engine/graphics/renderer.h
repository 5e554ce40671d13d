#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/sight_grid.h"
#include "engine/graphics/sorting_group.h"

namespace kelvarra {

class DrawList;

/// A component that shows in the world. The components on its object hear `OnBecameVisible` and `OnBecameInvisible`
/// as the first of the object's renderers comes into the main camera's sight and the last one leaves it.
class Renderer : public Sortable {
public:
    Color color;
    Material material = Material::Normal;
    /// See Paint.
    Color haze = Color::Clear();
    /// How far beyond its bounds it may reach as it moves, in its own units.
    float margin = 0;

    /// As of the end of the last frame; judged by bounds alone, so also when it is transparent or nothing draws.
    bool IsVisible() const { return visible_; }
    /// In its object's own space.
    virtual Bounds LocalBounds() const = 0;
    /// Where it is shown. A renderer whose points are in the world overrides this as well.
    virtual Bounds WorldBounds() const { return Object().DrawnMatrix().Enclose(LocalBounds()); }
    /// Adds its shapes to a list whose view is the world at its object's depth. Called only while it is visible, and
    /// must change nothing that the game can see.
    virtual void Draw(DrawList& list) const = 0;

    static void Describe(Schema<Renderer>& type);

protected:
    Paint OwnPaint() const { return {color, material, haze}; }
    /// Bounds near the view are measured every frame, the others only when their object moves. This is for bounds
    /// that may reach into the view from afar in another way.
    void BoundsChanged();
    /// At the end of each frame in which it is visible, drawn or not: the place for motion that only shows.
    virtual void OnVisibleFrame() {}

    // An override of any of these calls it.
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged(PoseChange cause) override;

private:
    friend class Visibility;

    /// What must be in sight for it to be visible.
    Bounds Reach() const;
    void SetVisible(bool visible);

    Ref<SortingGroup> group_;
    /// Set while it is enabled.
    std::optional<SightGrid::Cell> cell_;
    uint64_t lastSeenFrame_ = 0;
    bool moved_ = false;
    bool visible_ = false;
};

}  // namespace kelvarra
