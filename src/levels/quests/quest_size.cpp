/*
 * Counts score changes towards a target that hard mode may replace, and stops listening once it is
 * reached; endless levels count nothing.
 */
#include "levels/quests/quest_size.h"

#include <fmt/format.h>

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "levels/level_manager.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(QuestSize, Quest);

void QuestSize::OnStart() {
    if (LevelManager::IsEndless()) return;
    Player::OnScoreChanged.SubscribeWhileEnabled(this, &QuestSize::CheckSizeChanged);
    if (GameSettings::HardMode() && untilCompleteHM != 0) untilComplete = untilCompleteHM;
    // Comes after the target is settled, so that listeners such as the wall text redraw with the
    // hard-mode number.
    SetProgress(0);
}

void QuestSize::CheckSizeChanged() {
    if (Count()) Player::OnScoreChanged.Unsubscribe(this);
}

std::string QuestSize::QuestStatus() const {
    return fmt::format("{}/{}", Progress(), untilComplete);
}

}  // namespace kelvarra
