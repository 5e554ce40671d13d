#pragma once

#include "creatures/hazards/clinger.h"
#include "engine/audio/clip.h"

namespace kelvarra {

class Creature;

/// Makes a creature cling, standing upright on the surface.
class CreatureAttach : public Clinger {
public:
    /// The animator's boolean for a creature that holds on to nothing.
    static constexpr std::string_view Floating = "Floating";

    /// That of its own object unless it is set.
    Ref<Creature> creature;
    Clip stickSfx;
    EventList<> onDrop;
    EventList<> onAttach;

    static void Describe(Schema<CreatureAttach>& type);

private:
    void OnWake() override;
    RigidBody& Body() const override;
    void OnStuck(const Collision& collision) override;
    void OnDropped() override;
};

}  // namespace kelvarra
