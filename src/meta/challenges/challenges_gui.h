#pragma once

#include <map>
#include <string>

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelvarra {

class Challenge;
class ChallengesGUI;
class Character;
class CreatureLife;
class Image;
class Label;

/// One kind of creature still to be defeated in a running challenge.
class ChallengeObjectiveGUI : public Component {
public:
    Ref<Image> icon;
    Ref<Label> count;
    Ref<SceneObject> check;
    Ref<ChallengesGUI> display;
    std::string _targetKey;
    /// Still needed.
    int _value = 0;

    static void Describe(Schema<ChallengeObjectiveGUI>& type);
};

/// The countdown and the tally of a character challenge, in the level that runs it.
class ChallengesGUI : public Component {
public:
    static inline Ref<Challenge> activeChallenge;
    static inline bool challengeLoaded = false;
    static inline bool isCompleted = false;
    static inline bool hasChallenge = false;
    static inline Event<bool> OnChallengeLoaded;

    Ref<SceneObject> objectiveTemplate;
    Ref<SceneObject> objectiveContainer;
    std::map<std::string, Ref<ChallengeObjectiveGUI>> objectives;
    Ref<Image> fill;
    Ref<Image> image;
    Sprite hourglass;
    Ref<SceneObject> failedIcon;
    Ref<SceneObject> successIcon;
    Clip completeSFX;
    Clip failedSFX;
    Clip startSFX;
    Clip landingSFX;
    Ref<Label> timerLabel;
    Ref<Character> _character;
    float _timeLeft = 0;

    void LoadChallenges();
    void OnDeathChallenge(CreatureLife& creature);
    void ObjectiveComplete(const std::string& targetKey);
    void OnComplete();
    void PlayLandingSFX();

    static void Describe(Schema<ChallengesGUI>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Countdown();
    void ShowCompleted();
};

/// The price of another attempt at the running challenge.
class ChallengePriceUI : public Component {
public:
    Ref<class Label> priceCost;

    static void Describe(Schema<ChallengePriceUI>& type);

private:
    void OnWake() override;
    void Show(bool challenge);
};

}  // namespace kelvarra
