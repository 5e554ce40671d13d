#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelvarra {

class Achievement;
class Animator;
class ClamReward;
class IntroductionTutorial;
class Label;
class ParticleEmitter;
class RewardBubble;
class SpriteRenderer;

/// The giant clam of the home reef. Opened, it lets out bubbles of rewards and a few sea mines for a short while.
class ClamController : public Component {
public:
    /// The play's length in seconds.
    static inline Event<float> OnClamOpened;
    static inline Event<> OnClamRewardEnded;
    /// The reward bubbles still afloat; in the tutorial the mines count too.
    static inline int bubbleCounter = 0;

    Ref<SceneObject> bubblePrefab;
    Ref<SceneObject> minePrefab;
    /// The count of a play is drawn from these, the largest left out.
    int minBubbles = 5;
    int maxBubbles = 10;
    float force = 1;
    float bubbleTime = 20;
    /// Compared with a draw from 0 to 99: a mine comes unless the draw is larger.
    float mineChance = 10;
    Ref<SceneObject> spawnTransform;
    Ref<Animator> animator;

    Clip rumbleSFX;
    Clip startSFX;
    Clip openingSFX;
    Clip summarySFX;
    Clip clamMusic;
    Clip mineSFX;

    std::vector<Ref<SceneObject>> releasedBubbles;
    std::vector<Ref<SceneObject>> releasedMines;
    Ref<ParticleEmitter> particles;
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> backgroundGlow;
    Color defaultColor;
    Color openColor;

    /// Counts the plays.
    Ref<Achievement> clamOpener;
    bool hasEnded = true;

    Ref<IntroductionTutorial> tutorial;
    int untilComplete = 5;
    int bubblesPopped = 0;
    Ref<Label> tutorialCounter;
    Ref<ClamReward> tutorialBubbles;
    Ref<ClamReward> tutorialEndReward;
    /// Keeps the tutorial's bubbles in view.
    Ref<SceneObject> topWall;
    Ref<SceneObject> tutorialBubble;

    void OpenClam();
    void StartTutorial();
    /// The tutorial's bubbles while it runs, else those of a play.
    void SpawnBubbles();
    void ClaimTutorialReward();
    void EndClamReward();
    void CheckBubbles(RewardBubble& bubble);
    void CheckRewards(RewardBubble& bubble);
    void StartClamEffect();
    void StopClamEffect();

    static void Describe(Schema<ClamController>& type);

private:
    void Validate() const override;
    void OnStart() override;

    bool TutorialRunning() const;
    Routine SpawnRoutine();
    Routine TutorialRoutine();
    Routine EndRoutine();
    Routine TutorialEnd();
    Routine Open();
    SceneObject& Release(const SceneObject& prefab, Clip sound);
    /// Pops what is left, without paying it.
    void ClearReleased();

    bool tutorialEnded_ = false;
    bool tutorialRewardClaimed_ = false;
};

}  // namespace kelvarra
