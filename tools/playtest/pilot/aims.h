#pragma once

#include <vector>

#include "playtest/pilot/senses.h"

namespace kelvarra {

/// Something that the pilot could be swimming for.
struct Aim {
    enum class Kind {
        /// To be touched, or just reached.
        Visit,
        Bite,
        /// The object is to be moved to `point`.
        Push,
    };

    Kind kind = Kind::Visit;
    /// Empty for a bare place.
    Ref<SceneObject> object;
    Vec2 point{0};
    /// How many units of swimming it is worth, over and above the others.
    float worth = 0;

    Vec2 Where() const { return object ? Senses::Extent(*object).first : point; }
    bool IsSameAs(const Aim& other) const { return object == other.object && point == other.point; }
};

/// The worths that rank the kinds of aim. Each is far enough below the last to count only when that has none to offer.
inline constexpr float kWorthOfTarget = 9000;
inline constexpr float kWorthOfErrand = 6000;
inline constexpr float kWorthOfGrowth = 3000;
inline constexpr float kWorthOfGoal = 0;

/// The hazards to touch now, to lead the hunter of the hint onto them.
std::vector<Aim> LureAims(const Senses& senses, const Hints::Lure& lure, Vec2 fish, float worth);
/// What the level's open quests want done that the fish can do now.
std::vector<Aim> QuestAims(const Senses& senses);
/// What a running challenge still wants killed that the fish can bite now.
std::vector<Aim> ChallengeAims(const Senses& senses);
/// The pearls that some socket still wants, or, while the fish carries one, its socket.
std::vector<Aim> PearlAims();
/// The fish carries a pearl that no socket wants any more, and that keeps it from taking another.
bool CarriesAPearlNobodyWants();
/// Whether some open quest could be brought nearer by eating, or by growing first.
bool QuestsWantGrowth();
/// Prey and pick-ups; those that heal count for more the more the fish is hurt.
std::vector<Aim> FoodAims(const Senses& senses, float worth);
/// The objects of that name that can be bitten now, or with `sizeBlind` that a bite which ignores size could hurt.
std::vector<Aim> AttackAims(const Senses& senses, const std::string& name, float worth, bool sizeBlind = false);

}  // namespace kelvarra
