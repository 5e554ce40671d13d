#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Label;

/// The run's score, and the place to which its coins fly.
class ScoreGUI : public Component {
public:
    /// Empty in a level without an interface.
    static inline Ref<ScoreGUI> Instance;

    Ref<SceneObject> iconTransform;
    Ref<Label> scoreText;
    Clip sfx;
    /// The point of the world that lies behind the icon.
    Vec2 worldPosition{0};

    /// A coin has arrived.
    void PlayScoreEffect();

    static void Describe(Schema<ScoreGUI>& type);

private:
    void OnStart() override;

    void UpdateScore();
    Routine FollowIcon();

    int _sfxCount = 0;
    Tween punch_;
};

}  // namespace kelvarra
