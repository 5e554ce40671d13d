#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class WorldText;

/// A water's name on the map, written in the world where the water begins. It shows while the map is open on its
/// water. It hangs below the top of the view and goes along with the map, but keeps within the side margins, where
/// the map's buttons and panels are, however far the map has scrolled into that water.
class WaterName : public Component {
public:
    /// Kept clear along the screen's edges, in canvas units.
    float leftMargin = 0;
    float rightMargin = 0;
    float topMargin = 0;
    float fadeSeconds = 0.3f;

    /// Set by the map's waters: whether the camera is in this one.
    void SetCurrent(bool current) { isCurrent_ = current; }
    /// 0 while hidden, 1 when fully shown.
    float Shown() const { return shown_; }

    static void Describe(Schema<WaterName>& type);

private:
    class Placer;

    void Validate() const override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// After the camera has moved, so that the name keeps its place on the screen.
    void Place();

    Ref<WorldText> text_;
    /// How far along the map it was put.
    float homeX_ = 0;
    float fullAlpha_ = 1;
    float shown_ = 0;
    bool isCurrent_ = false;
};

}  // namespace kelvarra
