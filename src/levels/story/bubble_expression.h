#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Animator;

/// One speech bubble of a `Dialog`. It starts inactive, and its own animation ends it.
class BubbleExpression : public Component {
public:
    /// That of its own object unless it is set.
    Ref<Animator> animator;
    EventList<> OnBubblePopup;
    int sequence = 0;
    bool isPlayerBubble = false;
    /// The speaker cheers instead of talking.
    bool specialExpression = false;

    void DisableBubble() { Object().SetActive(false); }

    static void Describe(Schema<BubbleExpression>& type);

private:
    void OnEnable() override;
};

}  // namespace kelvarra
