#pragma once

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Achievement;
class AchievementBadge;
class Button;
class Character;
class CharacterCardFrontsideGUI;
class CharacterCardPanel;
class Image;
class Label;
class Player;
class Quest;

/// The result screen: it ends the run, has its progress stored, counts its total up and pays it out.
class HighscoreGUI : public Component {
public:
    static inline Ref<HighscoreGUI> instance;

    /// Made interactable when the tally has ended.
    std::vector<Ref<Button>> buttons;
    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;
    /// One for each star, activated as it is won.
    std::vector<Ref<SceneObject>> starShines;
    Ref<Label> currentScoreText;
    Ref<Image> currentScoreIcon;
    Ref<Image> recordScoreIcon;
    Ref<Label> currentTimeText;
    Ref<Image> recordTimeIcon;
    // What `currentScoreIcon` shows at each stage of the tally.
    Sprite goldSprite;
    Sprite eatBonusSprite;
    Sprite timeBonusSprite;
    /// One for each star.
    std::vector<Clip> starSuccessClip;
    Clip starFailClip;
    Clip countClip;
    Clip recordClip;
    Clip highscoreClip;
    Clip spriteChangeClip;
    Ref<AchievementBadge> badge;
    Ref<CharacterCardFrontsideGUI> playerExp;
    Ref<CharacterCardFrontsideGUI> friendExp;
    Ref<CharacterCardPanel> characterCardPanel;

    /// Ends the run, once. A challenge is paid for but does not complete the level.
    void InitHighscore(bool isChallenge = false);
    /// Ends a run that was lost: here on an endless level, else on the game-over screen.
    void InitCheck();
    /// Pays the total and its experience a second time; once a run.
    void GetBonus();

    static void Describe(Schema<HighscoreGUI>& type);

private:
    void Validate() const override;
    void OnWake() override;
    void OnStart() override { instance = this; }

    int LevelTotal() const;
    /// Of the total, for each fish that played.
    int ExperienceShare() const { return _friend ? _totalScore / 2 : _totalScore; }
    void GiveBonusExperience(const Character& character, CharacterCardFrontsideGUI& card) const;
    void PayOut(std::string_view itemName) const;

    Routine StarRoutine();
    void RevealStar(int index, const Ref<Quest>& quest, Image& star);
    Routine TimeRoutine();
    void SetAchievement(int completedStars);
    bool HasEarned(const Achievement& achievement, int completedStars) const;
    void MarkRecord(Label& text, Image& icon) const;
    Routine ScoreRoutine();
    Routine CountUp(int target, Sprite sprite);
    void PunchScoreIcon() const;
    Routine ExperienceRoutine();

    Ref<Player> _player;
    Ref<Character> _friend;
    bool _isChallenge = false;
    int _completedStars = 0;
    /// What the tally shows.
    int _currentScore = 0;
    int _timeLeftBonus = 0;
    int _totalScore = 0;
    float timeCompleted = 0;
    // The records from before this run.
    int _recordScore = 0;
    float _recordTime = 0;
    bool ended_ = false;
    bool bonusGiven_ = false;
};

}  // namespace kelvarra
