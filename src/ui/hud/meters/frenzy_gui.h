#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class Image;
class Player;

/// The frenzy meter, which also owns the rule: kills fill it, a full meter puts the player's fish into frenzy, and
/// the frenzy lasts until the meter has drained, which it does ever faster.
class FrenzyGUI : public Component {
public:
    /// Half of what each size level adds to the limit.
    float frenzyLimit = 8;
    /// The seconds between two steps of the drain.
    float timeUpdate = 0.25f;
    Ref<Image> fill;
    Ref<Image> icon;
    Ref<Animator> animator;
    Clip frenzyMusic;
    Clip frenzyStartClip;
    Clip frenzyEndClip;
    /// The template of what the frenzied fish wears.
    Ref<SceneObject> frenzyVFXPrefab;

    float Points() const { return frenzyPoints; }
    /// The points at which a frenzy starts.
    float Limit() const;

    static void Describe(Schema<FrenzyGUI>& type);

private:
    void Validate() const override;
    void OnStart() override;

    void UpdateFrenzy(int addedScore);
    void OnPlayerSwitch(Player& newPlayer);
    void OnBossFight();
    void ShowPoints() const;
    void StartFrenzy();
    Routine Drain();
    Routine StopFrenzy();

    float frenzyPoints = 0;
    /// Points lost a second: now, and outside a frenzy.
    float _tickPerSec = 0;
    float defaultTick = 0;
    bool frenzyActive = false;
    Ref<SceneObject> frenzyVFX;
    Tween punch_;
};

}  // namespace kelvarra
