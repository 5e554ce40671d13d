#pragma once

#include "creatures/life/destructible.h"

namespace kelvarra {

class HurtlumeScript;

/// The life of the trench's leviathan. A sea mine takes a whole point of it; any other hit that its armour lets through
/// takes a third.
class RizurivLife : public Destructible {
public:
    Ref<HurtlumeScript> damageEffect;
    bool isDestroyed = false;

    /// Armour and attack must share a bit of their kinds: a `Heavy` hide takes every bite, and no wall's blow.
    static bool ArmorAccepts(DamageType armor, DamageType attack);
    bool ArmorLetsThrough(DamageType attack) const override { return ArmorAccepts(armorType, attack); }

    bool TakeDamage(Attack& attack, bool ignoreArmor = false, float addedDmg = 0,
                    bool triggerRecentlyDamaged = true) override;
    void Destroyed(Ref<Attack> attack) override;

    static void Describe(Schema<RizurivLife>& type);

protected:
    void DamageTaken(Attack& attack) override;
};

}  // namespace kelvarra
