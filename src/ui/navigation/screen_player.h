#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Character;
class IntroductionTutorial;
class Player;

/// Holds one live fish of the menu's display, which snaps when it is tapped.
class ScreenCharacter : public Component {
public:
    Ref<Player> player;

    /// The model arrives in a later frame, unless it has been removed or replaced by then.
    void Load(const Character& character);
    void Init(Player& model);
    void RemovePlayer();

private:
    void OnTap() override;

    void Adopt(SceneObject& model, float scale);

    /// Counts removals, by which a model that comes too late is known.
    int generation_ = 0;
};

/// The active character and its friend, swimming on the home screen. It is also the token of the map.
class ScreenPlayer : public Component {
public:
    static inline Ref<ScreenPlayer> Instance;

    Ref<ScreenCharacter> mainPlayer;
    Ref<ScreenCharacter> friend1;
    /// Carries both models; it turns and scales while the display itself only moves.
    Ref<SceneObject> characterContainer;
    Clip moveSFX;
    Ref<IntroductionTutorial> freindTutorial;
    /// How far above the display the camera looks, at home and on the map.
    float homeCameraHeight = 0;
    float mapCameraHeight = 0;

    void MoveEffects() const;
    /// To suit the current view: at once, or over `seconds`.
    void SetSize() const;
    void ResizeOver(float seconds) const;
    /// Turns the fish to swim that way, back up.
    void Face(Vec2 direction) const;
    /// Eases them back to the horizontal.
    void LevelOut() const;

    /// Has the camera follow the display alone.
    void TakeCamera() const;
    /// Eases the camera to the framing of the current view.
    void FrameView() const;
    /// Does nothing during the friend tutorial.
    void CameraOffsetX(float offset) const;
    /// Puts both fish out of sight, or back, as for a page that needs the reef behind it clear.
    void SetShown(bool shown) const;

    static void Describe(Schema<ScreenPlayer>& type);

private:
    void OnWake() override;
    void OnStart() override;

    void ShowActiveCharacter();
    Vec2 ScaleForView() const;
};

}  // namespace kelvarra
