#include "playtest/pilot/ability_use.h"

#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/touch_button.h"
#include "player/ability_cooldown.h"
#include "player/player.h"
#include "ui/hud/controls/ability_gui.h"

namespace kelvarra {
namespace {

/// About as far as a dash carries.
constexpr float kLunge = 16;
constexpr float kWidestAim = 25;

/// Most abilities throw the fish forward, so none is used with trouble straight ahead.
bool IsWayFree(const Player& fish, const Intent& intent, const Senses& senses) {
    return std::ranges::none_of(senses.Threats(), [&](const Threat& threat) {
        if (!threat.object || (intent.prey && threat.object->IsWithin(*intent.prey))) return false;
        const Vec2 offset = threat.object->Position() + threat.offset - fish.Position();
        const float ahead = std::clamp(glm::dot(offset, intent.heading), 0.f, 1.5f * kLunge);
        return ahead > 0 && glm::distance(offset, intent.heading * ahead) < threat.radius + 2 * senses.Radius();
    });
}

bool WouldHelp(const Player& fish, const Intent& intent, const Senses& senses, const Chart& chart) {
    if (intent.heading == Vec2(0) || AngleBetween(fish.Object().Right(), intent.heading) > kWidestAim) return false;
    if (!IsWayFree(fish, intent, senses)) return false;
    if (intent.prey) {
        const auto [center, extent] = Senses::Extent(*intent.prey);
        const Vec2 offset = center - fish.Mouth();
        if (glm::length(offset) < kLunge + extent) return AngleBetween(offset, intent.heading) < kWidestAim;
    }
    const bool isHunted = std::ranges::any_of(senses.Threats(), [&](const Threat& threat) {
        return threat.object && glm::distance(threat.object->Position(), fish.Position()) < kLunge / 2 + threat.radius;
    });
    const Vec2 landing = fish.Position() + intent.heading * 1.5f * kLunge;
    return (isHunted || intent.isHurrying) && chart.RoomAt(landing) > senses.Radius() &&
           chart.IsClear(fish.Position(), landing, senses.Radius());
}

}  // namespace

std::optional<Vec2> AbilityToUse(const Player& fish, const Intent& intent, const Senses& senses, const Chart& chart) {
    if (!WouldHelp(fish, intent, senses, chart)) return std::nullopt;
    for (const Ref<AbilityCooldown>& slot : World::FindAll<AbilityCooldown>()) {
        if (!slot->IsActive() || slot->IsToggledOn() || !slot->HasCharge()) continue;
        const Interface::Reach reach = Interface::ReachOf(slot->abilityGui->touchButton->Object());
        if (reach.screenPoint) return reach.screenPoint;
    }
    return std::nullopt;
}

}  // namespace kelvarra
