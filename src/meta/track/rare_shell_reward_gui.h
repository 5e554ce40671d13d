#pragma once

#include "core/wallet/currency_type.h"
#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Animator;
class Label;

/// The trade desk: a set number of one kind of rare shell for an amount of a currency.
class RareShellRewardGUI : public Component {
public:
    static inline Event<> OnClaimReward;

    int shellsRequired = 10;
    int rewardValue = 1;
    ShellType shellType = ShellType::GemShell;
    /// Adapts, clams or gems.
    CurrencyType rewardType = CurrencyType::Gem;
    Ref<Label> valueText;
    Ref<Label> requirementText;
    Ref<SceneObject> notification;
    Clip failSFX;
    Clip successSFX;
    Clip tradeSFX;
    /// With the trigger "trade".
    Ref<Animator> animator;
    bool effect = false;

    void OnClaimRewardClick();
    void UpdateValue();
    /// Whether `type` is a currency that the desk can pay.
    static bool CanPay(CurrencyType type);

    static void Describe(Schema<RareShellRewardGUI>& type);

private:
    void Validate() const override;
    void OnStart() override;
    void OnEnable() override;

    Tween shake_;
};

}  // namespace kelvarra
