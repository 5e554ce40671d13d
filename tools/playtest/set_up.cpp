#include "playtest/set_up.h"

#include "core/flow/boot.h"
#include "core/wallet/currency_manager.h"
#include "engine/command_line.h"
#include "engine/data/enum_names.h"
#include "engine/data/reader.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "playtest/game_run.h"

namespace kelvarra {
namespace {

constexpr float kLongestLoad = 10;

/// Prefers one that is active.
SceneObject& TheObjectCalled(const std::string& name) {
    const auto all = ObjectsCalled(name);
    if (all.empty()) throw PlaytestFailure("expected an object called \"" + name + "\", found none");
    const auto active = std::ranges::find_if(all, [](const auto& object) { return object->IsActive(); });
    return active == all.end() ? *all.front() : **active;
}

Vec2 PlaceIn(const Words& arguments) {
    return {ParseArgument<float>(arguments[1]), ParseArgument<float>(arguments[2])};
}

/// The boot scene would otherwise load its own choice over the script's.
void LeaveBootScene(GameRun& game) {
    const SceneRef boot{kBootScene};
    if (!game.RunUntil([&] { return Scenes::Current() != boot && !Scenes::IsLoading(); }, kLongestLoad)) {
        throw PlaytestFailure("expected the game to leave its boot scene");
    }
}

}  // namespace

void SetPreference(GameRun& game, const Words& arguments) {
    if (game.HasBooted()) throw UsageError("set must come before every other command");
    game.Prepare();
    Preferences& preferences = *Device::Get().preferences;
    try {
        preferences.SetInt(arguments[0], ParseArgument<int>(arguments[1]));
    } catch (const UsageError& notANumber) {
        preferences.SetText(arguments[0], arguments[1]);
    }
    preferences.Save();
}

void GiveCurrency(GameRun& game, const Words& arguments) {
    const auto type = ParseEnum<CurrencyType>(arguments[0]);
    if (!type) throw UsageError("unknown currency " + arguments[0]);
    CurrencyManager::SetCurrency(CurrencyManager::GetCurrency(*type) + ParseArgument<int>(arguments[1]), *type);
}

void LoadSceneFile(GameRun& game, const Words& arguments) {
    LeaveBootScene(game);
    Scenes::Load({arguments[0]});
    game.RunFrame();
}

void SpawnTemplate(GameRun& game, const Words& arguments) {
    Resources::Template(arguments[0]).Instantiate(PlaceIn(arguments));
}

void MoveObject(GameRun& game, const Words& arguments) {
    TheObjectCalled(arguments[0]).SetPosition(PlaceIn(arguments));
}

void CallOperation(GameRun& game, const Words& arguments) {
    const std::string values = arguments.size() > 2 ? '(' + arguments[2] + ')' : "";
    Reader(&TheObjectCalled(arguments[0])).ReadBinding(Node().WithText(arguments[1] + values)).Call();
}

}  // namespace kelvarra
