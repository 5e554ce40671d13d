#pragma once

#include <functional>
#include <string>
#include <vector>

#include "creatures/damage_type.h"
#include "engine/math/color.h"
#include "player/ability.h"
#include "support/arena_test.h"

namespace kelvarra {

/// Everything that an ability may change on its user for a while, and on the sea about it, and must give back when the
/// use ends or is cut short. A shield bubble is left out: it wears away by itself, and comes back with a fish that was
/// switched away.
struct LastingState {
    static LastingState Of(const Creature& user);

    bool operator==(const LastingState&) const = default;
    friend void PrintTo(const LastingState& state, std::ostream* out);

    bool damageable;
    bool indestructible;
    bool sizeMatters;
    DamageType biteType;
    bool biteListened;
    bool biting;
    int speed;
    std::vector<int> speedModifiers;
    int passiveSpeed;
    float gravity;
    uint8_t layer;
    Color color;
    float volume;
    /// A played fish answers its stick; a wild one acts.
    bool steered;
    /// Neither held in a claw nor carried along.
    bool free;
    bool ramming;
    bool shelled;
    bool holding;
    bool clawOut;
    bool thrusting;
    bool waking;
    bool blasting;
    bool skillShown;
    bool spinning;
    Color trail;
    /// The animator flags that abilities set, those that are on.
    std::string poses;
    float timeScale;
    /// The physics step, which is finer in slow motion.
    float fixedStep;
    bool warped;
};

/// The wild creatures, other than the one given, that can neither act nor bite.
std::vector<std::string> LockedCreatures(const Creature* except = nullptr);

/// One kind of ability, fired from its shipped asset by the fish that carries it and by a wild creature.
struct AbilityRow {
    const char* kind;
    /// The character whose fish fires `ability`, under control with Buddy as its friend.
    const char* fish;
    const char* ability;
    /// The form that a wild creature fires, aimed at Pip; null for a kind that wild creatures cannot use.
    const char* wild;
    /// What lies in the played fish's way, as arena objects.
    const char* objects;
    /// The parts that the wild user carries beside those of `test/dummy`, as the inside of a YAML mapping.
    const char* wildParts;
    /// Where the wild user starts on the line through the player's fish, facing it.
    float wildX;
    /// What the kind is for, looked for during a use by the player's fish, and by the wild user.
    std::function<bool(Creature& user)> asPlayer;
    std::function<bool(Creature& user)> asWild;
    /// How long a use lasts, and a moment in the middle of it, when it is cut short.
    float seconds;
    float midway;
    /// What a wild use did to the player's fish runs its time even when the user dies first: a stun that has landed.
    bool lingers = false;
    /// Readies the sea for a use, and tells whether it is ready.
    std::function<bool()> ready = {};

    friend void PrintTo(const AbilityRow& row, std::ostream* out) { *out << row.kind; }
};

class AbilityTableTest : public ArenaTest, public ::testing::WithParamInterface<AbilityRow> {
protected:
    AbilityTableTest();

    /// The row's fish under control, readied, with the row's objects and `more`.
    void StartAsPlayer(const std::string& more = "");
    /// Pip with Buddy as its friend, and the row's wild user, called User.
    void StartWithWildUser();
    /// The wild user as arena objects.
    static std::string WildUser();

    static CreatureAI& User() { return Wild("User"); }
    static const Ability& Rank();
    static const Ability& WildForm();

    /// Ends a toggle as its button would, or waits for the use to end by itself.
    void RunOut(Creature& user, const Ability& ability);
};

}  // namespace kelvarra
