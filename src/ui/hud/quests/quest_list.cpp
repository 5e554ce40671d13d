/*
 * Fills the list of quests: which panel is visible, what each line says, and the heading with its
 * timer. The panel decides once at its start and again whenever a challenge reports that it has
 * loaded. Each quest line rebuilds itself on being enabled and then listens only for the
 * completion of its quest. The timer changes only when UpdateTime is called.
 */
#include "ui/hud/quests/quest_list.h"

#include <typeinfo>

#include <fmt/format.h>

#include "core/levels/level.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "levels/quests/quest.h"
#include "meta/challenges/challenges_gui.h"
#include "ui/hud/hud_colors.h"

namespace kelvarra {

KV_REGISTER(QuestPanelGUI, Component);
KV_REGISTER(QuestGUI, Component);
KV_REGISTER(QuestHeaderGUI, Component);

void QuestPanelGUI::Describe(Schema<QuestPanelGUI>& type) {
    type.Field("dailyQuestPanel", &QuestPanelGUI::dailyQuestPanel).Required();
    type.Field("starQuestPanel", &QuestPanelGUI::starQuestPanel).Required();
}

void QuestPanelGUI::OnWake() {
    ChallengesGUI::OnChallengeLoaded.Subscribe(this, &QuestPanelGUI::Init);
}

// The challenge display may have loaded before this panel came to life, or may do so later.
void QuestPanelGUI::OnStart() {
    // A challenge counts only if it has loaded, exists and is not yet completed; otherwise one of
    // the quest panels is shown.
    Init(ChallengesGUI::challengeLoaded && ChallengesGUI::hasChallenge && !ChallengesGUI::isCompleted);
}

void QuestPanelGUI::Init(bool hasChallenge) {
    const bool endless = LevelManager::Instance->isInfinityLevel;
    // At most one panel is active: with a challenge neither, without one the daily panel on an
    // endless level and the star panel elsewhere.
    dailyQuestPanel->SetActive(!hasChallenge && endless);
    starQuestPanel->SetActive(!hasChallenge && !endless);
}

void QuestGUI::Describe(Schema<QuestGUI>& type) {
    type.Field("starUI", &QuestGUI::starUI).Required();
    type.Field("todoUI", &QuestGUI::todoUI).Required();
    type.Field("questName", &QuestGUI::questName).Required();
    type.Field("questNumber", &QuestGUI::questNumber).Between(1, 3);
}

void QuestGUI::OnEnable() {
    const Ref<Quest> quest = LevelManager::Instance->GetQuest(questNumber);
    if (!quest) return Object().SetActive(false);
    questName->SetTerm(quest->questName);
    // A completed quest needs no subscription, as its line has nothing left to wait for.
    if (quest->IsCompleted()) return CompleteQuestUI(*quest);
    // A plain quest counts nothing, and only a binding completes it: its tally would read 0 until the end.
    const Quest& shown = *quest;
    // The typeid of a reference to a polymorphic object is its dynamic type, so a class derived
    // from Quest counts and Quest itself does not.
    const bool counts = typeid(shown) != typeid(Quest);
    todoUI->SetText(counts ? quest->QuestStatus() : "");
    // Tied to the enabled state because this method runs at every enabling; a lasting subscription
    // would be added again each time.
    Quest::OnQuestCompleted.SubscribeWhileEnabled(this, &QuestGUI::CompleteQuestUI);
}

void QuestGUI::CompleteQuestUI(Quest& completed) {
    if (completed.questNumber != questNumber) return;
    starUI->color = kHudYellow;
    todoUI->SetTerm("Completed!");
}

void QuestHeaderGUI::Describe(Schema<QuestHeaderGUI>& type) {
    type.Field("headerText", &QuestHeaderGUI::headerText).Required();
    type.Field("timerText", &QuestHeaderGUI::timerText).Required();
    type.Operation("UpdateTime", &QuestHeaderGUI::UpdateTime);
}

void QuestHeaderGUI::OnStart() {
    const Ref<Level> level = LevelManager::Instance->level;
    // Without a level, or with a label that holds no text, the heading is left as it is.
    if (!level || headerText->Text().empty()) return Log::Debug("Quest Header is null");
    headerText->SetTerm(level->levelKey);
}

void QuestHeaderGUI::UpdateTime(float time) {
    // The value is written without rounding, so 12.25 appears as 12.25.
    timerText->SetText(fmt::format("{}", time));
}

}  // namespace kelvarra
