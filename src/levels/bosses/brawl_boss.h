#pragma once

#include <string>

#include "engine/audio/clip.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Character;
class CreatureAI;
class CreatureLife;
class Destructible;

/// Makes an ordinary creature a roaming boss of an endless level: its banner, its music, its way back to the player
/// when it has lost them, and the daily boss quest that it counts for.
class BrawlBoss : public Component {
public:
    int questSlot = 3;
    /// Beyond this the boss is brought nearer the player.
    float maxRange = 100;
    /// A spot must be farther than this from the player.
    float closestRange = 50;
    float checkInterval = 3;
    std::string bossName;
    Color bossColor;
    Color textColor = Color::White();
    Clip backgroundMusic;
    Clip defeatedSFX;
    Clip screechSFX;
    /// Gives the banner its picture and its call; without one the banner shows the creature.
    Ref<Character> character;
    Ref<CreatureAI> ai;
    bool bossStarted = false;

    void StartBoss();
    Routine SpawnCloser();
    void SpawnCloserToTarget();
    void Screech() const;
    void OnBossDefeated(Destructible& destructible);
    /// Counts the kill for the daily boss quest of `questSlot`, if it is this creature.
    void UpdateProgress(const CreatureLife& creatureLife) const;

    static void Describe(Schema<BrawlBoss>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void StopFollowing();
};

}  // namespace kelvarra
