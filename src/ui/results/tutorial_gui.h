#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class Button;
class CharacterCardFrontsideGUI;
class Label;

/// After a new player's first level-up, Dordor has them buy a passive point and spend it on their second ability.
class TutorialGUI : public Component {
public:
    /// By step: buying the point, the point is bought, it is spent.
    std::vector<Term> conversations;
    /// By step: at `levelPanel`, at `spinButton`, at `continueButton`.
    std::vector<Ref<SceneObject>> pointers;
    /// The pace at which the stage is cleared and Dordor comes on.
    float actionInterval = 0.3f;
    Ref<Label> conversationText;
    Ref<SceneObject> characterTransform;
    Ref<SceneObject> conversationBox;
    /// What makes way for him.
    std::vector<Ref<SceneObject>> removeTransforms;
    /// The controls that would lead the player astray.
    std::vector<Ref<SceneObject>> disableObjects;
    /// Markers over the level, if it has any that must not show on the result screen.
    Ref<SceneObject> trackCanvas;
    Ref<SceneObject> levelPanel;
    Ref<SceneObject> spinButton;
    Ref<SceneObject> continueButton;
    Ref<Button> characterTurnCardButton;
    Ref<CharacterCardFrontsideGUI> frontsideGUI;
    Clip introSFX;
    Clip cheerSFX;
    Clip noteSFX;
    Clip outroSFX;
    Clip popSFX;

    /// Goes on after the lesson, which may also follow a lost run: that one is played again.
    static void Leave();

    static void Describe(Schema<TutorialGUI>& type);

private:
    enum Step { kBuy, kSpend, kLeave, kSteps };

    void Validate() const override;
    void OnWake() override { HideTrackCanvas(); }
    void OnStart() override;
    void HideTrackCanvas();
    void SetCardLocked(bool locked);
    void StartConversation();
    void OnPassiveAdded();
    void OnPassiveStatUpdated();
    Routine Intro();
    Routine Outro();
    void Say(Step step);
    /// Pops the control in, and then the hand that points at it.
    Routine Offer(Step step, Ref<SceneObject> control);
    void HidePointers();
};

}  // namespace kelvarra
