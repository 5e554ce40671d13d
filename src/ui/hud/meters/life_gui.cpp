/*
 * Shows life as a number and a bar, with a second bar that trails behind over one second. InitLife
 * records the maximum at start and at each spawn, and picks the look for one fish or two.
 * UpdateLife then measures the current life against that recorded maximum.
 */
#include "ui/hud/meters/life_gui.h"

#include <algorithm>
#include <cmath>

#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "player/player.h"
#include "player/player_spawn_point.h"
#include "ui/hud/hud_colors.h"

namespace kelvarra {

KV_REGISTER(LifeGUI, Component);

namespace {

constexpr float kTrailSeconds = 1;

}  // namespace

void LifeGUI::Describe(Schema<LifeGUI>& type) {
    type.Field("valueText", &LifeGUI::valueText).Required();
    type.Field("bar", &LifeGUI::bar).Required();
    type.Field("effect", &LifeGUI::effect).Required();
    type.Field("icon", &LifeGUI::icon).Required();
    type.Field("achievementIcon", &LifeGUI::achievementIcon).Required();
    type.Field("friendHeart", &LifeGUI::friendHeart).Required();
    type.Field("friendBar", &LifeGUI::friendBar).Required();
    type.Field("soloBar", &LifeGUI::soloBar).Required();
}

void LifeGUI::OnEnable() {
    PlayerLife::OnPlayerLifeChanged.SubscribeWhileEnabled(this, &LifeGUI::UpdateLife);
    PlayerSpawnPoint::OnPlayerSpawned.SubscribeWhileEnabled(this, &LifeGUI::InitLife);
}

void LifeGUI::InitLife() {
    life = maxLife = Player::GetMaxLife();
    valueText->SetText(static_cast<int>(std::nearbyint(maxLife)));
    bar->fill = effect->fill = 1;
    bar->sprite = Player::HasFriend ? friendBar : soloBar;
    bar->color = Player::HasFriend ? kHudWhite : kHudRed;
    friendHeart->SetActive(Player::HasFriend);
    if (LevelManager::Instance->isInfinityLevel) achievementIcon->SetActive(false);
}

void LifeGUI::UpdateLife() {
    // Life may change before InitLife has recorded a maximum, and the division below needs one
    // above zero.
    if (maxLife <= 0) return;
    life = std::max(Player::GetCurrentLife(), 0.f);
    // Rounded up, so that a fish with 0.3 life left shows 1 and not 0.
    valueText->SetText(static_cast<int>(std::ceil(life)));
    // 30 of 40 fills 0.75. Life above the recorded maximum still shows as a full bar.
    bar->fill = std::min(life / maxLife, 1.f);
    Tween::To(*effect, &Image::fill, bar->fill, kTrailSeconds);
    // Healing does not bring the icon back, since nothing here activates it again.
    if (life < maxLife) achievementIcon->SetActive(false);
    if (!punch_.IsPlaying()) punch_ = Tween::PunchScale(icon, 1.1f, 0.5f, 7, 0.2f);
}

}  // namespace kelvarra
