#pragma once

#include <string>
#include <vector>

#include "creatures/life/creature_life.h"

namespace kelvarra {

class Player;

/// The life of a played fish. A shield takes its hits first; with a friend they cost double, and the other fish takes
/// what this one cannot. Its death ends the run or offers a resurrection, and leaves the fish where it is.
class PlayerLife : public CreatureLife {
public:
    static inline Event<Player&> OnPlayerDeath;
    static inline Event<float> OnPlayerLifeChanged;
    static inline Event<Player&> OnPlayerResurrect;

    Ref<Player> player;
    /// Its cries of pain.
    std::vector<Clip> playerSFX;
    bool hasTakenDamage = false;

    void SetLife(float value) override;
    /// Heals this fish, or the other one when this is full, and shows a label.
    void AddLife(float value);
    using CreatureLife::SetMaxLife;
    /// Fills its life.
    void SetMaxLife();
    /// Without `OnPlayerLifeChanged`.
    void InitLife(float value) { life = value; }
    void TakeFriendDamage(float damage, Attack& attack);
    /// Fills both fish's lives and goes on with the game, with a few seconds of safety.
    void Ressurect();

    bool TakeDamage(Attack& attack, bool ignoreArmor = false, float addedDmg = 0,
                    bool triggerRecentlyDamaged = true) override;
    void Destroyed(Ref<Attack> attack) override;

    static void Describe(Schema<PlayerLife>& type);

private:
    void OnWake() override;

    /// The life of the other fish of the pair, if a friend plays along.
    Ref<PlayerLife> Partner() const;
    void RunOutOfLife(Attack& attack);
    /// What follows a death: the offer of a resurrection, an endless run's result, or the game over.
    static void ChooseOutcome();
    Routine RessurectRoutine();
    std::string AttackerName(Ref<Attack> attack) const;
    void ReportDefeat(Ref<Attack> attack) const;
};

}  // namespace kelvarra
