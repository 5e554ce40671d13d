#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Attack;

/// Makes the particles of its object's emitter hurt what they touch.
class BlasterParticle : public Component {
public:
    Ref<Attack> attack;
    Clip hitSFX;

    static void Describe(Schema<BlasterParticle>& type);

protected:
    virtual void OnCollision(SceneObject& other);

private:
    void OnParticleCollision(SceneObject& other) final { OnCollision(other); }
};

}  // namespace kelvarra
