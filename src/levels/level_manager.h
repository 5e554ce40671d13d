#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/saves/progress.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Level;
class ObjectPooler;
class Quest;

/// The one manager of a loaded level: it starts the run, times it and stores its result. The home scene has one too.
class LevelManager : public Component {
public:
    /// The seconds that the level timer allows.
    static constexpr float _LevelTime = 60;

    /// The manager of the loaded scene; empty in a scene without one.
    static inline Ref<LevelManager> Instance;
    /// The row of the level that was loaded last, in its difficulty. It is stored when the level is completed.
    static inline std::optional<LevelProgress> levelProgress;
    /// The player's deaths on this level, over all its retries.
    static inline int DeathCount = 0;

    static inline Event<> OnLevelProgressLoaded;
    /// `CompleteLevel` has stored the level's result.
    static inline Event<> OnLevelCompleted;
    static inline Event<float> OnLevelTimeChanged;
    /// The seconds left of the start countdown.
    static inline Event<float> OnStartTimeChanged;
    /// The seconds counted so far. The timer counts only while someone listens.
    static inline Event<float> OnTimerTick;

    /// The level's pools by key; see `ObjectPooler::CreatePool`.
    std::map<std::string, Ref<ObjectPooler>> ObjectPools;
    /// The level goes without the in-level interface, and so sees to the camera and the steering itself.
    bool dontLoadPlayerGUI = false;
    /// Found by their tags when the manager starts, if it has `setCameraWalls`.
    Ref<SceneObject> leftWall;
    Ref<SceneObject> rightWall;
    Clip levelMusic;
    /// Found by their numbers once the scene has loaded; a level may lack any.
    Ref<Quest> quest1;
    Ref<Quest> quest2;
    Ref<Quest> quest3;
    Ref<Level> level;
    /// Where the result screen's continue button leads, if not home.
    Ref<Level> nextLevel;
    /// The camera goes to the player's fish once the interface has loaded.
    bool setCamera = true;
    bool setCameraWalls = true;
    /// The meters and controls show once the interface has loaded.
    bool setInterface = true;
    bool canResurrect = true;
    bool isHomeLevel = false;
    /// An endless level, on which hard mode is never in force.
    bool isInfinityLevel = false;
    /// The Deep; set together with `isInfinityLevel`.
    bool isDeepLevel = false;
    /// The timer runs from the start, and a run that outlasts it is lost.
    bool isTimedLevel = false;
    /// The level opens with a cutscene: it starts on standby and without its music.
    bool startStandby = false;
    /// The level had no stored row when it was loaded.
    bool isNewProgress = false;
    /// The best score and time from before this run.
    int recordScore = 0;
    float recordTime = 0;
    /// Whole seconds, counted by the level timer.
    float timeSinceStart = 0;
    float timeUntilStart = 3;

    /// Whether the loaded scene is an endless level.
    static bool IsEndless() { return Instance && Instance->isInfinityLevel; }
    /// Empty without a `level`.
    std::string LevelKey() const;
    /// The key as analytics know it, which tells hard mode apart.
    std::string AnalyticsName() const;

    /// The player's fish has been spawned.
    void StartLevel();
    /// Stores the result of the run and hands out its experience. Once, from the result screen.
    void CompleteLevel(int totalScore, float timeCompleted, int stars, float size);
    /// Stores a total that grew after the completion, if it is the best.
    void BonusUpdate(int totalScore);

    /// By its number, 1 to 3.
    Ref<Quest> GetQuest(int number) const { return number == 1 ? quest1 : number == 2 ? quest2 : quest3; }
    static int GetStarPoints(const Ref<Quest>& quest);
    static int GetAllStarPoints();
    int GetNumberOfStarsCompleted() const;

    float GetTime() const { return _LevelTime; }
    /// Whole seconds; below 0 if the timer ran on outside play.
    float GetTimeLeft() const;
    void StartTime();
    /// Only has the timer's display redrawn: the time allowed never changes.
    void AddTime(float extraTime);
    /// Ends a run that is being played and has no time left.
    void CheckTime();
    /// Counts `timeUntilStart` down in real time, then hides the quest panel.
    Routine StartTimer();

    void LoadLevelProgress();
    void LoadQuests();
    void PlayLevelMusic() const;
    /// Keeps the camera between the walls.
    void SetCamera();
    /// Heals the creatures that wait at spawn points to twice their life, and doubles their bite.
    void StrongerCreatures() const;

    static void Describe(Schema<LevelManager>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnSceneLoaded();
    void OnInterfaceLoaded();

    Routine ShowInterface() const;
    Routine RunTimer();
    void StoreResult(int totalScore, float timeCompleted, int stars, float size) const;
    /// The most shells, and the score on the mode's leaderboard.
    void StoreEndlessRecords(int totalScore) const;
    void StoreAdventureProgress() const;

    /// The level whose deaths `DeathCount` counts.
    static inline std::string _currentLevelKey;

    RoutineHandle timer_;
    bool interfaceRequested_ = false;
    bool interfaceLoaded_ = false;
};

}  // namespace kelvarra
