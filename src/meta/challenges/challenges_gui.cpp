/*
 * Runs a character's challenge inside a level: it picks the challenge, counts down its time and
 * tallies the creatures that die. LoadChallenges announces the outcome through OnChallengeLoaded,
 * then starts the countdown and listens for deaths. From there the two race: the last objective
 * met leads to OnComplete, while time running out sets the game over state. They meet in the
 * static isCompleted flag, which the countdown checks after each wait. The price display only
 * reacts to the announcement and reads the static activeChallenge.
 */
#include "meta/challenges/challenges_gui.h"

#include <fmt/format.h>

#include "core/flow/game_manager.h"
#include "core/levels/level.h"
#include "core/sound/sound_manager.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "meta/challenges/challenge.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"
#include "ui/results/highscore_gui.h"

namespace kelvarra {
namespace {

// Shorter than the one-second tick of the countdown, so the bar settles before its next move.
constexpr float kFillSeconds = 0.3f;
constexpr float kFailPunch = 1.1f;
constexpr float kFailPunchSeconds = 0.5f;
constexpr int kFailVibrato = 10;

}  // namespace

KV_REGISTER(ChallengeObjectiveGUI, Component);
KV_REGISTER(ChallengesGUI, Component);
KV_REGISTER(ChallengePriceUI, Component);

void ChallengeObjectiveGUI::Describe(Schema<ChallengeObjectiveGUI>& type) {
    type.Field("icon", &ChallengeObjectiveGUI::icon).Required();
    type.Field("count", &ChallengeObjectiveGUI::count).Required();
    type.Field("check", &ChallengeObjectiveGUI::check).Required();
}

void ChallengesGUI::Describe(Schema<ChallengesGUI>& type) {
    type.Field("objectiveTemplate", &ChallengesGUI::objectiveTemplate).Required();
    type.Field("objectiveContainer", &ChallengesGUI::objectiveContainer).Required();
    type.Field("fill", &ChallengesGUI::fill).Required();
    type.Field("image", &ChallengesGUI::image).Required();
    type.Field("hourglass", &ChallengesGUI::hourglass);
    type.Field("failedIcon", &ChallengesGUI::failedIcon).Required();
    type.Field("successIcon", &ChallengesGUI::successIcon).Required();
    type.Field("completeSFX", &ChallengesGUI::completeSFX);
    type.Field("failedSFX", &ChallengesGUI::failedSFX);
    type.Field("startSFX", &ChallengesGUI::startSFX);
    type.Field("landingSFX", &ChallengesGUI::landingSFX);
    type.Field("timerLabel", &ChallengesGUI::timerLabel).Required();
    type.Operation("LoadChallenges", &ChallengesGUI::LoadChallenges);
    type.Operation("OnComplete", &ChallengesGUI::OnComplete);
    type.Operation("PlayLandingSFX", &ChallengesGUI::PlayLandingSFX);
    // These flags are static and so outlive any one component.
    Engine::ResetWithGame(challengeLoaded, isCompleted, hasChallenge);
}

void ChallengesGUI::OnStart() {
    // Must be cleared before LoadChallenges, which returns at once while challengeLoaded is still
    // set from an earlier level.
    challengeLoaded = false;
    isCompleted = false;
    hasChallenge = false;
    LoadChallenges();
}

void ChallengesGUI::OnDestroy() {
    activeChallenge = nullptr;
}

void ChallengesGUI::LoadChallenges() {
    if (challengeLoaded) return;
    _character = &CharacterManager::Instance().GetActiveCharacter();
    activeChallenge = Challenge::GetActivePlayerChallenge(*_character);
    const Ref<Level> level = LevelManager::Instance ? LevelManager::Instance->level : nullptr;
    // Levels are matched by key. With no challenge for this one the whole display is destroyed,
    // after listeners have been told.
    if (!activeChallenge || !level || activeChallenge->level->levelKey != level->levelKey) {
        challengeLoaded = true;
        OnChallengeLoaded.Raise(false);
        return Object().Destroy();
    }
    if (activeChallenge->IsCompleted()) {
        challengeLoaded = true;
        isCompleted = true;
        OnChallengeLoaded.Raise(false);
        return ShowCompleted();
    }
    SoundManager::PlayRandomSfx(startSFX);
    // Raised only once activeChallenge is set, because ChallengePriceUI reads its price from there
    // during the call.
    OnChallengeLoaded.Raise(true);
    failedIcon->SetActive(false);
    successIcon->SetActive(false);
    _timeLeft = activeChallenge->timeLimit;
    challengeLoaded = true;
    hasChallenge = true;
    for (const Ref<ChallengeObjective>& objective : activeChallenge->objectives) {
        SceneObject& made = objectiveTemplate->Instantiate(&*objectiveContainer);
        made.SetActive(true);
        ChallengeObjectiveGUI& entry = made.Get<ChallengeObjectiveGUI>();
        entry.icon->sprite = objective->icon;
        entry._targetKey = objective->targetKey;
        entry._value = objective->value;
        entry.count->SetText(entry._value);
        entry.check->SetActive(false);
        entry.display = this;
        // Challenge::OnLoaded insists on distinct target keys, so no entry overwrites another
        // here.
        objectives[objective->targetKey] = entry;
    }
    StartRoutine(Countdown());
    CreatureLife::OnDeath.Subscribe(this, &ChallengesGUI::OnDeathChallenge);
}

// Ticks once a second, lowering the time before showing it. A limit of 3 shows 2s at once, 1s
// after one second and 0s after two, then fails after three. A fractional limit is rounded up in
// effect: 2.5 also takes three seconds.
Routine ChallengesGUI::Countdown() {
    // Kept as a local because activeChallenge can be cleared while the routine is waiting.
    const float limit = activeChallenge->timeLimit;
    while (_timeLeft > 0 && !isCompleted) {
        _timeLeft -= 1;
        timerLabel->SetText(fmt::format("{}s", static_cast<int>(_timeLeft)));
        Tween::To(*fill, &Image::fill, _timeLeft / limit, kFillSeconds);
        if (_timeLeft <= 0) break;
        co_await Wait(1);
    }
    if (isCompleted) co_return;
    // The last second runs out before the run ends.
    co_await Wait(1);
    // A kill during that final second can still win, so the flag is checked once more before
    // anything is marked as failed.
    if (isCompleted) co_return;
    fill->fill = 0;
    for (auto& [key, entry] : objectives) {
        if (entry) entry->Object().Destroy();
    }
    // With the map empty, later deaths find no objective and cannot complete a challenge that has
    // already failed.
    objectives.clear();
    SoundManager::PlayRandomSfx(failedSFX);
    GameManager::SetState(GameState::GameOver);
    failedIcon->SetActive(true);
    Tween::PunchScale(failedIcon, kFailPunch, kFailPunchSeconds, kFailVibrato, 1);
    timerLabel->Object().SetActive(false);
}

// Hears of every creature's death and counts those whose key still has an entry. With 2 needed,
// the first death shows 1 and the second reaches 0 and completes the objective.
void ChallengesGUI::OnDeathChallenge(CreatureLife& creature) {
    if (isCompleted || !hasChallenge) return;
    const auto found = objectives.find(creature.creatureKey);
    if (found == objectives.end() || !found->second) return;
    ChallengeObjectiveGUI& entry = *found->second;
    entry._value = std::max(0, entry._value - 1);
    entry.count->SetText(entry._value);
    if (entry._value == 0) ObjectiveComplete(creature.creatureKey);
}

void ChallengesGUI::ObjectiveComplete(const std::string& targetKey) {
    const auto found = objectives.find(targetKey);
    if (found == objectives.end()) return;
    if (found->second) {
        found->second->check->SetActive(true);
        found->second->count->Object().SetActive(false);
    }
    // The ticked entry stays on screen; only its place in the map goes. The map thus holds just
    // the unmet objectives, and an empty one means the challenge is won.
    objectives.erase(found);
    if (objectives.empty()) OnComplete();
}

// Only sets the display; both callers set isCompleted themselves.
void ChallengesGUI::ShowCompleted() {
    SoundManager::PlayRandomSfx(completeSFX);
    objectives.clear();
    fill->fill = 1;
    successIcon->SetActive(true);
    failedIcon->SetActive(false);
    timerLabel->Object().SetActive(false);
}

void ChallengesGUI::OnComplete() {
    // Makes a repeated call harmless, as well as one made when no challenge is running.
    if (isCompleted || !activeChallenge) return;
    ShowCompleted();
    isCompleted = true;
    activeChallenge->Complete(*_character);
    if (HighscoreGUI::instance) HighscoreGUI::instance->InitHighscore(true);
    // Released last, since storing the completion above still needs it.
    activeChallenge = nullptr;
}

void ChallengesGUI::PlayLandingSFX() {
    // Both images change to the hourglass along with the sound, so the bar fills in the same shape
    // as the picture.
    fill->sprite = hourglass;
    image->sprite = hourglass;
    SoundManager::PlayRandomSfx(landingSFX);
}

void ChallengePriceUI::Describe(Schema<ChallengePriceUI>& type) {
    type.Field("priceCost", &ChallengePriceUI::priceCost).Required();
}

void ChallengePriceUI::OnWake() {
    // Subscribes on waking because the announcement comes from the start of ChallengesGUI and is
    // made once per load.
    ChallengesGUI::OnChallengeLoaded.Subscribe(this, &ChallengePriceUI::Show);
}

void ChallengePriceUI::Show(bool challenge) {
    // Without a challenge to run there is no attempt to price, so the object removes itself.
    if (!challenge || !ChallengesGUI::activeChallenge) return Object().Destroy();
    priceCost->SetText(ChallengesGUI::activeChallenge->GetAttemptPrice());
}

}  // namespace kelvarra
