/*
 * Two locks that listen to game-wide events and unlock the wall they refer to. One counts
 * fragments itself, the other compares the level it is told with its target; the wall then decides
 * whether it opens at once.
 */
#include "levels/walls/wall_locks.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "levels/endless/infinity_manager.h"
#include "levels/pickups/collectable.h"
#include "levels/walls/quest_wall.h"

namespace kelvarra {

KV_REGISTER(KeyFragmentWall, Component);
KV_REGISTER(ProgressWall, Component);

void KeyFragmentWall::Describe(Schema<KeyFragmentWall>& type) {
    type.Field("keyRequired", &KeyFragmentWall::keyRequired).AtLeast(1);
    type.Field("openColor", &KeyFragmentWall::openColor);
    type.Field("wall", &KeyFragmentWall::wall).Required();
    type.Field("keySpritesRenderers", &KeyFragmentWall::keySpritesRenderers);
    type.Field("unlockSFX", &KeyFragmentWall::unlockSFX);
}

void KeyFragmentWall::OnWake() {
    Collectable::OnCollected.Subscribe(this, &KeyFragmentWall::CountKey);
}

void KeyFragmentWall::CountKey(const Collectable& collectable) {
    if (isUnlocked || collectable.type != CollectableType::Fragment) return;
    // The count is the index of the next key, so the first fragment lights key 0. Fragments beyond
    // the listed keys still count but light nothing.
    if (_keysCollected < std::ssize(keySpritesRenderers)) keySpritesRenderers[_keysCollected]->color = openColor;
    // With keyRequired 5, the first four fragments return here and the fifth unlocks the wall.
    if (++_keysCollected < keyRequired) return;
    wall->UnlockQuestWall();
    SoundManager::PlayRandomSfx(unlockSFX);
    isUnlocked = true;
}

void ProgressWall::Describe(Schema<ProgressWall>& type) {
    type.Field("progressRequired", &ProgressWall::progressRequired).Required().AtLeast(1);
    type.Field("backgroundSprite", &ProgressWall::backgroundSprite).Required();
    type.Field("openColor", &ProgressWall::openColor);
    type.Field("wall", &ProgressWall::wall).Required();
    type.Field("label", &ProgressWall::label).Required();
}

void ProgressWall::OnStart() {
    label->text = std::to_string(progressRequired);
    InfinityManager::OnLevelChanged.Subscribe(this, &ProgressWall::OnLevelChanged);
}

void ProgressWall::OnLevelChanged(int currentLevel) {
    // The wall may be gone while the run goes on, hence the null check. With progressRequired 3,
    // level 2 returns here, while 3, 4 and later ones repeat the unlock, which the wall tolerates.
    if (currentLevel < progressRequired || !wall) return;
    wall->UnlockQuestWall();
    backgroundSprite->color = openColor;
}

}  // namespace kelvarra
