#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class RigidBody;

/// Homes in on the fish under control, setting its course afresh every `interval`.
class MoveTowardsPlayer : public Component {
public:
    Ref<RigidBody> body;
    float moveTowardsSpeed = 50;
    float interval = 0.3f;

    static void Describe(Schema<MoveTowardsPlayer>& type);

private:
    void OnEnable() override { StartRoutine(Home()); }
    Routine Home();
};

}  // namespace kelvarra
