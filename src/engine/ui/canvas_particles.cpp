/*
 * Draws the emitter on the same object as one of the interface's graphics, with the motion and
 * paint of its `Look`.
 */
#include "engine/ui/canvas_particles.h"

#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"

namespace kelvarra {

KV_REGISTER(CanvasParticles, Graphic);

void CanvasParticles::Validate() const {
    // `OnWake` and `Draw` fetch the emitter without testing for it, so they depend on this.
    Expect(static_cast<bool>(Find<ParticleEmitter>()), "a ParticleEmitter on the same object");
}

void CanvasParticles::OnWake() {
    Get<ParticleEmitter>().LeaveWorld();
}

void CanvasParticles::Draw(DrawList& list, const Affine&, const Look& look) const {
    const auto& emitter = Get<ParticleEmitter>();
    // The object's own transform is not used; the emitter gets only the motion of the interface.
    emitter.DrawParticles(list, look.motion, look.Painted(emitter.color, emitter.material));
}

}  // namespace kelvarra
