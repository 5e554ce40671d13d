/*
 * Turns the game's own level and character data into plain lists for the playtest tools.
 */
#include "playtest/catalogue.h"

#include "core/levels/level.h"
#include "core/settings/game_settings.h"
#include "engine/data/resources.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {

std::vector<ListedLevel> ListLevels() {
    const auto isEndless = [](const Ref<Level>& level) {
        const std::string& key = level->levelKey;
        return key == GameSettings::KelvarraLevel || key == GameSettings::DeepLevel;
    };
    std::vector<Ref<Level>> levels = Resources::LoadAll<Level>("levels");
    // The home level is left out of the list.
    std::erase_if(levels,
                  [](const Ref<Level>& level) { return std::string(level->levelKey) == GameSettings::HomeLevel; });
    // Pairs compare their first part first, and false sorts before true: an endless level with
    // index 0 still comes after an adventure with index 9.
    std::ranges::sort(levels, {},
                      [&](const Ref<Level>& level) { return std::pair(isEndless(level), level->levelIndex); });

    std::vector<ListedLevel> listed;
    for (const Ref<Level>& level : levels) {
        // Endless is tested first, so an endless level marked as a boss is still listed as
        // endless.
        const char* kind = isEndless(level) ? "endless" : level->isBoss ? "boss" : "adventure";
        listed.push_back({level->levelKey, kind, level->levelSceneReference});
    }
    return listed;
}

// Keeps the order of the manager's list, and callers take front() as the starter.
std::vector<std::string> ListCharacters() {
    std::vector<std::string> keys;
    for (const Ref<Character>& character : CharacterManager::Instance().characters) keys.push_back(character->key);
    return keys;
}

}  // namespace kelvarra
