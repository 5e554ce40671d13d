#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

/// A song whose notes land one after another in a line ahead of where the singer stood, each biting the creatures
/// round it. A wild singer draws breath first.
class CoralSong : public Ability {
public:
    /// The reach of each note.
    float radius = 0;
    LayerMask targetMasks;
    /// One for each note, at random.
    std::vector<Clip> songSfx;
    /// The whole song's, at random.
    std::vector<Clip> longSfx;
    int triggerCount = 1;
    float triggerInterval = 0.5f;
    /// How much further ahead each note lands than the one before.
    float distanceIncrement = 0.5f;

    static void Describe(Schema<CoralSong>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Song(Ref<Creature> user) const;
    Routine DrawBreathAndSing(Ref<CreatureAI> ai) const;
};

}  // namespace kelvarra
