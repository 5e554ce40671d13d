#pragma once

#include <map>
#include <string>

#include "creatures/creature.h"
#include "engine/animation/tween.h"
#include "engine/audio/clip.h"

namespace kelvarra {

class AimIndicatorGUI;
class Character;
class EffectEmoji;
class EffectLinked;
class InputController;
class Pearl;
class PlayerLife;

/// A fish that the player steers. A run has a main fish and perhaps a friend, of which one is active at a time; they
/// share the score, and each grows by it.
class Player : public Creature {
public:
    /// The keys of `playerCharacters`.
    static constexpr int kMainIndex = 0;
    static constexpr int kFriendIndex = 1;

    static inline std::map<int, Ref<Player>> playerCharacters;
    /// The fish under control, and its key.
    static inline Ref<Player> currentPlayer;
    static inline int currentCharacterIndex = kMainIndex;
    /// The marker that wild creatures aim at; it passes from fish to fish.
    static inline Ref<SceneObject> playerTransform;
    static inline bool HasFriend = false;
    static inline int score = 0;

    static inline Event<Player&> OnPlayerSwitch;
    static inline Event<Player&> OnScoreChanged;
    static inline Event<int> OnAddedScore;
    static inline Event<Player&> OnShellsChanged;
    /// Raised just before the fish's scale is written.
    static inline Event<float, Player&> OnSizeChanged;
    static inline Event<Player&> OnSizeLevelChanged;
    static inline Event<> OnPassivesLoaded;

    Ref<Character> character;
    bool isMainPlayer = false;
    /// Its points count half as much again.
    bool hardMode = false;
    Ref<PlayerLife> playerLife;
    Ref<InputController> inputController;
    Ref<AimIndicatorGUI> aimIndicator;

    /// What shows of the fish.
    Ref<SceneObject> body;
    // Anchors for picture bubbles and for what it carries.
    Ref<SceneObject> emoji;
    Ref<SceneObject> emote;
    Ref<SceneObject> itemTransform;
    Ref<Pearl> pearl;
    /// The marker on the creature that it has tagged.
    Ref<EffectLinked> targetEffect;

    int shellsFound = 0;
    /// Its scale, without the sign of a mirroring.
    float size = 1;
    int sizeLevel = 0;
    float sizeLevelBase = 7;
    float sizeGrowth = 50;
    /// The scores at which the next size level comes and at which this one came.
    float nextSizeLevelRequired = 5;
    float previousSizeLevelRequired = 0;
    Ref<EffectEmoji> sizeLevelEffect;
    Clip sizeLevelSFX;

    // The boosters that it started with.
    bool hasLifeBooster = false;
    bool hasAttackBooster = false;
    bool hasSpeedBooster = false;

    static Ref<Player> GetMainPlayer();
    /// Empty unless a friend plays along.
    static Ref<Player> GetFriendPlayer();
    // Sums over both fish.
    static float GetCurrentLife();
    static float GetMaxLife();
    static int GetTotalLevel();
    static int GetScore() { return score; }
    /// Hands control to the fish of that key, where the current one is.
    static void SwitchCharacter(int characterIndex);

    /// Shows the points at `position`. The fish grows by one size level at most.
    void AddScore(int addedScore, Vec2 position);
    void AddShell(int shells);
    void AddSize(float addedSize);
    /// Starts it afresh at that scale and the first size level, keeping any mirroring; it grows on from there.
    void Hatch(float newSize);
    /// A `passiveStat` level is free: it neither heals nor moves the score from which the next one counts.
    void ChangeSizeLevel(int newSizeLevel, bool noEffect, bool passiveStat);
    /// Takes life, damage, speed and size from its character, and uses up the armed boosters.
    void LoadPassiveStats();
    float GetSize() const { return size; }
    int GetSizeLevel() const { return sizeLevel; }
    /// The score at which a fish of that size level grows again.
    float SizeExpCurve(int level) const;

    /// Mirrors a fish that has turned onto its back: a swimmer as a whole, a walker only in its `body`.
    void StayUpright();

    void StartFrenzy();
    void StopFrenzy();

    /// Has the camera follow the current fish.
    void SetCamera() const;
    /// Widens the view to suit its size.
    void SetCameraFOV() const;
    /// How far it has come through the level, as a text.
    std::string getPlayerProgress() const;

    void SetTarget(CreatureLife& creatureLife);
    Ref<CreatureLife> GetTarget() const { return target; }
    bool HasTarget() const;

    static void Describe(Schema<Player>& type);

private:
    void OnWake() override;
    void Retire();
    void UseBoosters();
    void CelebrateGrowth();

    Tween growthShake_;
    Hold frenzyBite_;
    Ref<EffectLinked> shownTargetEffect_;
};

}  // namespace kelvarra
