/*
 * Announces a speech bubble each time its object is enabled, after looking up an animator if none
 * is set.
 */
#include "levels/story/bubble_expression.h"

#include "engine/animation/animator.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(BubbleExpression, Component);

void BubbleExpression::Describe(Schema<BubbleExpression>& type) {
    type.Field("animator", &BubbleExpression::animator);
    type.Field("OnBubblePopup", &BubbleExpression::OnBubblePopup);
    type.Field("sequence", &BubbleExpression::sequence);
    type.Field("isPlayerBubble", &BubbleExpression::isPlayerBubble);
    type.Field("specialExpression", &BubbleExpression::specialExpression);
    type.Operation("DisableBubble", &BubbleExpression::DisableBubble);
}

void BubbleExpression::OnEnable() {
    // The lookup comes before the event, so that listeners can already use the animator it finds.
    if (!animator) animator = Find<Animator>();
    OnBubblePopup.Raise();
}

}  // namespace kelvarra
