#pragma once

#include <optional>
#include <vector>

#include "core/saves/progress.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelvarra {

class Achievement;
class Button;
class Challenge;
class Character;
class Image;
class Label;

/// What a challenge asks for, on its card.
class ChallengeObjectiveUI : public Component {
public:
    Ref<Image> icon;
    Ref<Label> count;

    static void Describe(Schema<ChallengeObjectiveUI>& type);
};

/// One challenge of a fish: its requirement and lock on the back, the hunt itself on the front.
class ChallengeCardUI : public Component {
public:
    static inline Event<Challenge&> onChallengeActivated;
    static inline Event<Challenge&> onChallengeClaimed;

    /// Gems paid at the claim.
    int rewardValue = 10;
    Ref<SceneObject> objectiveTemplate;
    Ref<SceneObject> objectiveContainer;
    Ref<SceneObject> unknownCard;
    Ref<SceneObject> challengeCard;
    Ref<Image> lockIcon;
    Ref<Image> lockButton;
    Ref<SceneObject> completionArrow;
    Ref<Label> requirementLabel;
    Sprite lockedSprite;
    Sprite unlockedSprite;
    Sprite lockedButtonSprite;
    Sprite unlockedButtonSprite;
    Ref<Image> modeIcon;
    Sprite normalIcon;
    Sprite hardModeIcon;
    Ref<Image> levelIcon;
    Ref<Image> iconFrame;
    Ref<Image> background;
    Color defaultColor;
    Ref<Label> rewardLabel;
    Ref<Label> levelLabel;
    Ref<Label> timeLabel;
    Ref<Button> claimButton;
    Ref<Image> claimImage;
    Sprite claimLockedSprite;
    Sprite claimReadySprite;
    Sprite claimDoneSprite;
    Ref<SceneObject> highlight;
    Clip claimSFX;
    Clip activateSFX;

    Ref<Challenge> _challenge;
    Ref<Character> character;
    Ref<ChallengeCardUI> _dependentChallenge;
    bool isClaimed = false;
    bool prevChallengeComplete = false;
    std::optional<ChallengeProgress> _challengeProgress;

    void SetChallengeCardUI(bool previousComplete, int passives, Ref<Challenge> challenge, Ref<Character> owner,
                            Ref<ChallengeCardUI> dependentChallenge);
    void OnActivateClicked();
    void OnClaimClicked();

    static void Describe(Schema<ChallengeCardUI>& type);

private:
    void FillFront();
    void Refresh();
    void Shake(SceneObject& target);

    int passives_ = 0;
    bool shaking_ = false;
    bool turning_ = false;
};

/// The challenge tab: the active fish's challenges as a row of cards.
class ChallengesPanel : public Component {
public:
    std::vector<Ref<ChallengeCardUI>> challengeCardUIs;
    Ref<SceneObject> noFriendsWarning;
    Ref<SceneObject> comingSoonPanel;
    Ref<SceneObject> cardsContainer;
    /// Counts the claimed challenges.
    Ref<Achievement> challenges10;
    /// Counts the claimed challenges that ask for 15 passive points.
    Ref<Achievement> charChallenges3;

    void RefreshChallenges();
    void SetChallenges(Character& character);
    /// Forgets the active fish's challenges.
    void ResetChallenges();

    static void Describe(Schema<ChallengesPanel>& type);

private:
    void OnStart() override;
    void OnEnable() override { RefreshChallenges(); }
    void OnClaimed(Challenge& challenge);
};

}  // namespace kelvarra
