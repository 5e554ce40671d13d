#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Image;

/// Cheats for the fish under control, there only with the debug flag.
class TestActions : public Component {
public:
    Ref<Image> immortalButtonBackground;

    static void OnGoldClick();
    void OnInvincibilityClick() const;

    static void Describe(Schema<TestActions>& type);

private:
    void OnWake() override;
};

}  // namespace kelvarra
