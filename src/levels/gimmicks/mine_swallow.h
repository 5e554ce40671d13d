#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

/// A mouth that gulps down the mines that enter its trigger. Their fuses burn on inside it.
class MineSwallow : public Component {
public:
    Clip swallowSFX;
    /// For the mouth's gulp.
    EventList<> OnSwallowed;

    static void Describe(Schema<MineSwallow>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
