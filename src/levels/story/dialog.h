#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class BubbleExpression;
class CameraFollow;
class CreatureAI;

/// A conversation with a friendly creature. It takes place once, when the player enters its trigger after it has been
/// made ready, and takes the controls away while it lasts.
class Dialog : public Component {
public:
    /// In speaking order; those below its object unless they are listed.
    std::vector<Ref<BubbleExpression>> bubbleExpressions;
    /// Where the speaker's bubbles show.
    Ref<SceneObject> bubblePosition;
    Ref<CreatureAI> ai;
    /// The main camera's unless it is set.
    Ref<CameraFollow> cam;
    Ref<SceneObject> exclamationMark;
    Clip bubbleSFX;
    float bubbleDuration = 2.5f;
    bool isReady = false;

    void SetReady();
    bool IsTalking() const { return conversation_.IsRunning(); }
    /// Ends the conversation wherever it is, and gives the controls back.
    void CompleteDialog();

    static void Describe(Schema<Dialog>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Routine StartConversation();
    /// Turns the speaker and the player's fish to face each other.
    void FixRotation() const;
    void Say(BubbleExpression& bubble) const;

    bool delivered = false;
    RoutineHandle conversation_;
};

}  // namespace kelvarra
