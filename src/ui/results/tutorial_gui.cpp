/*
 * Leads a new player through three steps, driven by events of the character. `OnStart` locks the
 * card and waits for the level-up. `StartConversation` then either gives up and unlocks it, or
 * starts `Intro`, which offers the level panel. Buying the point brings the offer of the spin
 * button, and spending it brings `Outro` with the way on. Each of these two events stops the
 * routine of the step before, so only one step talks at a time.
 */
#include "ui/results/tutorial_gui.h"

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "levels/goals/goal.h"
#include "meta/characters/card/character_card_frontside_gui.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_upgrades.h"
#include "ui/navigation/button_controller.h"

namespace kelvarra {

KV_REGISTER(TutorialGUI, Component);

namespace {

constexpr float kReadingSeconds = 3;
constexpr float kTypingSeconds = 0.8f;
constexpr float kPopSeconds = 0.3f;

// A character without a stored row does not count as new, and the row is tested first because the
// later conditions read from it.
bool IsNewPlayer() {
    const CharacterRow row = CharacterManager::Instance().GetActiveCharacter().GetCharacterProgress();
    return row && !GameSettings::HasShownTutorial() && row->level <= 1 && row->secondary_count == 0;
}

}  // namespace

void TutorialGUI::Describe(Schema<TutorialGUI>& type) {
    type.Field("conversations", &TutorialGUI::conversations);
    type.Field("pointers", &TutorialGUI::pointers);
    type.Field("actionInterval", &TutorialGUI::actionInterval).AtLeast(0);
    type.Field("conversationText", &TutorialGUI::conversationText).Required();
    type.Field("characterTransform", &TutorialGUI::characterTransform).Required();
    type.Field("conversationBox", &TutorialGUI::conversationBox).Required();
    type.Field("removeTransforms", &TutorialGUI::removeTransforms);
    type.Field("disableObjects", &TutorialGUI::disableObjects);
    type.Field("trackCanvas", &TutorialGUI::trackCanvas);
    type.Field("levelPanel", &TutorialGUI::levelPanel).Required();
    type.Field("spinButton", &TutorialGUI::spinButton).Required();
    type.Field("continueButton", &TutorialGUI::continueButton).Required();
    type.Field("characterTurnCardButton", &TutorialGUI::characterTurnCardButton).Required();
    type.Field("frontsideGUI", &TutorialGUI::frontsideGUI).Required();
    type.Field("introSFX", &TutorialGUI::introSFX);
    type.Field("cheerSFX", &TutorialGUI::cheerSFX);
    type.Field("noteSFX", &TutorialGUI::noteSFX);
    type.Field("outroSFX", &TutorialGUI::outroSFX);
    type.Field("popSFX", &TutorialGUI::popSFX);
    type.Operation("Leave", &TutorialGUI::Leave);
}

void TutorialGUI::Validate() const {
    // `Say` and `Offer` index both lists by step without a check of their own.
    Expect(conversations.size() == kSteps && pointers.size() == kSteps, "a text and a pointer for each of three steps");
}

void TutorialGUI::OnStart() {
    // This comes before the test for a new player, because the stage has to be out of sight for
    // everybody, including those who never get the lesson.
    characterTransform->SetLocalScale(0);
    conversationBox->SetLocalScale(0);
    HidePointers();
    if (!IsNewPlayer()) return;

    // The lock holds from the start of the screen, so the player cannot turn the card before the
    // level-up has been shown.
    SetCardLocked(true);
    frontsideGUI->OnCharacterLevelUp.Subscribe(this, &TutorialGUI::StartConversation);
    Goal::OnGoalCompleted.Subscribe(this, &TutorialGUI::HideTrackCanvas);
}

void TutorialGUI::HideTrackCanvas() {
    if (trackCanvas) trackCanvas->SetActive(false);
}

void TutorialGUI::SetCardLocked(bool locked) {
    characterTurnCardButton->interactable = !locked;
    for (const Ref<SceneObject>& object : disableObjects) object->SetActive(!locked);
}

void TutorialGUI::StartConversation() {
    // Only the first level-up decides. A second one during the lesson would otherwise start it
    // over.
    frontsideGUI->OnCharacterLevelUp.Unsubscribe(this);
    // He leaves no other way out, so the purchase must be possible.
    const Character& character = *frontsideGUI->cardGUI->GetCharacter();
    if (!character.IsLevelUp() || !CurrencyManager::ValidateAdapts(CharacterUpgrades::PassivePrice(character), false)) {
        return SetCardLocked(false);
    }
    // The subscriptions wait until the lesson is certain, so points bought or spent without it do
    // not set off its steps.
    Character::OnPassiveAdded.Subscribe(this, &TutorialGUI::OnPassiveAdded);
    Character::OnPassiveStatUpdated.Subscribe(this, &TutorialGUI::OnPassiveStatUpdated);
    // Set as the lesson begins, not as it ends, so one that is broken off counts as shown too.
    GameSettings::ShownTutorial = true;
    UiElement::Show("Tutorial Panel", "Player GUI");
    // The panel goes away here so that `Offer` can pop it in once the text has been read.
    levelPanel->SetActive(false);
    StartRoutine(Intro());
}

// The objects shrink one after another, and an inactive one costs no time: two active ones at an
// interval of 0.3 take 0.6 seconds before the character appears.
Routine TutorialGUI::Intro() {
    for (const Ref<SceneObject>& object : removeTransforms) {
        if (object->IsActive()) co_await Tween::Scale(object, 0, actionInterval).Eased(Ease::InBack);
    }
    SoundManager::PlayRandomSfx(introSFX);
    co_await Tween::Scale(characterTransform, 1, actionInterval).Eased(Ease::OutBack);
    // This tween is not awaited, so the text starts typing while the box is still growing.
    Tween::Scale(conversationBox, 1, actionInterval).Eased(Ease::OutBack);
    Say(kBuy);
    co_await Helper::GetRealWait(kReadingSeconds);

    SoundManager::PlayRandomSfx(noteSFX);
    co_await Offer(kBuy, levelPanel);
}

void TutorialGUI::OnPassiveAdded() {
    // The player may act while an earlier routine is still waiting. Left running, it could go on
    // to show a control or a pointer of the step that is already over.
    StopAllRoutines();
    SoundManager::PlayRandomSfx(cheerSFX);
    levelPanel->SetActive(false);
    Say(kSpend);
    StartRoutine(Offer(kSpend, spinButton));
}

void TutorialGUI::OnPassiveStatUpdated() {
    StopAllRoutines();
    StartRoutine(Outro());
}

Routine TutorialGUI::Outro() {
    SoundManager::PlayRandomSfx(outroSFX);
    Say(kLeave);
    // The button that leads on is held back until there has been time to read the last text.
    co_await Helper::GetRealWait(kReadingSeconds);
    co_await Offer(kLeave, continueButton);
}

void TutorialGUI::Leave() {
    GameManager::GetGameState() == GameState::GameOver ? ButtonController::Retry() : ButtonController::Continue();
}

void TutorialGUI::Say(Step step) {
    HidePointers();
    conversationText->SetTerm(conversations[step]);
    conversationText->TypeIn(kTypingSeconds);
}

// The control is passed by value because the routine goes on using it after the caller has moved
// on.
Routine TutorialGUI::Offer(Step step, Ref<SceneObject> control) {
    SoundManager::PlayRandomSfx(popSFX);
    control->SetActive(true);
    // The control is shrunk before the routine first waits, so it does not appear at full size
    // ahead of the pop.
    control->SetLocalScale(0);
    co_await Tween::Scale(control, 1, kPopSeconds).Eased(Ease::OutBack);
    pointers[step]->SetActive(true);
    // The position is taken when the control has finished popping in, so the pointer goes where
    // the control stands at that moment.
    pointers[step]->SetPosition(control->Position());
    Tween::PunchScale(pointers[step], 0.2f, 0.2f, 5);
}

void TutorialGUI::HidePointers() {
    for (const Ref<SceneObject>& pointer : pointers) pointer->SetActive(false);
}

}  // namespace kelvarra
