#pragma once

#include <optional>

#include "engine/graphics/pose.h"
#include "engine/ui/widget.h"

namespace kelvarra {

/// Shows a whole drawing in its object's rectangle, swimming on its bones in real time. An animator reaches its parts
/// by the same channels as those of a `SpriteMesh`.
class Figure : public Graphic {
public:
    Color color;
    /// In degrees, and beats a second.
    float waveAmplitude = 9;
    float waveSpeed = 1;

    float* FindChannel(std::string_view name) override;

    static void Describe(Schema<Figure>& type);

private:
    void Validate() const override;
    void OnUpdate() override;
    std::optional<Vec2> ContentSize(Vec2 known) const override { return sprite_.CanvasSize(); }
    void Draw(DrawList& list, const Affine& transform, const Look& look) const override;

    Pose& CurrentPose() const;

    Sprite sprite_;
    float phase_ = 0;
    mutable std::optional<Pose> pose_;
};

}  // namespace kelvarra
