#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kelvarra {

/// A plain way to play from the map, without the stage panel: remembers the node that was tapped, for a button to load.
class LevelSelectManager : public Component {
public:
    std::string selectedLevelKey;

    void OnSelectClicked() const;
    static void OnBackClicked();

    static void Describe(Schema<LevelSelectManager>& type);

private:
    void OnEnable() override;
};

}  // namespace kelvarra
