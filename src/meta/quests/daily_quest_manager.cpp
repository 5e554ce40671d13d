/*
 * Draws daily quests, keeps them as rows in the local repository and tracks two reward positions,
 * one for the deep quests and one for the others. GetDailyQuestPair returns a slot's stored row
 * together with its quest, drawing and storing one the first time. NewDailyQuests and
 * ResetDailyQuests differ only in the test they hand to Replace, which redraws the rows that meet
 * it. A position decides through each quest's anchor what can be drawn, so LoadRewardProgress has
 * to run before the others.
 */
#include "meta/quests/daily_quest_manager.h"

#include <cmath>

#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/random.h"
#include "meta/rewards/clam_reward.h"

namespace kelvarra {
namespace {

constexpr float kPriceScale = 5;
constexpr float kPriceExponent = 1.5f;

// The same slot number can occur once among the deep quests and once among the others, so both
// fields are needed to find a row.
Condition<DailyQuestProgress> SlotOf(int questSlot, bool isDeep) {
    return Where(&DailyQuestProgress::questSlot) == questSlot && Where(&DailyQuestProgress::isDeep) == isDeep;
}

}  // namespace

KV_REGISTER(DailyQuest, Asset);
KV_REGISTER(DailyQuestManager, Component);

void DailyQuest::Describe(Schema<DailyQuest>& type) {
    type.Field("dailyQuestName", &DailyQuest::dailyQuestName).Required();
    type.Field("questKey", &DailyQuest::questKey).Required();
    type.Field("untilComplete", &DailyQuest::untilComplete).AtLeast(1);
    type.Field("icon", &DailyQuest::icon).Required();
    type.Field("type", &DailyQuest::type);
    type.Field("collectType", &DailyQuest::collectType);
    type.Field("reward", &DailyQuest::reward).Required();
    type.Field("reward2", &DailyQuest::reward2);
    type.Field("anchor", &DailyQuest::anchor).AtLeast(1);
    type.Field("isDeepQuest", &DailyQuest::isDeepQuest);
}

void DailyQuestManager::Describe(Schema<DailyQuestManager>& type) {
    type.Field("dailyQuests", &DailyQuestManager::dailyQuests);
    type.Field("deepQuests", &DailyQuestManager::deepQuests);
    type.Field("resetSFX", &DailyQuestManager::resetSFX);
}

void DailyQuestManager::LoadRewardProgress() {
    kelvarraRewardProgress = GameSettings::KelvarraRewardProgress;
    deepRewardProgress = GameSettings::DeepRewardProgress;
}

void DailyQuestManager::AdvanceRewardProgress(bool isDeep) {
    // Counts on from the value in memory and then overwrites the setting; without a load
    // beforehand the saved position would be lost.
    int& position = RewardProgress(isDeep);
    ++position;
    (isDeep ? GameSettings::DeepRewardProgress : GameSettings::KelvarraRewardProgress) = position;
}

float DailyQuestManager::GetLevelShellRequirement(int level) {
    // Level 1 asks for 5, level 4 for 5 * 8 = 40. The level must not be negative, since pow has no
    // real result for that with a fractional exponent.
    return kPriceScale * std::pow(static_cast<float>(level), kPriceExponent);
}

int DailyQuestManager::ShellPrice(int level) {
    // The default rounding of the floating-point environment takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(GetLevelShellRequirement(level)));
}

// Null when no quest of the chosen list has the key, as for a stored row whose quest has since
// left the list. Callers have to expect it.
Ref<DailyQuest> DailyQuestManager::FindQuest(const std::string& questKey, bool isDeep) const {
    for (const Ref<DailyQuest>& quest : isDeep ? deepQuests : dailyQuests)
        if (quest && quest->questKey == questKey) return quest;
    return nullptr;
}

DailyQuestProgressPair DailyQuestManager::GetDailyQuestPair(int questSlot, QuestType type, bool isDeep) {
    LocalRepository& repository = LocalRepository::Instance();
    // `type` matters only when the slot is still empty; a stored row is returned whatever its
    // kind.
    std::optional<DailyQuestProgress> row = repository.First(SlotOf(questSlot, isDeep));
    if (!row) {
        row = GetNewQuest(questSlot, "", type, isDeep);
        if (!row) {
            Log::Error("No daily quest of that kind to draw for slot {}", questSlot);
            // Nothing is stored in this case, so the next call tries the draw again.
            return {nullptr, {}, questSlot};
        }
        repository.Insert(*row);
    }
    return {FindQuest(row->questKey, isDeep), *row, questSlot};
}

std::optional<DailyQuestProgress> DailyQuestManager::GetNewQuest(int questSlot, const std::string& questKey,
                                                                 QuestType type, bool isDeep) const {
    const int position = isDeep ? deepRewardProgress : kelvarraRewardProgress;
    std::vector<Ref<DailyQuest>> eligible;
    for (const Ref<DailyQuest>& quest : isDeep ? deepQuests : dailyQuests) {
        // At position 3 quests with anchors 1 to 3 qualify. Anchors start at 1, so at position 0
        // nothing does. `questKey` names a quest to leave out.
        if (quest && quest->type == type && quest->questKey != questKey && quest->anchor <= position)
            eligible.push_back(quest);
    }
    if (eligible.empty()) return std::nullopt;
    DailyQuestProgress row;
    row.questSlot = questSlot;
    row.isDeep = isDeep;
    row.questKey = Random::Game().Pick(eligible)->questKey;
    row.isActive = true;
    return row;
}

void DailyQuestManager::NewDailyQuests(bool isDeep) {
    Replace(isDeep, [](const DailyQuestProgress& row) { return row.isClaimed; });
}

void DailyQuestManager::ResetDailyQuests(bool isDeep) {
    // Keeps only rows both completed and claimed. A completed quest whose reward is unclaimed is
    // redrawn as well.
    Replace(isDeep, [](const DailyQuestProgress& row) { return !(row.isClaimed && row.isCompleted); });
}

// `needsNew` is a plain function pointer, so the lambdas passed in cannot capture anything.
void DailyQuestManager::Replace(bool isDeep, bool (*needsNew)(const DailyQuestProgress&)) {
    LocalRepository& repository = LocalRepository::Instance();
    std::vector<DailyQuestProgress> replaced;
    for (const DailyQuestProgress& old : repository.SearchFor(Where(&DailyQuestProgress::isDeep) == isDeep)) {
        if (!needsNew(old)) continue;
        // A slot keeps its kind, so that the boss card does not turn into a second eating card.
        const Ref<DailyQuest> current = FindQuest(old.questKey, isDeep);
        std::optional<DailyQuestProgress> row =
            GetNewQuest(old.questSlot, "", current ? current->type : QuestType::Eat, isDeep);
        // With nothing to draw the old row stays, and listeners do not get it in their list.
        if (!row) continue;
        // The new row takes over the old one's identity, so that the update overwrites it instead
        // of addressing another row.
        row->id = old.id;
        row->SetKey(old.GetKey());
        replaced.push_back(*row);
    }
    // Stored before the event is raised, so a listener that reads the repository finds the new
    // rows. Sound and event come even when the list is empty.
    repository.UpdateAll(replaced);
    SoundManager::PlayRandomSfx(resetSFX);
    OnResetAll.Raise(replaced);
}

}  // namespace kelvarra
