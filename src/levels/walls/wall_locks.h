#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Collectable;
class QuestWall;
class SpriteRenderer;
class WorldText;

/// Unlocks a wall once enough fragments have been taken, and lights a key on it for each.
class KeyFragmentWall : public Component {
public:
    int keyRequired = 5;
    Color openColor;
    Ref<QuestWall> wall;
    std::vector<Ref<SpriteRenderer>> keySpritesRenderers;
    bool isUnlocked = false;
    Clip unlockSFX;

    static void Describe(Schema<KeyFragmentWall>& type);

private:
    void OnWake() override;
    void CountKey(const Collectable& collectable);

    int _keysCollected = 0;
};

/// Unlocks a wall when an endless run reaches the level that is written on it.
class ProgressWall : public Component {
public:
    int progressRequired = 1;
    Ref<SpriteRenderer> backgroundSprite;
    Color openColor;
    Ref<QuestWall> wall;
    Ref<WorldText> label;

    void OnLevelChanged(int currentLevel);

    static void Describe(Schema<ProgressWall>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
