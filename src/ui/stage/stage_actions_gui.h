/*
 * Declares the info button's component. A click flips the state, while the show and hide methods
 * set it outright for callers that need a known result.
 */
#pragma once

#include "core/flow/game_state.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;

/// The button that slides the stage panel in and out.
class StageActionsGUI : public Component {
public:
    Ref<Image> _infoButtonIcon;
    Ref<Image> _infoButtonBackground;
    Sprite _infoIconDefault;
    Sprite _infoIconClose;
    Sprite _infoBackgroundDefault;
    Sprite _infoBackgroundClose;

    void OnStageInfoClicked() { SetVisible(!_isVisible); }
    void OnStagePanelShow() { SetVisible(true); }
    void OnStagePanelHide() { SetVisible(false); }

    static void Describe(Schema<StageActionsGUI>& type);

private:
    void OnWake() override;
    // Each enabling starts closed, so whoever wants the panel open has to ask after this has run.
    void OnEnable() override { OnStagePanelHide(); }

    void OnViewStateChanged(ViewState oldState, ViewState newState);
    void SetVisible(bool visible);

    // The last state asked of SetVisible, which is what the next click flips.
    bool _isVisible = false;
};

}  // namespace kelvarra
