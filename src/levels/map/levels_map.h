#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "levels/map/map_level.h"
#include "levels/map/sql_map_progress_manager.h"

namespace kelvarra {

class Challenge;
class Character;
class MapCamera;
class WaypointsMover;

/// How the token gets to a node that was tapped.
enum class TranslationType { Teleportation, Walk };

/// A level's place on the map. Only `mapLevel` ends with the home scene.
struct LevelKeyMap {
    std::string key;
    int number = 0;
    Ref<Level> level;
    Ref<MapLevel> mapLevel;
};

struct LevelReachedEventArgs {
    Ref<MapLevel> mapLevel;
};

/// The map of the adventure levels, whose nodes are the `MapLevel`s below it, and the token that stands on one of them.
class LevelsMap : public Component {
public:
    static inline Ref<LevelsMap> Instance;
    /// The node where the token stands.
    static inline Ref<MapLevel> CharacterLevel;
    /// By level key. Empty until the map is first built, and still there inside a level.
    static inline std::map<std::string, LevelKeyMap> LKMDict;
    static inline std::optional<SQLMapProgressManager> mapProgressManager;
    /// The challenge that is marked on the map, if any.
    static inline Ref<Challenge> challenge;

    static inline Event<LevelsMap&, const LevelReachedEventArgs&> LevelSelected;
    static inline Event<LevelsMap&, const LevelReachedEventArgs&> LevelReached;

    Ref<WaypointsMover> waypointsMover;
    Ref<MapCamera> mapCamera;
    TranslationType translationType = TranslationType::Walk;
    bool StarsEnabled = true;
    StarsType starsType = StarsType::Separated;
    /// Stands in for a key that is not on the map.
    Ref<MapLevel> firstLevel;
    /// Where the token waits while the map is not shown.
    Ref<SceneObject> platformTransform;
    Ref<SceneObject> challengeIcon;

    /// The first node without a stored row, and its keys. Once all have one, there is no node and no level key.
    Ref<MapLevel> nextMapLevel;
    std::string currentAct = "Pymbor";
    std::string nextLevelKey;
    /// Clear it to have `UpdateMapLevels` build the nodes again.
    bool isLoaded = false;

    /// With `delayedShow`, the locked nodes of the current act are revealed one after another.
    void UpdateMapLevels(bool delayedShow);
    /// The stored rows were replaced from the cloud.
    void OnLoadComplete();
    void OnChallengeActivated(const Ref<Challenge>& activated);

    /// In the order of the map.
    std::vector<Ref<MapLevel>> GetMapLevels() const;
    Ref<MapLevel> GetLevel(const std::string& levelKey) const;
    static bool ContainsEditorNumber(int number) { return GetLKMByEditorNumber(number) != nullptr; }
    /// Null if there is none; good until the next build.
    static const LevelKeyMap* GetLKMByEditorNumber(int number);
    /// Neither the level nor the one before it is completed in the difficulty in force.
    static bool IsLevelLocked(const std::string& levelKey);

    /// A node was tapped. It counts only in the map view, and not while the token is gliding.
    static void OnLevelSelected(MapLevel& node);
    static void GoToLevel(MapLevel& node);
    void RaiseLevelReached(const Ref<MapLevel>& node);
    /// Sends the token straight to where the player left off in the difficulty in force, and reports that node.
    Tween GlideToLastLevel();
    Tween GlideToPlatform(float seconds);
    bool IsTokenParked() const;

    // For trying the map out.
    static void CompleteLevel(const std::string& levelKey, int bestTimeMs = 0, int bestScore = 0, int stars = 0,
                              float size = 0);
    /// Of the normal mode.
    void ClearAllProgress();
    /// Also fills the nodes' stars with samples.
    void SetStarsEnabled(bool enabled);
    bool IsStarsEnabled() const { return StarsEnabled; }
    void SetStarsType(StarsType type);
    void PlaceCharacterToPlatform();
    void SetCameraToCharacter() const;

    static void Describe(Schema<LevelsMap>& type);

private:
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;

    void OpenOnMap();
    void Rebuild();
    void UpdateNode(MapLevel& node, bool delayedShow);
    bool IsNextLevelDue() const;
    Ref<MapLevel> LevelToResume() const;

    void TeleportTo(const std::string& levelKey);
    void WalkTo(const std::string& levelKey);
    Tween GlideTo(const SceneObject& place, float seconds);

    void OnCharacterActivated(Character& character);
    void OnFriendActivated(Character& friendCharacter, const FriendProgress& row);
    void SetChallengeIconPosition(MapLevel& node, const Ref<Challenge>& marked);

    Tween glide_;
    RoutineHandle walkOn_;
};

}  // namespace kelvarra
