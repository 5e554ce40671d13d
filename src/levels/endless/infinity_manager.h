#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Achievement;
class BossIntro;
class ClamTrigger;
class Player;
class Terrain;

/// Runs an endless level: the run's score raises its level, and every tenth level changes its look and its music.
class InfinityManager : public Component {
public:
    static inline Ref<InfinityManager> Instance;
    static inline Event<int> OnLevelChanged;

    /// The scale of the level curve: leaving level L takes `baseValue` × (L + 1)^1.5 points.
    float baseValue = 18.5f;
    std::vector<Ref<Terrain>> terrains;
    /// Take the theme's colour, a shade darker.
    std::vector<Ref<Terrain>> backgroundTerrains;
    std::vector<Color> themes;
    int levelIndex = 1;
    std::vector<Clip> backgroundMusic;
    Ref<Achievement> shellAchievement;
    Ref<Achievement> bossAchievement;
    Ref<Achievement> clamAchievement;
    /// Where a roaming boss that has lost the player is brought back.
    std::vector<Ref<SceneObject>> bossPositions;
    Ref<BossIntro> bossIntro;
    /// Take pearls again after every third opened clam.
    std::vector<Ref<ClamTrigger>> clamTriggers;
    int bossDefeatedCounter = 0;
    int clamOpenedCounter = 0;
    int colorIndex = 0;
    int musicIndex = 0;

    void NextLevel();
    /// The score that leaves the current level.
    float UntilNextLevel() const;
    /// The score at which the current level began.
    float CurrentLevel() const;
    /// The score at which `level` began.
    static float LevelThreshold(float baseValue, int level);

    void BossDefeated();
    void ClamOpened();
    /// The next track, on reaching level 10, 20 or 30.
    Routine SetBackgroundMusic();
    /// The next theme, on reaching level 10, 20 or 30, one terrain a frame.
    Routine SetColorTheme();

    static void Describe(Schema<InfinityManager>& type);

private:
    void OnWake() override;
    void OnStart() override;

    void OnScoreChanged(Player& player);
    void OnShellsChanged(Player& player);
};

/// An area that opens the upgrade panel during an endless run.
class KelvarraShop : public Component {
public:
    static void Describe(Schema<KelvarraShop>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
