#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;

/// A clam whose raised shell bars the way: it opens the way by closing.
class ClamGate : public Component {
public:
    Clip popSfx;
    Clip openSfx;
    Ref<Animator> animator;

    void OpenClam() const;
    /// For its animation to call.
    void PlaySfx() const;

    static void Describe(Schema<ClamGate>& type);

private:
    void Validate() const override;
};

/// A clam that swallows a loose pearl.
class ClamBehaviour : public Component {
public:
    Ref<Animator> animator;
    Ref<SceneObject> pearlTransform;

    static void Describe(Schema<ClamBehaviour>& type);

private:
    void Validate() const override;
    void OnTriggerEnter(Collider& other) override;
};

/// A map that unrolls while the player's fish is near.
class TreasureMap : public Component {
public:
    Ref<Animator> animator;

    static void Describe(Schema<TreasureMap>& type);

private:
    void Validate() const override;
    void OnTriggerEnter(Collider& other) override { SetOpen(other, true); }
    void OnTriggerExit(Collider& other) override { SetOpen(other, false); }

    void SetOpen(const Collider& visitor, bool open) const;
};

}  // namespace kelvarra
