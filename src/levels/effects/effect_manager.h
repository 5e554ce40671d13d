/*
 * Holds in one service the canvas, icons and effect templates that game code shares. The public
 * members are described to the schema as required, and callers read them directly.
 */
#pragma once

#include "core/services/service.h"
#include "core/values/stat.h"
#include "engine/graphics/sprite.h"

namespace kelvarra {

// Names suffice for the Ref members; the source file includes the full types.
class Canvas;
class EffectEmoji;
class EffectLabel;
class EffectLife;
class EffectLinked;
class EffectParticle;
class GoldCoinEffect;

/// The effects and icons that the whole game shares.
class EffectManager : public Service<EffectManager> {
public:
    /// For effects that fly over the interface.
    Ref<Canvas> canvas;

    Sprite attackIcon;
    Sprite largeGoldIcon;
    Sprite goldIcon;
    Sprite gemIcon;
    Sprite pearlIcon;
    Sprite sizeIcon;
    Sprite timeIcon;
    Sprite shellIcon;
    Sprite speedIcon;
    Sprite lifeIcon;
    Sprite lockedStar;
    Sprite unlockedStar;
    Sprite friendToken;
    Color goldLabelEffect;

    // Templates to call StartEffect on; the copies that are shown come from their pools and are
    // not kept here.
    Ref<EffectEmoji> emojiAngry;
    Ref<EffectEmoji> emojiCool;
    Ref<EffectEmoji> emojiCry;
    Ref<EffectEmoji> emojiDisappointed;
    Ref<EffectEmoji> emojiDrool;
    Ref<EffectEmoji> emojiHappy;
    Ref<EffectEmoji> emojiKiss;
    Ref<EffectEmoji> emojiSad;
    Ref<EffectEmoji> emojiShocked;
    Ref<EffectEmoji> emojiSick;
    Ref<EffectEmoji> emojiSilly;
    Ref<EffectEmoji> emojiSmile;

    Ref<EffectParticle> bubblePop;
    Ref<EffectLife> effectLife;
    Ref<GoldCoinEffect> goldEffect;
    Ref<EffectLabel> labelEffect;
    Ref<EffectLinked> stunEffect;

    /// Empty for the two ability slots.
    Sprite GetStatIcon(StatType statType) const;

    static void Describe(Schema<EffectManager>& type);

private:
    void OnServiceWake() override;
    void OnStart() override { RaiseCanvas(); }

    // Subscribed to Scenes::OnLoaded, so a change of its signature must still suit that event.
    void RaiseCanvas();
};

}  // namespace kelvarra
