#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class CameraFollow;
class Character;
class CreatureAI;
class Label;

/// The finale after the last boss: the two fish are together again, and their young fill the water.
class Ending : public Component {
public:
    Ref<CreatureAI> love;
    Ref<CreatureAI> hungry;
    // The templates of their young.
    Ref<SceneObject> loveBaby;
    Ref<SceneObject> hungryBaby;
    int spawnCount = 15;
    /// The fish that finishing the story gives.
    Ref<Character> character;

    /// The main camera's unless it is set.
    Ref<CameraFollow> cam;
    Clip outroMusic;
    Clip spawnClip;
    Ref<Label> totalStars;
    Ref<Label> totalTime;
    /// Hidden from the start of the level.
    std::vector<Ref<SceneObject>> deactivateObjects;
    Ref<SceneObject> goalArea;
    bool endingStarted = false;

    /// Only the first call counts.
    void StartEnding();

    static void Describe(Schema<Ending>& type);

private:
    void OnStart() override;

    void SetStage() const;
    void ShowTotals(bool hardMode) const;
    Routine Outro();
    void GiveCharacter() const;
};

}  // namespace kelvarra
