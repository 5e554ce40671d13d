#pragma once

#include <optional>

#include "playtest/pilot/senses.h"

namespace kelvarra {

/// What the pilot is about.
struct Intent {
    /// What it means to bite, if anything.
    Ref<SceneObject> prey;
    Vec2 heading;
    bool isHurrying;
};

/// Whether a fish that cannot swim, at `point`, would sink into a hazard before it found its feet.
bool WouldSinkIntoHazard(const Player& fish, Vec2 point, const Senses& senses, const Chart& chart);

/// Whether some ability is charged and can be tapped.
bool IsAbilityReady();
/// Where on the screen to tap for an ability that would help now, if any would.
std::optional<Vec2> AbilityToUse(const Player& fish, const Intent& intent, const Senses& senses, const Chart& chart);
/// The claw's button, if it should close now. A hunter goes through the claw's reach within a few frames, so this is
/// asked every frame.
std::optional<Vec2> ClawToUse(const Player& fish, const Intent& intent, const Senses& senses);

}  // namespace kelvarra
