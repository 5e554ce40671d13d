/*
 * Shows or hides objects according to the state of the game or of the device. Conditions that can
 * change during play, such as an achievement or the character's level, are tested in OnEnable, and
 * the others seen here in OnStart or on request. No switch polls its condition here.
 */
#include "ui/widgets/display_switches.h"

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "levels/level_manager.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/character_manager.h"
#include "platform/device.h"

namespace kelvarra {

KV_REGISTER(DisplaySwitch, Component);
// DisplaySwitch is named as the base of these three. It describes the display field for them, so
// they describe only what they add.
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
    // In a scene without a level manager nothing is applied, and the display stays as it was set.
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

KV_REGISTER(DisplayOnFacility, Component);

void DisplayOnFacility::Describe(Schema<DisplayOnFacility>& type) {
    type.Field("needs", &DisplayOnFacility::needs).Required();
}

bool DisplayOnFacility::IsAvailable() const {
    const Device& device = Device::Get();
    switch (needs) {
        case Facility::ShareSheet: return device.shareSheet->IsAvailable();
        // A page counts as available only if the device can open the address held in the settings,
        // so the answer depends on both.
        case Facility::RatingPage: return device.links->CanOpen(GameSettings::Instance().playStoreRateUrl);
        case Facility::ChatInvite: return device.links->CanOpen(GameSettings::Instance().discordUrl);
        case Facility::PrivacyPage: return device.links->CanOpen(GameSettings::Instance().privacyUrl);
    }
    // The switch has no default, which lets the compiler warn about a new Facility without a case.
    // A value outside the enum ends up here and counts as unavailable.
    return false;
}

}  // namespace kelvarra
