/*
 * Holds two independent counters that share ShowCount for their label and punch. ShellScoreGUI
 * copies a total that the player keeps, while ShellGUI adds up its own tally per kind from the
 * pickup events.
 */
#include "ui/hud/meters/shell_counters.h"

#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "levels/pickups/collectable.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ShellScoreGUI, Component);
KV_REGISTER(ShellGUI, Component);

namespace {

void ShowCount(Label& label, int count) {
    label.SetText(count);
    Tween::PunchScale(label, 0.3f, 0.3f);
}

}  // namespace

void ShellScoreGUI::Describe(Schema<ShellScoreGUI>& type) {
    type.Field("shellText", &ShellScoreGUI::shellText).Required();
}

void ShellScoreGUI::OnEnable() {
    Player::OnShellsChanged.SubscribeWhileEnabled(this, &ShellScoreGUI::UpdateShellScore);
}

void ShellScoreGUI::UpdateShellScore(Player& player) {
    ShowCount(*shellText, player.shellsFound);
}

void ShellGUI::Describe(Schema<ShellGUI>& type) {
    type.Field("shell", &ShellGUI::shell).Required();
    type.Field("pearl", &ShellGUI::pearl).Required();
    type.Field("gem", &ShellGUI::gem).Required();
    type.Field("gold", &ShellGUI::gold).Required();
    type.Field("shellImage", &ShellGUI::shellImage).Required();
    type.Field("kelvarraSprite", &ShellGUI::kelvarraSprite).Required();
    type.Field("deepSprite", &ShellGUI::deepSprite).Required();
}

void ShellGUI::OnWake() {
    // The tallies live only here, so a missed event could not be made up for. ShellScoreGUI can
    // miss one, since it reads the whole total from the player each time.
    Collectable::OnCollected.Subscribe(this, &ShellGUI::UpdateShells);
}

void ShellGUI::OnStart() {
    // Needs the level manager to exist by the time this component starts.
    shellImage->sprite = LevelManager::Instance->isDeepLevel ? deepSprite : kelvarraSprite;
}

void ShellGUI::UpdateShells(Collectable& collectable) {
    switch (collectable.type) {
        // Incremented first, so the label counts the shell just picked up. Collectables of other
        // types fall through to the default and change nothing.
        case CollectableType::Shell: return ShowCount(*shell, ++_shellCount);
        case CollectableType::GoldShell: return ShowCount(*gold, ++_goldCount);
        case CollectableType::GemShell: return ShowCount(*gem, ++_gemCount);
        case CollectableType::PearlShell: return ShowCount(*pearl, ++_pearlCount);
        default: return;
    }
}

}  // namespace kelvarra
