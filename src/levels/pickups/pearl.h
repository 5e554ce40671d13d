#pragma once

#include "engine/audio/clip.h"
#include "engine/data/enum_names.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Renderer;
class RigidBody;

enum class PearlType { White, Black, Ring };

/// A pearl that the player picks up by touching it, and carries until it is dropped, delivered or knocked loose.
class Pearl : public Component {
public:
    static inline Event<bool> OnAttachedChanged;

    PearlType type = PearlType::White;
    Ref<Collider> pearlCollider;
    Ref<RigidBody> cRigidBody2D;
    Ref<Renderer> spriteRenderer;
    /// The seconds for which a dropped pearl cannot be picked up.
    float timeUntilAttachable = 0;
    Clip attachSfx;
    Clip detachSfx;

    bool IsAttached() const { return isAttached; }
    /// Does nothing unless it is being carried.
    void Detach();

    static void Describe(Schema<Pearl>& schema);

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Attach();
    void SetAttached(bool attached);

    bool isAttached = false;
    bool isAttachable = true;
};

}  // namespace kelvarra
