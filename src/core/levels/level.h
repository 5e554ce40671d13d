#pragma once

#include <optional>
#include <string>

#include "core/saves/progress.h"
#include "engine/audio/clip.h"
#include "engine/data/asset.h"
#include "engine/data/resource_refs.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class Achievement;

/// Describes one playable level to the map, the stage panel and the level's own manager.
class Level : public Asset {
public:
    /// Unique; the key of the level's stored rows, and its name.
    Term levelKey;
    std::string actKey;
    std::string googleLeaderboardId;
    /// Played by the stage panel.
    Clip backgroundSFX;
    /// Played when the map reveals the level.
    Clip revealSFX;
    Sprite icon;
    Sprite border;
    Color iconColor;
    Color borderColor;
    bool isBoss = false;
    /// The stars that open its gate.
    int starRequirement = 0;
    Ref<Achievement> achievement;
    Ref<Achievement> achievementHM;
    int levelIndex = 0;
    SceneRef levelSceneReference;

    /// The stored row for the difficulty in force, read afresh.
    std::optional<LevelProgress> GetProgress() const;

    static void Describe(Schema<Level>& type);
};

}  // namespace kelvarra
