#include "ui/widgets/display_switches.h"

#include "engine/data/schema.h"
#include "levels/level_manager.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {

KV_REGISTER(DisplaySwitch, Component);
KV_REGISTER(DisplayOnAchievement, DisplaySwitch);
KV_REGISTER(DisplayOnInfinity, DisplaySwitch);
KV_REGISTER(DisplayOnMaxLevel, DisplaySwitch);
KV_REGISTER(DisplayOnOS, Component);
KV_REGISTER(DisplayOnDebug, Component);
KV_REGISTER(DisplayEnergyGUI, Component);
KV_REGISTER(Destroy, Component);

void DisplaySwitch::Describe(Schema<DisplaySwitch>& type) {
    type.Field("display", &DisplaySwitch::display);
}

void DisplayOnAchievement::Describe(Schema<DisplayOnAchievement>& type) {
    type.Field("achievement", &DisplayOnAchievement::achievement).Required();
}

void DisplayOnAchievement::OnEnable() {
    Apply(achievement->IsCompleted());
}

void DisplayOnInfinity::OnStart() {
    if (LevelManager::Instance) Apply(LevelManager::Instance->isInfinityLevel);
}

void DisplayOnMaxLevel::OnEnable() {
    Apply(CharacterManager::Instance().GetActiveCharacter().IsMaxLevel());
}

void DisplayOnOS::Describe(Schema<DisplayOnOS>& type) {
    type.Field("displayOnAndroid", &DisplayOnOS::displayOnAndroid);
    type.Field("displayOnIOS", &DisplayOnOS::displayOnIOS);
}

void DisplayOnDebug::OnStart() {
    Object().SetActive(Engine::IsDebug());
}

void Destroy::Describe(Schema<Destroy>& type) {
    type.Operation("DestroyObject", &Destroy::DestroyObject);
}

}  // namespace kelvarra
