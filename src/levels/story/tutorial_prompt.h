#pragma once

#include <string>

#include "engine/data/enum_names.h"
#include "engine/scene/component.h"

namespace kelvarra {

/// What a prompt asks of the player.
enum class Lesson { Read, Swim, Eat, Press };

/// One hint of a level's tutorial. While it shows, it waits for the player to do as it says, but never for long.
class TutorialPrompt : public Component {
public:
    Lesson lesson = Lesson::Read;
    /// The distance to swim, or the number of meals.
    float amount = 0;
    /// The axis of the button to press.
    std::string axis;
    /// The seconds after which it gives up waiting.
    float patience = 8;
    /// The hand is kept on the object of the level's interface that has this name.
    std::string pointAt;
    Ref<SceneObject> hand;
    EventList<> onDone;

    static void Describe(Schema<TutorialPrompt>& type);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Routine Teach();
    bool IsLearnt() const;

    Ref<SceneObject> pointedAt_;
    Vec2 start_{0};
    int meals_ = 0;
};

}  // namespace kelvarra
