/*
 * Steers the fish around threats by trying out headings. Each candidate is played forward over a
 * few moments with a simple model of the fish's motion, and scored by its progress towards the
 * wanted course less the danger and the walls it meets. The threats come from the senses and the
 * walls from the chart, which has to be charted first.
 */
#include "playtest/pilot/helm.h"

#include <array>

#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr int kHeadings = 24;
/// Seconds ahead at which a heading is tried.
constexpr std::array kLookAhead{0.15f, 0.35f, 0.6f, 0.9f};
/// The distance that the pilot likes to keep from a threat, and how much more that matters than getting on.
constexpr float kBerth = 6;
constexpr float kFear = 12;
constexpr float kFearOfQuarry = 0.08f;
constexpr float kDislikeOfWalls = 0.6f;
/// Of the push that the stick gives; see `CreatureAction::speedAdjustment`.
constexpr float kThrustPerSpeed = 0.85f;

/// Where the fish will be if the stick is held on `heading`.
Vec2 Foresee(const Player& fish, Vec2 heading, float seconds) {
    const RigidBody& body = *fish.cRigidBody2D;
    // The floor keeps the divisions by damping below from blowing up for a body with none.
    const float damping = std::max(body.linearDamping, 0.1f);
    const Vec2 cruise = heading * (static_cast<float>(fish.movementSpeed.GetValue()) * kThrustPerSpeed / damping);
    // The speed closes in on `cruise` exponentially. With a cruise of 8.5, a damping of 2 and a
    // start from rest, 0.6 seconds bring the fish about 2.1 units on, not 5.1.
    return fish.Position() + cruise * seconds +
           (body.velocity - cruise) * ((1 - std::exp(-damping * seconds)) / damping);
}

struct Peril {
    Vec2 position;
    Vec2 velocity;
    float radius;
    float weight;
};

std::vector<Peril> PerilsNear(const Player& fish, const SceneObject* quarry, const Senses& senses) {
    constexpr float kFarthestFeared = 50;
    std::vector<Peril> perils;
    for (const Threat& threat : senses.Threats()) {
        if (!threat.object || !threat.object->IsActive()) continue;
        const Vec2 position = threat.object->Position() + threat.offset;
        if (glm::distance(position, fish.Position()) > kFarthestFeared + threat.radius) continue;
        const bool isQuarry = quarry && threat.object->IsWithin(*quarry);
        perils.push_back({position, VelocityOf(*threat.object), threat.radius,
                          kFear * std::sqrt(threat.harm) * (isQuarry ? kFearOfQuarry : 1)});
    }
    return perils;
}

}  // namespace

Vec2 VelocityOf(const SceneObject& object) {
    const Ref<RigidBody> body = object.FindInParents<RigidBody>();
    return body ? body->velocity : Vec2(0);
}

Vec2 ChooseHeading(const Player& fish, Vec2 wanted, const SceneObject* quarry, const Senses& senses,
                   const Chart& chart) {
    const std::vector<Peril> perils = PerilsNear(fish, quarry, senses);
    // Walls are not weighed either when no peril is near.
    if (perils.empty()) return wanted;

    const auto appeal = [&](Vec2 heading) {
        float worst = 0;
        float walls = 0;
        Vec2 place = fish.Position();
        for (const float seconds : kLookAhead) {
            if (const Vec2 next = Foresee(fish, heading, seconds); chart.IsClear(place, next, 0)) {
                place = next;
            } else {
                // The fish is taken to stay at its last clear place, where perils still count.
                // Each blocked moment costs 0.15.
                walls += kDislikeOfWalls / kLookAhead.size();
            }
            float danger = 0;
            for (const Peril& peril : perils) {
                const float gap = glm::distance(place, peril.position + peril.velocity * seconds) - peril.radius;
                // Squared, so that fear rises steeply close up: with 3 units between the two
                // edges, a quarter of the weight counts, and from 6 on nothing.
                danger += peril.weight * std::pow(std::max(1 - (gap - senses.Radius()) / kBerth, 0.f), 2.f);
            }
            worst = std::max(worst, danger / (1 + seconds));
        }
        return glm::dot(heading, wanted) - worst - walls;
    };

    Vec2 best = wanted;
    float bestAppeal = appeal(wanted);
    for (int i = 0; i < kHeadings; ++i) {
        const Vec2 heading = DirectionOf(360.f * static_cast<float>(i) / kHeadings);
        // The margin keeps the wanted course when a heading is barely better.
        if (const float score = appeal(heading); score > bestAppeal + 0.01f) {
            best = heading;
            bestAppeal = score;
        }
    }
    return best;
}

}  // namespace kelvarra
