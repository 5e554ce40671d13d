/*
 * Shows the level the player's token has reached on the map, with its records, gate and challenge
 * price, and starts or unlocks it. Reaching a level stores its node and definition, and the
 * drawing helpers and both buttons work from that pair. Opening a gate redraws only the level
 * part; the records are read when a level is reached. Play pays for a challenge attempt if there
 * is one, then loads the scene.
 */
#include "ui/stage/stage_panel_gui.h"

#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/type_extensions.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/map/levels_map.h"
#include "meta/achievements/achievement.h"
#include "meta/challenges/challenge.h"
#include "ui/stage/stage_actions_gui.h"

namespace kelvarra {
namespace {

using namespace panels;

// A small bump, 0.05 of scale for 0.2 s, as it plays on every level reached.
constexpr float kPunch = 0.05f;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 2;

}  // namespace

KV_REGISTER(StagePanelGUI, Component);

void StagePanelGUI::Describe(Schema<StagePanelGUI>& type) {
    type.Field("stageActionsGUI", &StagePanelGUI::stageActionsGUI).Required();
    type.Field("levelNameLocalize", &StagePanelGUI::levelNameLocalize).Required();
    type.Field("levelNumber", &StagePanelGUI::levelNumber).Required();
    type.Field("levelIcon", &StagePanelGUI::levelIcon).Required();
    type.Field("backgroundColor", &StagePanelGUI::backgroundColor).Required();
    type.Field("bossBanner", &StagePanelGUI::bossBanner).Required();
    type.Field("bossBannerEffect", &StagePanelGUI::bossBannerEffect);
    type.Field("star1", &StagePanelGUI::star1).Required();
    type.Field("star2", &StagePanelGUI::star2).Required();
    type.Field("star3", &StagePanelGUI::star3).Required();
    type.Field("achievement", &StagePanelGUI::achievement).Required();
    type.Field("achievementGoal", &StagePanelGUI::achievementGoal).Required();
    type.Field("unCompletedColor", &StagePanelGUI::unCompletedColor);
    type.Field("timeRecord", &StagePanelGUI::timeRecord).Required();
    type.Field("goldRecord", &StagePanelGUI::goldRecord).Required();
    type.Field("playButton", &StagePanelGUI::playButton).Required();
    type.Field("challengePriceBanner", &StagePanelGUI::challengePriceBanner).Required();
    type.Field("challengeCost", &StagePanelGUI::challengeCost).Required();
    type.Field("unlockButton", &StagePanelGUI::unlockButton).Required();
    type.Field("starlockValue", &StagePanelGUI::starlockValue).Required();
    type.Field("lockButtonBackground", &StagePanelGUI::lockButtonBackground).Required();
    type.Field("lockIcon", &StagePanelGUI::lockIcon).Required();
    type.Field("defaultLockButtonSprite", &StagePanelGUI::defaultLockButtonSprite);
    type.Field("defaultLockIconSprite", &StagePanelGUI::defaultLockIconSprite);
    type.Field("unlockedLockButtonSprite", &StagePanelGUI::unlockedLockButtonSprite);
    type.Field("unlockedLockIconSprite", &StagePanelGUI::unlockedLockIconSprite);
    type.Field("lockedBackgroundColor", &StagePanelGUI::lockedBackgroundColor);
    type.Operation("OnPlayClicked", &StagePanelGUI::OnPlayClicked);
    type.Operation("OnUnlockClicked", &StagePanelGUI::OnUnlockClicked);
}

// Subscribed on waking, as the event itself is what brings this panel's groups on screen.
void StagePanelGUI::OnWake() {
    LevelsMap::LevelReached.Subscribe(this, &StagePanelGUI::OnLevelReached);
}

// Levels reached outside the map view are ignored. The panels are shown before the level is drawn
// because drawing a boss opens the stage panel, which the appearing info button would close again.
void StagePanelGUI::OnLevelReached(LevelsMap&, const LevelReachedEventArgs& args) {
    if (GameManager::GetViewState() != ViewState::Map) return;
    // Shown first, since the info button closes the panel as it appears.
    Show(kMainMenu, {"StagePanelActions", "StageActions"});
    Hide(kMainMenu, {"HardMode"});
    ShowLevel(*args.mapLevel);
}

// The node and level are stored before the helpers run, since RefreshLevelInfo, ShowRecords and
// HasChallenge take no arguments and read them.
void StagePanelGUI::ShowLevel(MapLevel& node) {
    Tween::PunchScale(*this, kPunch, kPunchSeconds, kPunchVibrato);
    node_ = node;
    level = node.level;
    levelNameLocalize->SetTerm(level->levelKey);
    levelNumber->SetText(node.editorNumber);
    RefreshLevelInfo();
    ShowRecords();
    challengePriceBanner->SetActive(HasChallenge());
    // The price is asked for only after HasChallenge, which also establishes that a challenge
    // exists.
    if (HasChallenge()) challengeCost->SetText(LevelsMap::challenge->GetAttemptPrice());
}

// Kept apart from ShowLevel so that OnUnlockClicked can run it again once the gate is open. Play
// and unlock take opposite states from `gated`, so exactly one of them is on.
void StagePanelGUI::RefreshLevelInfo() {
    const bool gated = node_->IsGated();
    levelIcon->sprite = level->icon;
    levelIcon->color = level->iconColor;
    backgroundColor->color = gated ? lockedBackgroundColor : level->borderColor;
    playButton->Object().SetActive(!gated);
    unlockButton->Object().SetActive(gated);
    bossBanner->SetActive(level->isBoss);
    // A boss opens the stage panel by itself; for other levels it is closed until the player asks
    // for it.
    level->isBoss ? ShowBoss() : stageActionsGUI->OnStagePanelHide();
    if (gated) ShowGate();
}

void StagePanelGUI::ShowBoss() {
    SoundManager::PlayRandomSfx(level->backgroundSFX);
    CameraFollow::ShakeMain(CameraShake::Light);
    stageActionsGUI->OnStagePanelShow();
    for (const Ref<Image>& image : bossBannerEffect) image->color = level->borderColor;
}

// Enough stars change only the look of the lock; the gate stays shut until the unlock button is
// clicked. A total equal to the requirement is enough.
void StagePanelGUI::ShowGate() {
    const bool earned = PlayerStats::GetTotalStars() >= level->starRequirement;
    starlockValue->SetText(level->starRequirement);
    lockButtonBackground->sprite = earned ? unlockedLockButtonSprite : defaultLockButtonSprite;
    lockIcon->sprite = earned ? unlockedLockIconSprite : defaultLockIconSprite;
}

// Stars, time and score come from the saved row of the difficulty in force, and the achievement is
// likewise the one for that difficulty.
void StagePanelGUI::ShowRecords() {
    const bool hard = GameSettings::HardMode();
    const auto row = LevelsMap::mapProgressManager->GetLevelProgress(level->levelKey, hard);
    // A level without a row shows the values of a default LevelProgress, so the labels do not keep
    // the previous level's records.
    const LevelProgress best = row.value_or(LevelProgress());
    const Ref<Achievement> goal = hard ? level->achievementHM : level->achievement;
    const auto tint = [this](Image& image, bool won) { image.color = won ? Color::White() : unCompletedColor; };
    // The stars light in order: with 2 stars saved, the first two turn white and the third gets
    // `unCompletedColor`.
    tint(*star1, best.stars >= 1);
    tint(*star2, best.stars >= 2);
    tint(*star3, best.stars >= 3);
    // Needs a saved row as well as a completed goal, and a level without a goal stays unlit.
    tint(*achievement, row && goal && goal->IsCompleted());
    achievementGoal->SetTerm(goal ? goal->description : "Achievement");
    timeRecord->SetText(TypeExtensions::FloatToFormattedTime(best.bestTime));
    goldRecord->SetText(best.bestScore);
}

// True only for the one level the current challenge is set on, and false when there is no
// challenge.
bool StagePanelGUI::HasChallenge() const {
    return LevelsMap::challenge && LevelsMap::challenge->level == level;
}

void StagePanelGUI::OnUnlockClicked() {
    // The node is tested first, because `level` is set together with it and is read next. A debug
    // run gets past a failed star check.
    if (!node_ || !(CurrencyManager::ValidateStars(level->starRequirement, true) || Engine::IsDebug())) return;
    node_->OpenGate();
    // Reads the gate again, which swaps the unlock button for the play button once the node no
    // longer counts as gated.
    RefreshLevelInfo();
}

void StagePanelGUI::OnPlayClicked() {
    // While the token glides to another level, the panel still shows the old one's price and gate.
    if (!node_ || node_ != LevelsMap::CharacterLevel) return;
    // Payment comes after the check of the node, so an attempt is charged only for the level the
    // token stands on. If it fails, nothing is stored or loaded.
    if (HasChallenge() && !LevelsMap::challenge->PayAttempt()) return;
    (GameSettings::HardMode() ? GameSettings::LastPlayedLevelHM : GameSettings::LastPlayedLevel).Set(level->levelKey);
    // Load is asked for after the level key is stored for its difficulty, so each difficulty
    // remembers its own last level.
    GameManager::Instance().LoadScene(level->levelSceneReference, level->levelKey);
    Hide(kMainMenu, {"Stats", "HomeNavigation", "StagePanel", "StagePanelActions"});
}

}  // namespace kelvarra
