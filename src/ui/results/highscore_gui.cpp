/*
 * Ends a run with its results: it settles the totals, then plays them back as stars, time, score
 * and experience. InitHighscore does the bookkeeping at once and starts a chain of coroutines,
 * StarRoutine to TimeRoutine to ScoreRoutine to ExperienceRoutine, each awaited by the one before;
 * a challenge enters at ScoreRoutine. _totalScore is the settled result used for payment, while
 * _currentScore is the running number on the label. The buttons unlock at the end of the chain,
 * and GetBonus can double the result once after the run has ended.
 */
#include "ui/results/highscore_gui.h"

#include "core/flow/game_manager.h"
#include "core/levels/level.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "core/wallet/currency_manager.h"
#include "creatures/life/player_life.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "levels/goals/goal.h"
#include "levels/level_manager.h"
#include "levels/quests/quest.h"
#include "meta/achievements/achievement.h"
#include "meta/achievements/achievement_badge.h"
#include "meta/characters/card/character_card_frontside_gui.h"
#include "meta/characters/card/character_card_panel.h"
#include "meta/characters/character_manager.h"
#include "player/player.h"
#include "ui/results/tally.h"

namespace kelvarra {

KV_REGISTER(HighscoreGUI, Component);

namespace {

constexpr int kStars = 3;
constexpr float kTintSeconds = 0.3f;
constexpr Color kMissedStar = Color::White().WithAlpha(0.2f);
constexpr int kFirstStep = 10;
constexpr int kStepGrowth = 20;
/// The first level pays for exactly this character level, which the upgrade tutorial needs.
constexpr int kTutorialLevel = 2;

void ShowPanels() {
    UiElement::Show("Highscore Panel", "Player GUI");
    UiElement::Hide("Interface Panel", "Player GUI");
    UiElement::Hide("Controls Panel", "Player GUI");
    UiElement::Hide("Resurrect", "Player GUI");
    UiElement::Show("Characters", "Main Menu");
    UiElement::Show("Stats", "Main Menu");
}

}  // namespace

void HighscoreGUI::Describe(Schema<HighscoreGUI>& type) {
    type.Field("buttons", &HighscoreGUI::buttons);
    type.Field("star1", &HighscoreGUI::star1).Required();
    type.Field("star2", &HighscoreGUI::star2).Required();
    type.Field("star3", &HighscoreGUI::star3).Required();
    type.Field("starShines", &HighscoreGUI::starShines);
    type.Field("currentScoreText", &HighscoreGUI::currentScoreText).Required();
    type.Field("currentScoreIcon", &HighscoreGUI::currentScoreIcon).Required();
    type.Field("recordScoreIcon", &HighscoreGUI::recordScoreIcon).Required();
    type.Field("currentTimeText", &HighscoreGUI::currentTimeText).Required();
    type.Field("recordTimeIcon", &HighscoreGUI::recordTimeIcon).Required();
    type.Field("goldSprite", &HighscoreGUI::goldSprite);
    type.Field("eatBonusSprite", &HighscoreGUI::eatBonusSprite);
    type.Field("timeBonusSprite", &HighscoreGUI::timeBonusSprite);
    type.Field("starSuccessClip", &HighscoreGUI::starSuccessClip);
    type.Field("starFailClip", &HighscoreGUI::starFailClip);
    type.Field("countClip", &HighscoreGUI::countClip);
    type.Field("recordClip", &HighscoreGUI::recordClip);
    type.Field("highscoreClip", &HighscoreGUI::highscoreClip);
    type.Field("spriteChangeClip", &HighscoreGUI::spriteChangeClip);
    type.Field("badge", &HighscoreGUI::badge);
    type.Field("playerExp", &HighscoreGUI::playerExp).Required();
    type.Field("friendExp", &HighscoreGUI::friendExp).Required();
    type.Field("characterCardPanel", &HighscoreGUI::characterCardPanel).Required();
    type.Operation("InitHighscore", [](HighscoreGUI& screen) { screen.InitHighscore(); });
    type.Operation("InitHighscore", &HighscoreGUI::InitHighscore);
    type.Operation("InitCheck", &HighscoreGUI::InitCheck);
    type.Operation("GetBonus", &HighscoreGUI::GetBonus);
}

void HighscoreGUI::Validate() const {
    // RevealStar indexes both lists by star number, so a shorter one would be read past its end.
    Expect(starSuccessClip.size() == kStars && starShines.size() == kStars, "a clip and a shine for each star");
}

void HighscoreGUI::OnWake() {
    Goal::OnGoalCompleted.Subscribe(this, [this] { InitHighscore(); });
}

void HighscoreGUI::InitHighscore(bool isChallenge) {
    // A goal event and InitCheck can both lead here; the first call wins, and later ones neither
    // complete the level nor pay again.
    if (std::exchange(ended_, true)) return;
    GameManager::SetState(GameState::LevelCompleted);
    _isChallenge = isChallenge;
    SoundManager::Instance().musicSource->pitch = 1;

    LevelManager& level = *LevelManager::Instance;
    _player = Player::GetMainPlayer();
    _friend = _player->character->GetActiveCharacterFriend();
    // The records are copied before CompleteLevel runs, so TimeRoutine and ScoreRoutine compare
    // with the values from before this result is handed over.
    _recordScore = level.recordScore;
    _recordTime = level.recordTime;
    currentScoreText->SetText(0);
    ShowPanels();

    timeCompleted = Time::SinceSceneLoad();
    _timeLeftBonus = static_cast<int>(level.GetTimeLeft());
    // LevelTotal reads _timeLeftBonus, so that is set first; its cast drops the fraction, and 12.9
    // seconds left count as 12.
    _totalScore = LevelTotal();
    _completedStars = level.isInfinityLevel || isChallenge ? 0 : level.GetNumberOfStarsCompleted();
    SoundManager::Instance().PlayMusic(highscoreClip, false);
    playerExp->InitExperienceGained(ExperienceShare());
    if (_friend) friendExp->InitExperienceGained(ExperienceShare());

    // A challenge is not passed to CompleteLevel and skips the stars, the time record and the
    // achievement, but still gets the score count, payout and experience.
    if (isChallenge) {
        StartRoutine(ScoreRoutine());
        return;
    }
    level.CompleteLevel(_totalScore, timeCompleted, _completedStars, _player->sizeLevel);
    if (badge) badge->InitAchievementBadge();
    StartRoutine(StarRoutine());
}

int HighscoreGUI::LevelTotal() const {
    // Until the tutorial has been shown, the start level pays a fixed sum instead of its score, so
    // a poor run cannot fall short of it.
    if (!GameSettings::HasShownTutorial() && LevelManager::Instance->LevelKey() == GameSettings::StartLevel) {
        return static_cast<int>(CharacterManager::CalculateLevelExperience(kTutorialLevel));
    }
    return _timeLeftBonus + Player::score + LevelManager::GetAllStarPoints();
}

void HighscoreGUI::InitCheck() {
    // An endless run ends with its results here; for any other the state becomes GameOver, which
    // GameoverGUI answers.
    LevelManager::IsEndless() ? InitHighscore() : GameManager::SetState(GameState::GameOver);
}

void HighscoreGUI::GetBonus() {
    // The test of ended_ comes first, so a call made too early returns without using up the one
    // bonus.
    if (!ended_ || std::exchange(bonusGiven_, true)) return;
    // A total of 565 counts up to 1130, and PayOut adds a second 565 to the one that ScoreRoutine
    // pays.
    StartRoutine(CountUp(2 * _totalScore, goldSprite));
    GiveBonusExperience(*_player->character, *playerExp);
    if (_friend) GiveBonusExperience(*_friend, *friendExp);
    PayOut("double_exp");
}

void HighscoreGUI::GiveBonusExperience(const Character& character, CharacterCardFrontsideGUI& card) const {
    character.AddExperience(character.GetCharacterProgress(), ExperienceShare());
    card.GainExperience(ExperienceShare());
    card.bonusExpGiven = true;
}

void HighscoreGUI::PayOut(std::string_view itemName) const {
    CurrencyManager::AddCurrency(_totalScore, &currentScoreIcon->Object(), CurrencyType::Adapt, itemName);
}

// The pauses add up to 1 + 3 * 0.2 + 0.3 = 1.9 seconds before TimeRoutine, or 1.3 in an infinity
// level, where the stars are just made transparent.
Routine HighscoreGUI::StarRoutine() {
    co_await Helper::GetRealWait(1);
    const Ref<LevelManager> level = LevelManager::Instance;
    const std::array stars{star1, star2, star3};
    const std::array quests{level->quest1, level->quest2, level->quest3};
    for (int i = 0; i < kStars; ++i) {
        if (level->isInfinityLevel) {
            stars[i]->color = Color::Clear();
        } else {
            co_await Helper::GetRealWait(0.2f);
            RevealStar(i, quests[i], *stars[i]);
        }
    }
    co_await Helper::GetRealWait(0.3f);
    co_await TimeRoutine();
}

void HighscoreGUI::RevealStar(int index, const Ref<Quest>& quest, Image& star) {
    const bool won = quest && quest->IsCompleted();
    Tween::PunchScale(star, 1.2f, 0.5f, 2);
    Tween::Tint(star, won ? Color::Yellow() : kMissedStar, kTintSeconds);
    SoundManager::PlayRandomSfx(won ? starSuccessClip[index] : starFailClip);
    if (!won) return;
    starShines[index]->SetActive(true);
    // Star points enter the label here, so ScoreRoutine only adds the other two parts.
    _currentScore += LevelManager::GetStarPoints(quest);
    currentScoreText->SetText(_currentScore);
    PunchScoreIcon();
}

Routine HighscoreGUI::TimeRoutine() {
    // Lasting longer is better in an endless run, finishing sooner in the others: against a record
    // of 90, a time of 80 wins only in the latter. A record of 0 counts as none yet, so whatever
    // time was reached is marked.
    const bool isBetter = LevelManager::IsEndless() ? timeCompleted > _recordTime : timeCompleted < _recordTime;
    if (_recordTime == 0 || isBetter) {
        MarkRecord(*currentTimeText, *recordTimeIcon);
        Tween::PunchScale(recordTimeIcon, 1.5f, 0.3f, 3);
    }
    SetAchievement(_completedStars);
    co_await Helper::GetRealWait(0.2f);
    co_await ScoreRoutine();
}

void HighscoreGUI::SetAchievement(int completedStars) {
    const Ref<Level> level = LevelManager::Instance->level;
    if (!level || !level->achievement || !level->achievementHM) return;
    const Achievement& achievement = GameSettings::HardMode() ? *level->achievementHM : *level->achievement;
    if (!HasEarned(achievement, completedStars)) return;
    achievement.UpdateAchievement(achievement.untilComplete, true);
    if (badge) badge->InitAchievementBadge();
}

bool HighscoreGUI::HasEarned(const Achievement& achievement, int completedStars) const {
    switch (achievement.type) {
        // A fast finish is not enough: all three stars are needed too, and a time equal to the
        // limit still counts.
        case AchievementType::Time: return completedStars == kStars && timeCompleted <= achievement.untilComplete;
        case AchievementType::Adapts: return _totalScore >= achievement.untilComplete;
        case AchievementType::Size: return _player->sizeLevel >= achievement.untilComplete;
        case AchievementType::Find: return _player->animator && _player->animator->GetBool("IsGrabbing");
        case AchievementType::Damaged: return !Player::currentPlayer->playerLife->hasTakenDamage;
        default: return false;
    }
}

void HighscoreGUI::MarkRecord(Label& text, Image& icon) const {
    Tween::Tint(text, Color::Yellow(), kTintSeconds);
    Tween::Tint(icon, Color::White(), kTintSeconds);
    SoundManager::PlayRandomSfx(recordClip);
}

Routine HighscoreGUI::ScoreRoutine() {
    // With 200 star points, a score of 340 and a time bonus of 25, the label runs from 200 to 540
    // and then to 565. The second target builds on the _currentScore left by the first, so the
    // first count must have ended.
    co_await CountUp(_currentScore + Player::score, eatBonusSprite);
    co_await CountUp(_currentScore + _timeLeftBonus, timeBonusSprite);

    currentScoreIcon->sprite = goldSprite;
    if (_recordScore < _currentScore) {
        MarkRecord(*currentScoreText, *recordScoreIcon);
        Tween::PunchScale(recordScoreIcon, 1.1f, 0.3f, 7, 0.2f);
    }
    co_await Helper::GetRealWait(1);

    PayOut("highscore");
    SoundManager::PlayRandomSfx(starSuccessClip.front());
    co_await Helper::GetRealWait(0.3f);

    co_await ExperienceRoutine();
    for (const Ref<Button>& button : buttons) button->interactable = true;
}

Routine HighscoreGUI::CountUp(int target, Sprite sprite) {
    SoundManager::PlayRandomSfx(spriteChangeClip);
    currentScoreIcon->sprite = sprite;
    PunchScoreIcon();
    co_await Helper::GetRealWait(0.2f);

    // A local of the coroutine, so it lives through the whole count and is destroyed when that
    // ends.
    const TallySound sound(countClip, false);
    int step = kFirstStep;
    do {
        _currentScore += step;
        // Steps grow by 20, so from 0 to 100 the label shows 10, 40 and 100: at 90 another 50
        // would pass the target, and the value jumps to it. A target that is already reached is
        // caught the same way, and the loop ends after one round.
        if (_currentScore + step >= target) _currentScore = target;
        step += kStepGrowth;
        co_await ShowTallyStep(currentScoreText, _currentScore);
    } while (_currentScore != target);
}

void HighscoreGUI::PunchScoreIcon() const {
    Tween::PunchScale(currentScoreIcon, 1.1f, 0.5f, 7, 0.2f);
}

Routine HighscoreGUI::ExperienceRoutine() {
    // At the highest level the player's gain is not played, but the pause and the friend's turn
    // still follow.
    if (!_player->character->IsMaxLevel()) co_await playerExp->GainExperience(ExperienceShare());
    co_await Helper::GetRealWait(0.5f);
    if (!_friend || _friend->IsMaxLevel()) co_return;

    characterCardPanel->ToggleToFriendFront();
    co_await Helper::GetRealWait(0.5f);
    co_await friendExp->GainExperience(ExperienceShare());
}

}  // namespace kelvarra
