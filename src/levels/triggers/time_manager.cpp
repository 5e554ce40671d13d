/*
 * Answers creature deaths with a yellow number and the clock icon, shown where the creature died.
 * The number is worked out from the dead creature's points alone, so nothing is kept between one
 * death and the next.
 */
#include "levels/triggers/time_manager.h"

#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"

namespace kelvarra {

namespace {

constexpr int kPointsPerSecond = 3;
constexpr float kLabelSize = 1.5f;

void ShowTimeLabel(CreatureLife& dead) {
    const int seconds = dead.scorePoints < 2 ? 1 : dead.scorePoints / kPointsPerSecond;
    const EffectManager& effects = EffectManager::Instance();
    effects.labelEffect->StartEffect(std::to_string(seconds), dead.Position(), effects.timeIcon, EffectColor::Yellow,
                                     kLabelSize, Direction::Down);
}

}  // namespace

KV_REGISTER(TimeManager, Component);

void TimeManager::OnStart() {
    CreatureLife::OnDeath.Subscribe(this, ShowTimeLabel);
}

}  // namespace kelvarra
