/*
 * Reads pieces of the running game as text, by name, and compares such texts. ReadProbe tries the
 * fixed names first, then splits a name at its first dot and hands the rest to the reader of that
 * family. The readers look at the game anew on each call, so two reads of one probe may differ. An
 * unknown probe throws a UsageError, while a thing that the game does not have at the moment often
 * reads as "none". Compare takes both sides as numbers if it can, and as plain text otherwise.
 */
#include "playtest/probes.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <unistd.h>

#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "creatures/bosses/limbed_boss.h"
#include "creatures/bosses/ombrisk.h"
#include "creatures/bosses/rizuriv.h"
#include "creatures/bosses/rizuriv_life.h"
#include "creatures/life/creature_life.h"
#include "engine/audio/audio_source.h"
#include "engine/command_line.h"
#include "engine/data/enum_names.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_element.h"
#include "levels/endless/infinity_manager.h"
#include "levels/level_manager.h"
#include "levels/quests/quest.h"
#include "meta/characters/character_manager.h"
#include "platform/device.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/script.h"

namespace kelvarra {
namespace {

// Not a number, so against a number it is neither less, equal nor greater: without a fish, `life >
// 0` and `life < 1` both fail, and only `!=` holds.
const std::string kNone = "none";

// Booleans come out as `true` and `false`, so that is what a comparison has to expect.
std::string Text(const auto& value) {
    return fmt::format("{}", value);
}

// Gives back a function rather than a text: the table of probes is built at start-up, and the fish
// is looked up at each read.
std::function<std::string()> OfFish(auto measure) {
    return [=] { return Player::currentPlayer ? Text(measure(*Player::currentPlayer)) : kNone; };
}

/// Of the active character's stored row.
std::function<std::string()> OfRow(auto field) {
    // The row, too, is fetched at each read. `field` is a pointer to a member, so one helper
    // serves several columns.
    return [=] {
        const CharacterRow row = CharacterManager::Instance().GetActiveCharacter().GetCharacterProgress();
        return row ? Text((*row).*field) : kNone;
    };
}

std::string Currency(const std::string& name) {
    const auto type = ParseEnum<CurrencyType>(name);
    // A misspelled currency throws, since "none" would look like an answer.
    if (!type) throw UsageError("unknown currency " + name);
    return Text(CurrencyManager::GetCurrency(*type));
}

/// What the process holds in memory, in whole megabytes.
std::string ResidentMegabytes() {
    // The first two numbers are the total and the resident size, counted in pages. If the file
    // cannot be read, both stay 0 and the probe gives 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    // For example, 51200 pages of 4096 bytes make 200. The division drops any part of a megabyte.
    return Text(resident * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

std::string SceneName() {
    const Ref<LevelManager> manager = LevelManager::Instance;
    // The scene's own name serves where there is no level manager or the manager has no level.
    return manager && manager->level ? manager->LevelKey() : Scenes::CurrentName();
}

std::string IsElementVisible(const std::string& name) {
    const auto isIt = [&](const Ref<UiElement>& element) { return element->ElementName() == name; };
    return Text(std::ranges::any_of(UiElement::Visible(), isIt));
}

// A name that nothing bears gives 0, not "none", so the answer can be compared as a number.
std::string CountActive(const std::string& name) {
    return Text(std::ranges::count_if(ObjectsCalled(name), [](const auto& object) { return object->IsActive(); }));
}

/// Of several objects of that name, the first that is active, or else the first.
SceneObject& FirstCalled(const std::string& name) {
    const auto objects = ObjectsCalled(name);
    // Throws where other readers answer "none", so probes such as `on` and `scaleX` can be read
    // only while the object exists.
    if (objects.empty()) throw PlaytestFailure(fmt::format("there is no {}", name));
    const auto active = std::ranges::find_if(objects, [](const auto& object) { return object->IsActive(); });
    return **(active == objects.end() ? objects.begin() : active);
}

/// Whether the music that plays is that clip: `music.music/boss`.
std::string IsMusicPlaying(const std::string& name) {
    const AudioSource& music = *SoundManager::Instance().musicSource;
    return Text(music.IsPlaying() && music.clip == Clip(name));
}

/// Of the scene's scripted boss: `started`, `defeated`, `x`, `y`, where its middle is on the screen as shares of it
/// from the lower left (`screenX`, `screenY`), and for a boss that counts its own life, `life` and `phase`.
std::string BossState(const std::string& field) {
    const Ref<Boss> boss = World::FindFirst<Boss>();
    if (!boss) return kNone;
    if (field == "started") return Text(boss->encounterStarted);
    if (field == "defeated") return Text(boss->IsDefeated());
    if (field == "x") return Text(boss->Position().x);
    if (field == "y") return Text(boss->Position().y);
    if (field == "screenX") return Text(Camera::Main()->WorldToViewport(boss->Position()).x);
    if (field == "screenY") return Text(Camera::Main()->WorldToViewport(boss->Position()).y);
    const Ref<PhasedBoss> phased = boss.As<PhasedBoss>();
    // Phases count from 0 in the game and from 1 in the probe, so the first one reads as 1. A boss
    // without phases gives "none".
    if (field == "phase") return phased ? Text(static_cast<int>(phased->currentPhase) + 1) : kNone;
    // The other known fields have returned above, so whatever is not `life` here is a mistake in
    // the probe. With no boss in the scene, "none" has already been given.
    if (field != "life") throw UsageError("unknown boss probe " + field);
    // Each kind of boss keeps its life in a different place, so each has to be asked in its own
    // way. A boss of any other kind gives "none".
    if (const Ref<LimbedBoss> limbed = boss.As<LimbedBoss>()) return Text(limbed->totalLife);
    if (const Ref<Ombrisk> clam = boss.As<Ombrisk>()) return Text(clam->life->Life());
    if (const Ref<Rizuriv> leviathan = boss.As<Rizuriv>()) return Text(leviathan->life->Life());
    return kNone;
}

/// Whether the level's quest of that number is completed: `quest.3`.
std::string IsQuestCompleted(const std::string& number) {
    for (const Ref<Quest>& quest : World::Scene().FindAllInChildren<Quest>()) {
        // Compared as text, so `quest.3` finds number 3 but `quest.03` finds nothing. The first
        // quest with that number decides.
        if (std::to_string(quest->questNumber) == number) return Text(quest->IsCompleted());
    }
    return kNone;
}

/// How far the level's quest of that number has come: `progress.1`.
std::string QuestProgress(const std::string& number) {
    for (const Ref<Quest>& quest : World::Scene().FindAllInChildren<Quest>()) {
        if (std::to_string(quest->questNumber) == number) return Text(quest->Progress());
    }
    // Here "none" means that no quest has the number, not that nothing has been achieved yet.
    return kNone;
}

/// Of several labels of that name, one that is active.
std::string LabelText(const std::string& name) {
    std::string text = kNone;
    for (const auto& object : ObjectsCalled(name)) {
        const Ref<Label> label = object->FindInChildren<Label>();
        const Ref<WorldText> sign = object->Find<WorldText>();
        // An object without any text is passed over even when it is active, so it cannot end the
        // search below.
        if (!label && !sign) continue;
        // Each text replaces the one before until an active object ends the loop. If none is
        // active, the last text found is the answer.
        text = label ? label->Text() : sign->text;
        if (object->IsActive()) break;
    }
    return text;
}

// The entries are functions, so the table can be built before the game has started. `hash` puts an
// `h` before its digits, which makes Compare treat it as text even when the digits alone would
// pass for a number.
const std::map<std::string, std::function<std::string()>> kProbes{
    {"scene", SceneName},
    {"state", [] { return Text(EnumName(GameManager::GetGameState())); }},
    {"view", [] { return Text(EnumName(GameManager::GetViewState())); }},
    {"score", [] { return Text(Player::score); }},
    {"life", OfFish([](const Player& fish) { return fish.life->Life(); })},
    {"sizeLevel", OfFish([](const Player& fish) { return fish.sizeLevel; })},
    {"mass", OfFish([](const Player& fish) { return fish.Mass(); })},
    {"x", OfFish([](const Player& fish) { return fish.Position().x; })},
    {"y", OfFish([](const Player& fish) { return fish.Position().y; })},
    {"screenX", OfFish([](const Player& fish) { return Camera::Main()->WorldToViewport(fish.Position()).x; })},
    {"screenY", OfFish([](const Player& fish) { return Camera::Main()->WorldToViewport(fish.Position()).y; })},
    {"fish", OfFish([](const Player& fish) { return fish.character->key; })},
    {"level", OfRow(&CharacterProgress::level)},
    {"experience", OfRow(&CharacterProgress::experience)},
    {"passives", OfRow(&CharacterProgress::passives)},
    {"secondary", OfRow(&CharacterProgress::secondary_count)},
    {"frenzy", OfFish([](const Player& fish) { return fish.hasFrenzy; })},
    {"quests",
     [] { return LevelManager::Instance ? Text(LevelManager::Instance->GetNumberOfStarsCompleted()) : kNone; }},
    {"time", [] { return Text(Time::SinceSceneLoad()); }},
    {"timeScale", [] { return Text(Time::Scale()); }},
    {"objects", [] { return Text(World::ObjectCount()); }},
    {"endlessLevel", [] { return InfinityManager::Instance ? Text(InfinityManager::Instance->levelIndex) : kNone; }},
    {"bossesDefeated",
     [] { return InfinityManager::Instance ? Text(InfinityManager::Instance->bossDefeatedCounter) : kNone; }},
    {"memory", ResidentMegabytes},
    {"zoom", [] { return Camera::Main() ? Text(Camera::Main()->viewScale) : kNone; }},
    {"hash", [] { return fmt::format("h{:016x}", Physics::StateHash()); }},
    {"fps", [] { return Text(Engine::TargetFrameRate()); }},
    {"musicVolume", [] { return Text(SoundManager::Instance().musicSource->volume); }},
    {"sfxVolume", [] { return Text(SoundManager::Instance().sfxSource->volume); }},
};

/// `daily.2` or `daily.deep2`: the stored quest of that slot, as "key progress", with "done" or "claimed" after it.
std::string DailyQuest(const std::string& name) {
    // `deep2` loses its first four letters and leaves slot 2 of the deep quests; `2` is used
    // whole.
    const bool isDeep = name.starts_with("deep");
    int slot = 0;
    const std::string number = name.substr(isDeep ? 4 : 0);
    // A text that does not begin with a number leaves the slot at 0.
    std::from_chars(number.data(), number.data() + number.size(), slot);
    // Slot and kind must both match, as `daily.2` and `daily.deep2` name different rows.
    const auto row = LocalRepository::Instance().First(Where(&DailyQuestProgress::questSlot) == slot &&
                                                       Where(&DailyQuestProgress::isDeep) == isDeep);
    if (!row) return kNone;
    // Claimed is asked first, so a quest that is both completed and claimed reads as "KEY 5
    // claimed". The key and the space make the answer a text, not a number, for Compare.
    return fmt::format("{} {}{}", row->questKey, row->progress,
                       row->isClaimed     ? " claimed"
                       : row->isCompleted ? " done"
                                          : "");
}

/// `achievement.KEY`: the stored progress of that achievement, "none" before it has any.
std::string AchievementOf(const std::string& key) {
    const auto row = LocalRepository::Instance().GetByKey<AchievementProgress>(key);
    return row ? Text(row->progress) : kNone;
}

/// Those written `family.NAME`.
const std::map<std::string, std::function<std::string(const std::string&)>> kFamilies{
    {"currency", Currency},
    {"pref", [](const std::string& key) { return Device::Get().preferences->GetText(key, kNone); }},
    {"visible", IsElementVisible},
    {"daily", DailyQuest},
    {"achievement", AchievementOf},
    {"text", LabelText},
    {"active", CountActive},
    {"on", [](const std::string& name) { return Text(FirstCalled(name).Get<Toggle>().IsOn()); }},
    {"scaleX", [](const std::string& name) { return Text(FirstCalled(name).LocalScale().x); }},
    {"mirrored", [](const std::string& name) { return Text(FirstCalled(name).Matrix().IsMirrored()); }},
    {"boss", BossState},
    {"music", IsMusicPlaying},
    {"quest", IsQuestCompleted},
    {"progress", QuestProgress},
    {"tappable", [](const std::string& name) { return Text(Hands::CanTap(name)); }},
};

// The whole text must be a number: `12` and `1.5e3` count, while `12 done`, `+5` and an empty text
// do not.
std::optional<double> AsNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string ReadProbe(const std::string& probe) {
    if (kProbes.contains(probe)) return kProbes.at(probe)();
    // Only the first dot splits, so the name behind it may have dots of its own: `active.a.b` asks
    // `active` for `a.b`.
    const size_t dot = probe.find('.');
    const auto family = kFamilies.find(probe.substr(0, dot));
    // Without a dot, the whole text was looked up and may even be the name of a family. The test
    // for npos has to reject it, because `dot + 1` would wrap round to 0 and pass the family's
    // name on as the argument.
    if (dot == probe.npos || family == kFamilies.end()) throw UsageError("unknown probe " + probe);
    return family->second(probe.substr(dot + 1));
}

bool Compare(const std::string& found, const std::string& op, const std::string& expected) {
    const auto a = AsNumber(found);
    const auto b = AsNumber(expected);
    // As numbers, 10 is above 9 and 5.0 equals 5, which plain text would not give. Texts have no
    // order here: if they are the same, `==`, `<=` and `>=` hold; if they differ, only `!=` does.
    const std::partial_ordering order = a && b              ? *a <=> *b
                                        : found == expected ? std::partial_ordering::equivalent
                                                            : std::partial_ordering::unordered;
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    throw UsageError("expected one of == != < <= > >=, found " + op);
}

}  // namespace kelvarra
