#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class Attack;
class Collider;
class SpriteMesh;
class SpriteRenderer;

/// The script of a boss fight. It is no creature itself: it stands beside the parts that it drives, and its scene tells
/// it what happens to them. A boss is met once and defeated once.
class Boss : public Component {
public:
    Ref<Animator> animator;
    bool encounterStarted = false;
    /// For what the level makes of the victory: its quest, its gates.
    EventList<> onDefeated;

    // What hard mode tints and strengthens.
    Color hardModeColor;
    std::vector<Ref<SpriteMesh>> spriteMeshes;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    std::vector<Ref<Attack>> Attacks;

    void StartEncounter();
    bool IsDefeated() const { return isDefeated; }

    static void Describe(Schema<Boss>& type);

protected:
    void OnStart() override;

    /// As it was when the boss started.
    bool IsHardMode() const { return hardMode_; }
    /// Called as it starts in hard mode, once it has been tinted.
    virtual void Harden() = 0;
    virtual void OnEncounter() = 0;
    /// The end of every boss: the shake, the level's music and achievement, and `onDefeated`. False, and nothing
    /// happens, if it has been defeated before.
    bool ClaimDefeat();

    static void PlayMusic(Clip music);
    static void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);
    /// Makes the parts of these colliders places to bite, or no longer: the collider, the part's life if it has one,
    /// and what marks the place, below it.
    static void SetBitable(const std::vector<Ref<Collider>>& parts, bool bitable);

private:
    bool hardMode_ = false;
    bool isDefeated = false;
};

}  // namespace kelvarra
