#pragma once

#include <optional>
#include <string>

#include "core/levels/level.h"
#include "engine/scene/component.h"

namespace kelvarra {

class SpriteRenderer;
class WorldText;

/// `Solid` hides a node's three stars.
enum class StarsType { Separated, Solid };

/// One level's node on the map.
class MapLevel : public Component {
public:
    /// The seconds after which the next locked node that is updated will be revealed.
    static inline float revealDelay = 0.7f;

    Ref<Level> level;
    /// Its place in the order of the map, from 1.
    int editorNumber = 0;
    std::optional<LevelProgress> levelProgress;
    bool IsLocked = true;
    int StarsCount = 0;

    /// Its waypoint on the path.
    Ref<SceneObject> PathPivot;
    /// What stands for a level of an act that is still to come.
    Ref<SceneObject> Lock;
    Ref<SceneObject> LevelGUI;
    Ref<SceneObject> CompletedGUI;
    Ref<SceneObject> achievementGUI;
    /// Marks the next level to play.
    Ref<SceneObject> portal;
    Ref<SceneObject> lockIcon;
    Ref<SceneObject> bossBorder;
    Ref<WorldText> levelNumber;
    /// The level's icon is fitted into a square of side `iconSize` about this renderer's parent.
    Ref<SpriteRenderer> LevelIcon;
    float iconSize = 1;
    /// Takes the level's `borderColor`.
    Ref<SpriteRenderer> face;

    Ref<SceneObject> StarsHoster;
    Ref<SpriteRenderer> Star1;
    Ref<SpriteRenderer> Star2;
    Ref<SpriteRenderer> Star3;
    Sprite emptyStar;
    Sprite filledStar;

    /// The sign that says how many stars open a boss level.
    Ref<SceneObject> starGate;
    Ref<WorldText> starGatePrice;

    const std::string& Key() const { return level->levelKey; }
    /// A boss level that has not been opened with stars yet.
    bool IsGated() const;
    /// For good, and in both difficulties.
    void OpenGate();

    /// `actKey` is the act that the player has reached.
    void UpdateState(const std::optional<LevelProgress>& row, bool isLocked, bool isNextLevel,
                     const std::string& actKey, bool delayedShow);
    void UpdateStars(int count);
    void UpdateStarsType(StarsType type);

    static void Describe(Schema<MapLevel>& type);

private:
    void OnTap() override;

    void ShowLevel();
    void ShowOpen(bool completed);
    void ShowLocked(const std::string& actKey, bool delayedShow);
    void Reveal();
};

}  // namespace kelvarra
