/*
 * Describes the shared icons and effect templates to the schema, picks the icon for a stat, and
 * raises the canvas. Waking subscribes RaiseCanvas to scene loads, and the start calls it once
 * more, so the order goes up by one each time. The effects are started through their own classes,
 * not here.
 */
#include "levels/effects/effect_manager.h"

#include "engine/data/schema.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_life.h"
#include "levels/effects/effect_particle.h"
#include "levels/effects/following_effects.h"
#include "levels/effects/gold_coin_effect.h"

namespace kelvarra {

KV_REGISTER(EffectManager, Component);

// The quoted names are keys of their own: renaming a member leaves them as they were, and a new
// member stays unknown to the schema until it has a line here.
void EffectManager::Describe(Schema<EffectManager>& type) {
    type.Field("canvas", &EffectManager::canvas).Required();
    type.Field("attackIcon", &EffectManager::attackIcon).Required();
    type.Field("largeGoldIcon", &EffectManager::largeGoldIcon).Required();
    type.Field("goldIcon", &EffectManager::goldIcon).Required();
    type.Field("gemIcon", &EffectManager::gemIcon).Required();
    type.Field("pearlIcon", &EffectManager::pearlIcon).Required();
    type.Field("sizeIcon", &EffectManager::sizeIcon).Required();
    type.Field("timeIcon", &EffectManager::timeIcon).Required();
    type.Field("shellIcon", &EffectManager::shellIcon).Required();
    type.Field("speedIcon", &EffectManager::speedIcon).Required();
    type.Field("lifeIcon", &EffectManager::lifeIcon).Required();
    type.Field("lockedStar", &EffectManager::lockedStar).Required();
    type.Field("unlockedStar", &EffectManager::unlockedStar).Required();
    type.Field("friendToken", &EffectManager::friendToken).Required();
    // A Color, unlike its neighbours, which are sprites above and effects below.
    type.Field("goldLabelEffect", &EffectManager::goldLabelEffect).Required();
    type.Field("emojiAngry", &EffectManager::emojiAngry).Required();
    type.Field("emojiCool", &EffectManager::emojiCool).Required();
    type.Field("emojiCry", &EffectManager::emojiCry).Required();
    type.Field("emojiDisappointed", &EffectManager::emojiDisappointed).Required();
    type.Field("emojiDrool", &EffectManager::emojiDrool).Required();
    type.Field("emojiHappy", &EffectManager::emojiHappy).Required();
    type.Field("emojiKiss", &EffectManager::emojiKiss).Required();
    type.Field("emojiSad", &EffectManager::emojiSad).Required();
    type.Field("emojiShocked", &EffectManager::emojiShocked).Required();
    type.Field("emojiSick", &EffectManager::emojiSick).Required();
    type.Field("emojiSilly", &EffectManager::emojiSilly).Required();
    type.Field("emojiSmile", &EffectManager::emojiSmile).Required();
    type.Field("bubblePop", &EffectManager::bubblePop).Required();
    type.Field("effectLife", &EffectManager::effectLife).Required();
    type.Field("goldEffect", &EffectManager::goldEffect).Required();
    type.Field("labelEffect", &EffectManager::labelEffect).Required();
    type.Field("stunEffect", &EffectManager::stunEffect).Required();
}

Sprite EffectManager::GetStatIcon(StatType statType) const {
    switch (statType) {
        case StatType::Life: return lifeIcon;
        case StatType::Attack: return attackIcon;
        case StatType::Speed: return speedIcon;
        case StatType::Size: return sizeIcon;
        // An empty sprite tests false, which makes EffectLabel::SetIcon disable its renderer and
        // leave the text alone.
        default: return {};
    }
}

void EffectManager::OnServiceWake() {
    // Ties later scene loads to RaiseCanvas; without it the canvas would be raised only at the
    // start.
    Scenes::OnLoaded.Subscribe(this, &EffectManager::RaiseCanvas);
}

void EffectManager::RaiseCanvas() {
    // Nothing here lowers it again: an order of 5 is 6 after the start and 7 after one further
    // load.
    ++canvas->order;
}

}  // namespace kelvarra
