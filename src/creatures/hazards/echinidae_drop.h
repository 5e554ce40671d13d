#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Echinidae;

/// A trigger that lets a row of urchins fall, one after another.
class EchinidaeDrop : public Component {
public:
    LayerMask collisionLayers;
    std::vector<Ref<Echinidae>> echinidaes;
    float timeBetweenDrop = 1;

    static void Describe(Schema<EchinidaeDrop>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine DropInTurn();
};

}  // namespace kelvarra
