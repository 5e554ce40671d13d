#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/type_info.h"
#include "engine/math/geometry.h"

namespace kelvarra {

/// What a player would see at a glance or learn by dying, for one level: `tests/scenarios/hints/<its file>.yaml`.
struct Hints {
    /// One thing to do. It has one of the first group of fields.
    struct Step {
        /// Swim to a place.
        std::optional<Vec2> go;
        /// Swim into the nearest object of that name; into a quest's area until the game has counted the visit.
        std::string touch;
        /// Bite the objects of that name until none is left.
        std::string attack;
        /// Push an object `to` a place.
        std::string push;
        /// Eat until the fish has that size level.
        int grow = 0;

        Vec2 to{0};
        /// How near is near enough for `go` and `to`.
        float within = 5;
        /// The step lasts until this holds, and is skipped if it does already: `active.Door == 0`.
        std::string until;
        /// The step is skipped, or ends where it is, once this holds; otherwise it is done as if this were not there.
        std::string unless;
        /// The step is given up after that long.
        float seconds = 60;

        static void Describe(Schema<Step>& type);
    };

    /// Something to keep away from that carries no attack to tell.
    struct Danger {
        std::string name;
        float distance = 8;

        static void Describe(Schema<Danger>& type);
    };

    /// A hunter to be led onto a hazard: when it comes within `reach` of the fish, an unlit hazard as near is touched;
    /// with none so near, an awake hunter is led on to one twice as far while the fish has half its life.
    struct Lure {
        std::string target;
        std::string onto;
        float reach = 24;

        static void Describe(Schema<Lure>& type);
    };

    /// Done in order before the pilot follows its own judgement.
    std::vector<Step> route;
    /// Attacked before anything else, whenever they can be hurt; the first listed first.
    std::vector<std::string> targets;
    /// Too big to bite, and so struck by an ability whenever one is charged; after the targets.
    std::vector<std::string> strike;
    std::vector<Danger> avoid;
    /// None without a target.
    Lure lure;
    /// Attacks and creatures on or below objects of these names are neither feared nor hunted.
    std::vector<std::string> ignore;
    /// Where to wait while there is nothing to do.
    std::optional<Vec2> rest;
    /// No detours for food.
    bool hurry = false;

    /// Empty hints for a scene that has none.
    static Hints ForCurrentScene();
    static void Describe(Schema<Hints>& type);
};

}  // namespace kelvarra
