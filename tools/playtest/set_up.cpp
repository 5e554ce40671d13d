/*
 * Arranges the state of the game for a script by calling its managers and scene objects directly.
 * Each command reads its words by position, with the command's own name already taken off.
 * UsageError stands for a wrong script, PlaytestFailure for a game that is not in the state a
 * command needs. Commands that choose a character or a scene first wait for the boot scene to end,
 * while SetPreference has to run before the game boots.
 */
#include "playtest/set_up.h"

#include <csignal>
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "core/flow/boot.h"
#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/creature_life.h"
#include "engine/command_line.h"
#include "engine/data/enum_names.h"
#include "engine/data/reader.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_element.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_upgrades.h"
#include "platform/storage/json.h"
#include "player/player.h"
#include "playtest/catalogue.h"
#include "playtest/game_run.h"
#include "ui/widgets/loading_panel.h"

namespace kelvarra {
namespace {

// The limit given to RunUntil for each wait on a scene or its loading panel.
constexpr float kLongestLoad = 10;

/// Prefers one that is active.
SceneObject& TheObjectCalled(const std::string& name) {
    const auto all = ObjectsCalled(name);
    if (all.empty()) throw PlaytestFailure("expected an object called \"" + name + "\", found none");
    const auto active = std::ranges::find_if(all, [](const auto& object) { return object->IsActive(); });
    return active == all.end() ? *all.front() : **active;
}

Player& TheFish() {
    if (!Player::currentPlayer) throw PlaytestFailure("expected a fish under control, found none");
    return *Player::currentPlayer;
}

// Reads the second and third word, so a command that uses it takes a name first and then x and y.
Vec2 PlaceIn(const Words& arguments) {
    return {ParseArgument<float>(arguments[1]), ParseArgument<float>(arguments[2])};
}

/// The boot scene would otherwise load its own choice over the script's.
void LeaveBootScene(GameRun& game) {
    const SceneRef boot{kBootScene};
    // Both conditions are needed: the current scene may have changed while a load is still under
    // way, and that load could replace what the command sets up.
    if (!game.RunUntil([&] { return Scenes::Current() != boot && !Scenes::IsLoading(); }, kLongestLoad)) {
        throw PlaytestFailure("expected the game to leave its boot scene");
    }
}

// Fills the primary and secondary slots as far as they go, then deals the remaining points in
// rounds. With 6 points left and no stat at its limit, Life and Attack get 2 each, Speed and Size
// 1 each.
void SpendEvenly(const Character& character) {
    for (const StatType slot : {StatType::Primary, StatType::Secondary}) {
        while (CharacterUpgrades::CanSpendPoint(character, slot)) character.AddPassiveStat(slot);
    }
    // The exchange clears `spent` as each round begins, so the loop ends after the first round in
    // which no stat could take a point.
    for (bool spent = true; std::exchange(spent, false);) {
        for (const StatType stat : {StatType::Life, StatType::Attack, StatType::Speed, StatType::Size}) {
            if (!CharacterUpgrades::CanSpendPoint(character, stat)) continue;
            character.AddPassiveStat(stat);
            spent = true;
        }
    }
}

/// Puts a text in the place of the first whole number in the file.
void MistypeJson(const std::filesystem::path& file) {
    Json json = Json::parse(std::ifstream(file));
    const std::function<bool(Json&)> mistype = [&](Json& value) {
        // The replaced number is now a text and passes the next test too, which returns true and
        // stops the search at every level above. Without that, all the whole numbers would be
        // replaced.
        if (value.is_number_integer()) value = "mistyped";
        if (value.is_string()) return value == "mistyped";
        return std::ranges::any_of(value, mistype);
    };
    if (!mistype(json)) throw PlaytestFailure("expected a whole number in " + file.string());
    std::ofstream(file) << ToText(json);
}

/// Puts a text in the place of the first whole number of the first table that has one, outside its key.
void MistypeDatabase(const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    // Lists each table's first key column beside each of its columns outside the key. The key
    // picks out a row in the update below, and so a table without one is passed over.
    SQLite::Statement columns(database,
                              "select t.name, k.name, c.name from sqlite_master t, pragma_table_info(t.name) k, "
                              "pragma_table_info(t.name) c where t.type = 'table' and k.pk = 1 and c.pk = 0");
    while (columns.executeStep()) {
        const std::string table = columns.getColumn(0), key = columns.getColumn(1), column = columns.getColumn(2);
        // SQLite tells the type of each stored value, not just of the column. Where a column holds
        // no integer, the inner select gives null, which equals no key; nothing changes and the
        // next column gets its turn.
        const int changed = database.exec(
            fmt::format("update \"{0}\" set \"{2}\" = 'mistyped' where \"{1}\" = "
                        "(select \"{1}\" from \"{0}\" where typeof(\"{2}\") = 'integer' order by \"{1}\" limit 1)",
                        table, key, column));
        if (changed > 0) return;
    }
    throw PlaytestFailure("expected a whole number in " + file.string());
}

}  // namespace

void SetPreference(GameRun& game, const Words& arguments) {
    if (game.HasBooted()) throw UsageError("set must come before every other command");
    game.Prepare();
    Preferences& preferences = *Device::Get().preferences;
    try {
        // Tried as a number first, since the two kinds are stored by different calls: `12` is kept
        // as an int, `abc` falls through to the text.
        preferences.SetInt(arguments[0], ParseArgument<int>(arguments[1]));
    } catch (const UsageError& notANumber) {
        preferences.SetText(arguments[0], arguments[1]);
    }
    preferences.Save();
}

void OwnCharacter(GameRun& game, const Words& arguments) {
    CharacterManager& manager = CharacterManager::Instance();
    const CharacterProgressPair* pair = manager.GetCharacterProgressPairByKey(arguments[0]);
    if (!pair) throw UsageError("unknown character " + arguments[0]);
    Character& character = *pair->character;
    // Parsed before the boot scene is left, so a malformed number is reported before any character
    // has been claimed.
    const int points = ParseArgument<int>(arguments[1]);
    // A first start claims and activates the starter, which would undo this.
    LeaveBootScene(game);
    if (!character.IsClaimed()) manager.ClaimCharacter(character, false);
    manager.ActivateCharacter(character);

    const CharacterRow row = character.GetCharacterProgress();
    // Progress is only ever raised here. For a character of level 3 and 5 points, the experience
    // is set to that of level 5 before the level follows, which keeps the two in step.
    if (row->level < points) {
        row->experience = CharacterManager::CalculateLevelExperience(points);
        character.LevelUpCharacter(row, points);
    }
    // Adds only the difference: with 3 passives and 5 points, 2 more. The row is read after the
    // level-up, so passives which that may have granted are not given twice.
    if (row->passives < points) character.IncreasePassives(row, points - row->passives);
    SpendEvenly(character);
}

void Befriend(GameRun& game, const Words& arguments) {
    CharacterManager& manager = CharacterManager::Instance();
    const CharacterProgressPair* pair = manager.GetCharacterProgressPairByKey(arguments[0]);
    if (!pair) throw UsageError("unknown character " + arguments[0]);
    const int level = ParseArgument<int>(arguments[1]);
    if (level < 1 || level > GameSettings::MaxFriendLevel) throw UsageError("a friendship is of level 1 to 3");
    LeaveBootScene(game);
    // Asked for only after the boot scene, because a first start activates the starter and would
    // change the answer.
    Character& fish = manager.GetActiveCharacter();
    Character& buddy = *pair->character;
    if (&buddy == &fish) throw UsageError("a fish cannot befriend itself");
    if (!buddy.IsClaimed()) manager.ClaimCharacter(buddy, false);
    FriendProgress friendship = fish.ClaimOrUpgradeFriend(buddy);
    while (friendship.level < level) friendship = fish.ClaimOrUpgradeFriend(buddy);
    fish.ActivateFriend(friendship, buddy);
}

void OpenLevel(GameRun& game, const Words& arguments) {
    const std::vector<ListedLevel> levels = ListLevels();
    const auto level = std::ranges::find(levels, arguments[0], &ListedLevel::key);
    // The home level is accepted by its key even when it is not in the list; its scene then comes
    // from the settings.
    if (level == levels.end() && arguments[0] != GameSettings::HomeLevel)
        throw UsageError("unknown level " + arguments[0]);
    LeaveBootScene(game);
    const SceneRef scene = level == levels.end() ? GameSettings::Instance().homeSceneReference : level->scene;
    GameManager::Instance().LoadScene(scene, arguments[0]);
    const auto hasStarted = [] { return !Scenes::IsLoading() && !LoadingPanel::Instance().element->IsVisible(); };
    if (!game.RunUntil(hasStarted, kLongestLoad)) throw PlaytestFailure("expected " + arguments[0] + " to start");
    // The level counts as started once the panel is no longer visible; this waits further until it
    // is gone. The result is ignored, so a panel that lingers does not fail the command.
    game.RunUntil([] { return LoadingPanel::Instance().element->IsGone(); }, kLongestLoad);
}

void SpoilSave(GameRun& game, const Words& arguments) {
    // The game must be down before the file is touched, or it could write its own state over the
    // damage.
    game.Quit();
    const DeviceOptions& device = game.Options().device;
    // Only the last part of the path is kept, so `cloud/a.json` becomes `a.json` within the cloud
    // folder.
    const std::filesystem::path name = std::filesystem::path(arguments[0]).filename();
    const bool isInCloud = arguments[0].starts_with("cloud/");
    const std::filesystem::path file = (isInCloud ? device.CloudFolderPath() : device.SaveFolderPath()) / name;
    // Throws for a file that does not exist, which Play reports as a failure of this line. Taken
    // before any damage, as garbage keeps the length and truncate halves it: 1001 bytes become
    // 500.
    const auto size = file_size(file);
    if (arguments[1] == "truncate") {
        resize_file(file, size / 2);
    } else if (arguments[1] == "garbage") {
        std::ofstream(file) << std::string(size, '?');
    } else if (arguments[1] == "mistype") {
        file.extension() == ".json" ? MistypeJson(file) : MistypeDatabase(file);
    } else {
        throw UsageError("expected truncate, garbage or mistype");
    }
    // Booting here makes the game read the damaged file within this command, so a fault that it
    // causes is told with this line.
    game.Boot();
}

void FillDisk(GameRun& game, const Words& arguments) {
    if (arguments[0] != "full" && arguments[0] != "free") throw UsageError("expected full or free");
    // No file can grow while the limit is 0; a write beyond it fails as on a full disk, instead of killing the game.
    static const rlimit kUsual = [] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, SIG_IGN);
        return usual;
    }();
    // Only the soft limit drops to 0. The hard one stays, since a process without privileges could
    // not raise it again for `free`. The limit holds for the whole process until then.
    const rlimit limit = arguments[0] == "full" ? rlimit{0, kUsual.rlim_max} : kUsual;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw PlaytestFailure("expected to limit the size of files");
}

void GiveCurrency(GameRun& game, const Words& arguments) {
    const auto type = ParseEnum<CurrencyType>(arguments[0]);
    if (!type) throw UsageError("unknown currency " + arguments[0]);
    // The amount is added to what is there: 50 held and 20 given make 70.
    CurrencyManager::SetCurrency(CurrencyManager::GetCurrency(*type) + ParseArgument<int>(arguments[1]), *type);
}

void LoadSceneFile(GameRun& game, const Words& arguments) {
    LeaveBootScene(game);
    // Goes straight to Scenes, past the GameManager, and runs one frame instead of waiting for the
    // loading panel as OpenLevel does.
    Scenes::Load({arguments[0]});
    game.RunFrame();
}

void SpawnTemplate(GameRun& game, const Words& arguments) {
    Resources::Template(arguments[0]).Instantiate(PlaceIn(arguments));
}

void MoveObject(GameRun& game, const Words& arguments) {
    TheObjectCalled(arguments[0]).SetPosition(PlaceIn(arguments));
}

void EarnScore(GameRun& game, const Words& arguments) {
    TheFish().AddScore(ParseArgument<int>(arguments[0]), TheFish().Position());
}

void HurtFish(GameRun& game, const Words& arguments) {
    // Damage needs an Attack as its source, so a passing object carries one for the length of the
    // call.
    SceneObject& hazard = SceneObject::Create("Hazard");
    TheFish().life->TakeDamage(hazard.Add<Attack>(), true, ParseArgument<float>(arguments[0]));
    hazard.Destroy();
}

void CallOperation(GameRun& game, const Words& arguments) {
    // Builds the text of a binding: `Open` and `3` become `Open(3)`, while `Open` alone stays
    // without brackets. The object is handed to the Reader as the one the binding is read for.
    const std::string values = arguments.size() > 2 ? '(' + arguments[2] + ')' : "";
    Reader(&TheObjectCalled(arguments[0])).ReadBinding(Node().WithText(arguments[1] + values)).Call();
}

}  // namespace kelvarra
