#pragma once

#include "core/values/min_max_range.h"
#include "core/wallet/currency_type.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Achievement;
class Attack;
class EffectParticle;
class Player;
class SpriteRenderer;

enum class CollectableType {
    None,
    GreenOrb,
    Fossil,
    Starfish,
    Fragment,
    Adapt,
    Life,
    Shell,
    GoldShell,
    GemShell,
    PearlShell
};

/// Something that a player's fish takes by touching it: score, shells, or an item that a quest counts.
class Collectable : public Component {
public:
    /// With the position of the fish that took it.
    static inline Event<Collectable&, Vec2> OnCollected;

    CollectableType type = CollectableType::None;
    /// A fragment's place in its set.
    int orderNumber = 0;
    Ref<EffectParticle> collectEffect;
    Clip soundEffect;
    /// The seconds until one that is not `active` becomes so.
    float activationTime = 1;
    /// The seconds left to one that `hasDuration`.
    float duration = 10;
    /// It can be taken.
    bool active = true;
    bool hasDuration = false;
    MinMaxRange valueRange;
    Sprite shellSprite;
    Sprite deepShellSprite;
    Ref<SpriteRenderer> iconRenderer;
    /// Advanced by the value taken.
    Ref<Achievement> achievement;
    EventList<> OnCollectedUE;

    void Collect(Player& player);
    /// For the attack's owner, if that is a player's fish.
    void Collect(Attack& attack);

    static void Describe(Schema<Collectable>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override { OnCollisionEnter(collision); }

    /// The shell as it looks on this level.
    Sprite Icon() const;
    void Touch(Collider& other);
    void Expire();
    void Grant(Player& player, int value);
    void GrantShells(CurrencyType currency, int value, Sprite icon);

    bool isSwelling_ = false;
};

}  // namespace kelvarra
