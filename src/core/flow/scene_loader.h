#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Character;

/// The boot scene: opens the saves, and goes on to the first level on the first run and home on every later one.
class SceneLoader : public Component {
public:
    /// The starter.
    Ref<Character> character;

    static void Describe(Schema<SceneLoader>& type);

private:
    void OnStart() override;

    Routine FirstRun();
    Routine LaterRun();
    void ClaimStarter();
};

}  // namespace kelvarra
