#pragma once

#include <string>

#include "core/flow/game_state.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class Destructible;
class Image;
class Label;
class UiElement;

/// Introduces a boss with its picture and name, and then stays as its life bar.
class BossIntro : public Component {
public:
    /// The level's key stands in for an empty one.
    Term bossName;
    /// The real seconds from `Show` to the picture.
    float delayTime = 0;
    Clip screechClip;

    Ref<SceneObject> visualElement;
    /// Holds the name and the bar.
    Ref<SceneObject> panel;
    /// Where the picture comes to rest, beside the bar.
    Ref<SceneObject> iconPos;
    Ref<Image> bossIconBackgroundImg;
    Ref<Image> bossIconFillingImg;
    Ref<Image> borderImg;
    Ref<Image> lifebarBackgroundImg;
    Ref<Image> lifebarFillingImg;
    /// Trails behind the life.
    Ref<Image> effectFillingImg;
    /// The label that is styled, and the one that is given the name; usually the same.
    Ref<Label> introText;
    Ref<Label> bossNameLocalize;
    Sprite roundIconSprite;
    Sprite defaultFillSprite;

    /// Readies the banner for another boss. `fillSprite` may be empty.
    void SetBoss(const std::string& name, Color color, Sprite icon, Clip introSFX, Color textColor, Sprite fillSprite);
    void Show();
    /// What `Show` starts, for a boss that waits for its end.
    Routine IntroRoutine();
    /// A while after the life has reached zero, the banner leaves.
    void UpdateLife(float currentLife, float totalLife);
    void UpdateLife(Destructible& destructible);
    void Screech() const;
    /// Takes the banner away, unless it is already leaving.
    void Leave();

    static void Describe(Schema<BossIntro>& type);

private:
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;

    void Hide(GameState state) const;
    /// Stops whatever is playing and goes back to before the introduction.
    void Rewind();
    void BecomeLifeBar();
    Routine ScaleAway();

    float introFontSize_ = 0;
    RoutineHandle leaving_;
};

}  // namespace kelvarra
