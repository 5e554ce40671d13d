#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Collectable;
class Image;
class Label;
class Player;

/// What the shells that a fish has found in this run are worth.
class ShellScoreGUI : public Component {
public:
    Ref<Label> shellText;

    static void Describe(Schema<ShellScoreGUI>& type);

private:
    void OnEnable() override;
    void UpdateShellScore(Player& player);
};

/// How many shells of each kind were picked up in this run, whatever they were worth.
class ShellGUI : public Component {
public:
    Ref<Label> shell;
    Ref<Label> pearl;
    Ref<Label> gem;
    Ref<Label> gold;
    Ref<Image> shellImage;
    Sprite kelvarraSprite;
    Sprite deepSprite;

    static void Describe(Schema<ShellGUI>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void UpdateShells(Collectable& collectable);

    int _shellCount = 0;
    int _pearlCount = 0;
    int _gemCount = 0;
    int _goldCount = 0;
};

}  // namespace kelvarra
