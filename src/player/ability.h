#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/data/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/math/geometry.h"
#include "engine/scene/routine.h"

namespace kelvarra {

class Creature;
class CreatureAI;
class EffectParticle;
class Player;

/// A special move, for the player's fish and for wild creatures alike. One asset serves all its users at once, so it
/// keeps no state: whatever lasts is a routine on the user, which keeps its changes in `Hold`s.
class Ability : public Asset {
public:
    // Terms of the text tables.
    std::string skillName;
    std::string detail;
    std::string levelInfo;

    /// The button's icon, and the one that it shows while toggled on.
    Sprite sprite;
    Sprite toggleSprite;
    Clip sfx;
    Clip chargeSfx;
    /// Alternatives, for the kinds that pick one at random.
    std::vector<Clip> triggerSfx;
    Ref<EffectParticle> effect;

    /// The seconds of charge that one use costs; for a wild creature, the least time between two.
    float cooldown = 3;
    /// How long the button rests after a press.
    float interval = 0.3f;
    /// How long a toggle stays on; many kinds last this long too.
    float toggleCooldown = 3;
    /// The warning that a wild creature gives before it strikes.
    float chargeTime = 0;
    /// The button switches it on and off instead of firing it.
    bool hasToggle = false;
    /// The toggle also follows `ToggleCondition`.
    bool hasToggleCondition = false;
    /// How many uses the button can store.
    int useCount = 1;

    // Without a user these only leave a note in the log.
    void Activate(Ref<Player> player) const;
    void Activate(Ref<CreatureAI> ai) const;
    /// Ends a toggle or a running effect, for the kinds that have one.
    void DeActivate(Ref<Player> player) const;
    void DeActivate(Ref<CreatureAI> ai) const;

    virtual bool ToggleCondition() const { return false; }
    /// Whether the creature's use is still on, for the kinds that it switches off by using them again.
    virtual bool IsActive(Ref<CreatureAI> ai) const { return false; }

    static void Describe(Schema<Ability>& type);

protected:
    enum class Heard { OnUser, Globally };

    /// Hosts one use on the user, beside any that are still running.
    void Run(Creature& user, Routine use) const;
    bool IsRunningOn(const Creature& user) const;
    /// Stops this ability's uses on the user, which undoes what they hold.
    void StopOn(Creature& user) const;
    /// The same with `sfx`, for a mode that the user ends; nothing if none is running.
    void EndAudibly(Creature& user) const;

    static void Play(const Creature& user, Heard heard, Clip clip);
    /// One of the clips, at random.
    static void Play(const Creature& user, Heard heard, std::span<const Clip> clips);
    /// Starts `effect`, if there is one.
    void ShowEffect(Vec2 position) const;
    void ShowEffect(Vec2 position, float rotation) const;
    /// Starts it at the size that shows a reach of `radius`.
    void ShowReach(Vec2 position, float radius) const;

    /// Plays `chargeSfx` and waits for `chargeTime`.
    Routine ChargeUp(Ref<Creature> user, Heard heard) const;
    /// The same, while the creature does nothing else.
    Routine ChargeUpLocked(Ref<CreatureAI> ai, Heard heard) const;

private:
    virtual void UseAsPlayer(Player& player) const = 0;
    virtual void UseAsCreature(CreatureAI& ai) const = 0;
    virtual void EndAsPlayer(Player& player) const {}
    virtual void EndAsCreature(CreatureAI& ai) const {}
    /// What the log says when the creature is missing.
    virtual const char* NoCreatureNote() const;
    /// The same, for its end.
    virtual const char* NoCreatureEndNote() const { return NoCreatureNote(); }
};

}  // namespace kelvarra
