/*
 * Opens and closes the stage panel and keeps the info button and the camera in step with it. Every
 * change goes through SetVisible, whether it comes from a click, from another component or from
 * the return to the home view.
 */
#include "ui/stage/stage_actions_gui.h"

#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/ui/image.h"

namespace kelvarra {
namespace {

/// Moves the map aside for the panel.
constexpr float kCameraOffset = 8;

}  // namespace

KV_REGISTER(StageActionsGUI, Component);

void StageActionsGUI::Describe(Schema<StageActionsGUI>& type) {
    type.Field("infoButtonIcon", &StageActionsGUI::_infoButtonIcon).Required();
    type.Field("infoButtonBackground", &StageActionsGUI::_infoButtonBackground).Required();
    type.Field("infoIconDefault", &StageActionsGUI::_infoIconDefault);
    type.Field("infoIconClose", &StageActionsGUI::_infoIconClose);
    type.Field("infoBackgroundDefault", &StageActionsGUI::_infoBackgroundDefault);
    type.Field("infoBackgroundClose", &StageActionsGUI::_infoBackgroundClose);
    type.Operation("OnStageInfoClicked", &StageActionsGUI::OnStageInfoClicked);
}

// Subscribed on waking rather than on enabling, so the subscription does not hang on the button
// being shown.
void StageActionsGUI::OnWake() {
    GameManager::OnViewStateChanged.Subscribe(this, &StageActionsGUI::OnViewStateChanged);
}

void StageActionsGUI::OnViewStateChanged(ViewState, ViewState newState) {
    if (newState == ViewState::Home) OnStagePanelHide();
}

// Sets everything from the flag instead of flipping it, so a repeated call with the same value
// ends in the same state.
void StageActionsGUI::SetVisible(bool visible) {
    _isVisible = visible;
    _infoButtonIcon->sprite = visible ? _infoIconClose : _infoIconDefault;
    _infoButtonBackground->sprite = visible ? _infoBackgroundClose : _infoBackgroundDefault;
    // Writes the x offset outright, 8 when open and 0 when closed, so any other value there is
    // lost. Without a main camera the panel still opens.
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->offset.x = visible ? kCameraOffset : 0;
    visible ? panels::Show(panels::kMainMenu, {"StagePanel"}) : panels::Hide(panels::kMainMenu, {"StagePanel"});
}

}  // namespace kelvarra
