/*
 * Changes the `Look` with which its object and everything below it are drawn and touched.
 */
#include "engine/ui/group.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Group, Widget);

void Group::Describe(Schema<Group>& type) {
    type.Field("opacity", &Group::opacity).Between(0, 1);
    type.Field("grey", &Group::grey);
    type.Field("clip", &Group::clip);
    type.Field("still", &Group::still);
    type.Field("interactable", &Group::interactable);
    type.Operation("SetInteractable", [](Group& group, bool value) { group.interactable = value; });
}

void Group::Restyle(Look& look) const {
    // Multiplied, so nested groups add up: 0.5 inside 0.5 shows at 0.25.
    look.opacity *= opacity;
    look.grey |= grey;
    // Drops the motion gathered from everything above, for this whole part of the tree.
    if (still) look.motion = {};
    if (clip) look.ClipTo(CanvasBox());
}

}  // namespace kelvarra
