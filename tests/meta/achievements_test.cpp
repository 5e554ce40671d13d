#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "meta/achievements/achievement_manager.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

class AchievementsTest : public GameTest {
protected:
    void SetUp() override {
        Write("feats/glutton", "Achievement: {key: glutton, achievementName: OK, untilComplete: 10, scoreReward: 5}");
        Write("Singletons/AchievementManager", "AchievementManager: {general: feats}");
    }

    static Achievement& Glutton() { return Resources::Load<Achievement>("feats/glutton"); }
    static AchievementProgress Stored() {
        return *LocalRepository::Instance().GetByKey<AchievementProgress>("glutton");
    }
};

TEST_F(AchievementsTest, ProgressNeverFallsAndIsStoredByAStateChangeOrByQuitting) {
    Start();
    Glutton().UpdateAchievement(2, true);
    Glutton().UpdateAchievement(7, false);
    Glutton().UpdateAchievement(5, false);
    Glutton().UpdateAchievement(-3, true);
    EXPECT_EQ(Glutton().GetAchievementProgress(), 7);
    EXPECT_EQ(Stored().progress, 2);
    GameManager::SetState(GameState::Paused);
    EXPECT_EQ(Stored().progress, 7);

    Glutton().UpdateAchievement(1, true);
    Start();
    EXPECT_EQ(Glutton().GetAchievementProgress(), 8);
}

TEST_F(AchievementsTest, ACompletionIsStoredAndAnnouncedAtOnceAndOnlyOnce) {
    Start();
    int completions = 0;
    Achievement::OnAchievementCompleted.Subscribe(&Glutton(), [&] { ++completions; });
    Glutton().UpdateAchievement(1, true);
    Glutton().UpdateAchievement(INT_MAX, true);
    Glutton().UpdateAchievement(1, true);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Stored().isCompleted);
    EXPECT_EQ(Stored().progress, 10);
    RunFor(1);
    EXPECT_EQ(World::FindFirst<Popup>()->title->Text(), "OK");

    AchievementProgress claimed = Stored();
    claimed.isClaimed = true;
    LocalRepository::Instance().Update(claimed);
    for (int i = 0; i < 2; ++i) AchievementManager::Instance().LoadAchievements();
    EXPECT_EQ(AchievementManager::Instance().currentTotalScore, 5);
    EXPECT_EQ(AchievementManager::GetAchievementPoints(), 5);
}

TEST_F(AchievementsTest, ADuplicateKeyIsADataError) {
    Write("feats/twin", "Achievement: {key: glutton, achievementName: OK}");
    Start();
    EXPECT_THROW(Resources::Template("Singletons/AchievementManager"), DataError);
}

}  // namespace
}  // namespace kelvarra
