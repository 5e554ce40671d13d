#pragma once

#include "player/abilities/explode_on_impact.h"

namespace kelvarra {

/// What an exploder blows up.
enum class ObjectType { Stone, Bubble };

/// Marks what an `ObjectExploder` of the same type blows up.
class ExplosiveObject : public Component {
public:
    ObjectType objectType = ObjectType::Stone;

    static void Describe(Schema<ExplosiveObject>& type);
};

/// A part of a creature, a fist or a spine, that blows up the explosive objects of its type that touch it, hurting
/// all round them at twice its creature's bite.
class ObjectExploder : public Component, public Blowup {
public:
    ObjectType objectType = ObjectType::Stone;

    static void Describe(Schema<ObjectExploder>& type);

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace kelvarra
