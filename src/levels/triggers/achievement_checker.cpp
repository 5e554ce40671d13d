/*
 * Passes each change of the player's size level on to the achievements listed. The subscription is
 * tied to this component being enabled.
 */
#include "levels/triggers/achievement_checker.h"

#include "engine/data/schema.h"
#include "meta/achievements/achievement.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(AchievementChecker, Component);

void AchievementChecker::Describe(Schema<AchievementChecker>& type) {
    type.Field("sizeAchievements", &AchievementChecker::sizeAchievements);
}

void AchievementChecker::OnEnable() {
    Player::OnSizeLevelChanged.SubscribeWhileEnabled(this, &AchievementChecker::ReportSize);
}

void AchievementChecker::ReportSize(Player& player) const {
    for (const Ref<Achievement>& achievement : sizeAchievements) {
        // The level itself is reported, not the growth since the last report; completed
        // achievements are passed over.
        if (!achievement->IsCompleted()) achievement->UpdateAchievement(player.GetSizeLevel(), false);
    }
}

}  // namespace kelvarra
