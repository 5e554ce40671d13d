#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

/// An object that is switched on or off at a moment of a cutscene.
struct ActivationTime {
    Ref<SceneObject> targetObject;
    bool active = false;
    float time = 0;
    EventList<> onActivation;

    void Apply() const;

    static void Describe(Schema<ActivationTime>& type);
};

/// The changes of a cutscene that must take place even if it is skipped.
class CutsceneActivitionEvent : public Component {
public:
    std::vector<ActivationTime> activationList;

    void StartActivationEvents();
    /// Applies every entry now, also those whose time has already come.
    void RunAll();

    static void Describe(Schema<CutsceneActivitionEvent>& type);

private:
    void OnStart() override { StartActivationEvents(); }
};

}  // namespace kelvarra
