#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;

/// The panel that opens the token's level without stars.
class UnlockLevelGUI : public Component {
public:
    Ref<Image> icon;
    Ref<Label> bossName;
    Ref<Label> adStatus;

    void UnlockLevelClicked();

    static void Describe(Schema<UnlockLevelGUI>& type);

private:
    void OnEnable() override;
};

}  // namespace kelvarra
