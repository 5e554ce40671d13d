#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class BossGate;

/// The room of a boss fight, centred on its object. While it is closed its gates are shut, and the camera stands back
/// and keeps to it.
class BossArena : public Component {
public:
    std::vector<Ref<BossGate>> gates;
    Vec2 size{0};
    /// The camera's `viewScale` during the fight.
    float viewScale = 1;
    /// How long it stays closed after `Open`, so that the boss's end is seen.
    float openDelay = 0;
    /// What the camera keeps in view beside the fish while it is closed: the boss.
    Ref<SceneObject> focus;

    void Close();
    Routine Open();

    static void Describe(Schema<BossArena>& type);

private:
    void Frame(const Bounds& from, const Bounds& to, float toViewScale);

    Bounds Room() const { return {Position() - size / 2.f, Position() + size / 2.f}; }

    /// The camera's limits outside the fight.
    Bounds levelLimits_;
    bool closed_ = false;
};

}  // namespace kelvarra
