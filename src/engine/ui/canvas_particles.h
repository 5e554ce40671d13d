#pragma once

#include "engine/ui/widget.h"

namespace kelvarra {

/// Shows the `ParticleEmitter` on its object as a part of the interface: confetti, sparkles. The emitter's lengths
/// are then canvas units.
class CanvasParticles : public Graphic {
public:
    void Draw(DrawList& list, const Affine& transform, const Look& look) const override;

private:
    void Validate() const override;
    void OnWake() override;
};

}  // namespace kelvarra
