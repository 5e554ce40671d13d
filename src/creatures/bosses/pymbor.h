#pragma once

#include <vector>

#include "creatures/bosses/lurking_boss.h"

namespace kelvarra {

class CollisionAttack;
class CreatureLife;
class Destructible;
class ForceManipulator;
class ParticleEmitter;

/// The reef's old shellback. It is bitten on its head, its tail and its fin; each new phase sends it into its shell,
/// where it bounces at the player, heavier and more often as it tires.
class Pymbor : public LurkingBoss {
public:
    Pymbor() { actionTime = 0.4f; }

    Clip boundeClip;
    /// Shut when it rises, and opened by its defeat.
    Ref<SceneObject> enterWalls;
    Ref<SceneObject> exitWalls;
    Ref<CreatureLife> head;
    Ref<CreatureLife> tail;
    Ref<CreatureLife> fin;
    /// The shell's ram, on while it is inside.
    Ref<CollisionAttack> collisionAttack;
    Ref<ParticleEmitter> ps;
    std::vector<Ref<ForceManipulator>> forceManipulators;
    float bouncePower = 0;
    /// How long before a bounce it braces, so that the blow can be seen coming.
    float bounceWarning = 0.8f;
    Color shellColor;
    Ref<SpriteMesh> shellMesh;
    /// Present in hard mode only.
    std::vector<Ref<SceneObject>> enableObjects;
    EventList<Destructible&> onDestroyed;

    static void Describe(Schema<Pymbor>& type);

private:
    void Validate() const override;
    void OnStart() override;
    void Harden() override;
    void OnEncounter() override;
    void OnHit(Attack& attack) override;
    Routine ActivateRoutine() override;
    Routine ShieldRoutine();
    void Bounce();
    void Defeat(Attack& attack);

    std::vector<Ref<CreatureLife>> Parts() const { return {head, tail, fin}; }
};

}  // namespace kelvarra
