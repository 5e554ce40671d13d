/*
 * Plays the endless mode in a small arena built from text scenes, and checks its levels, looks,
 * music, spawners, roaming bosses and daily quests. The fixture writes the spawn tables and quests
 * in its constructor; StartEndless then builds the arena around one InfinityManager, which the
 * tests reach through its static Instance. From there a test acts as play would, by score,
 * position or damage, lets simulated time run, and reads the result from the manager, the scene or
 * the rows saved in LocalRepository.
 */
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/behaviours/ability_seeking.h"
#include "creatures/life/creature_life.h"
#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "levels/bosses/brawl_boss.h"
#include "levels/bosses/duo_boss_event.h"
#include "levels/endless/infinity_manager.h"
#include "levels/endless/progressive_spawner.h"
#include "levels/endless/spawn_events.h"
#include "levels/pickups/clam_trigger.h"
#include "meta/quests/daily_quest_manager.h"
#include "support/arena_test.h"
#include "ui/hud/meters/infinity_level_gui.h"
#include "ui/hud/quests/daily_quest_gui.h"

namespace kelvarra {
namespace {

class EndlessTest : public ArenaTest {
protected:
    EndlessTest() {
        // These entries have to exist before a scene that names them by path, as in
        // test/table#table. In mixed, dummies and idle cover the same levels and differ in
        // isActive, so a plain count tells whether inactive entries are left out.
        Write("test/table", R"(
assets:
  dummies: {SpawnCreature: {objectToSpawn: test/dummy, minCount: 2, maxCount: 4, minLevel: 1, maxLevel: 30}}
  early: {SpawnCreature: {objectToSpawn: test/dummy, minLevel: 3, maxLevel: 5}}
  idle: {SpawnCreature: {objectToSpawn: test/dummy, minLevel: 1, maxLevel: 30, isActive: false}}
  table: {SpawnEventConfiguration: {spawnEvents: [test/table#dummies]}}
  mixed: {SpawnEventConfiguration: {spawnEvents: [test/table#early, test/table#idle, test/table#dummies]}}
)");
        // sprats and deep share the key sprat and the target of 2 but differ in isDeepQuest, so
        // the same kills can be checked against both lists.
        Write("test/quests", R"(
assets:
  sprats: {DailyQuest: {dailyQuestName: Eat 15 sprats, questKey: sprat, untilComplete: 2, icon: creatures/sprat, type: Eat, reward: rewards/gems#small}}
  boss: {DailyQuest: {dailyQuestName: Beat the Old Lantern, questKey: lantern, untilComplete: 1, icon: fish/angler, type: Boss, reward: rewards/gems#small}}
  deep: {DailyQuest: {dailyQuestName: Eat 12 glass fish, questKey: sprat, untilComplete: 2, icon: creatures/sprat, type: Eat, reward: rewards/gems#small, isDeepQuest: true}}
)");
        Write(
            "Singletons/DailyQuestManager",
            "DailyQuestManager: {dailyQuests: [test/quests#sprats, test/quests#boss], deepQuests: [test/quests#deep]}");
    }

    /// An endless arena with its manager, and `objects` besides.
    void StartEndless(const std::string& objects = "", bool deep = false) {
        // `objects` is appended straight after the last list item, so it must itself be a list of
        // top-level items.
        StartArena(R"(
- {use: interface/boss_banner}
- name: Endless
  InfinityManager: {bossIntro: Boss Banner, themes: [ff0000, 00ff00], terrains: [Rock], backgroundTerrains: [Far rock],
                   backgroundMusic: [music/reef, music/kelp]}
- {name: Rock, use: scenery/reef/terrain, at: [0, 200], Terrain: {points: [[0, 0], [10, 0], [5, 5]]}}
- {name: Far rock, use: scenery/reef/terrain, at: [0, 220], Terrain: {points: [[0, 0], [10, 0], [5, 5]]}}
)" + objects,
                   deep ? "isInfinityLevel: true, isDeepLevel: true" : "isInfinityLevel: true");
        RunFor(0.5f);
    }

    // Dereferences the static Instance, so a StartEndless has to come first. Ask again after
    // another start instead of keeping the reference, as that builds a new arena.
    static InfinityManager& Manager() { return *InfinityManager::Instance; }

    /// Sets the run's score to `score` by earning the difference.
    static void ScoreTo(int score) { Fish().AddScore(score - Player::score, Fish().Position()); }
};

TEST_F(EndlessTest, TheScoreRaisesTheLevelOneThresholdAtATime) {
    StartEndless();
    ScoreTo(52);
    EXPECT_EQ(Manager().levelIndex, 1);
    // Awards just the missing point, 53 - 52 = 1. The expected figures fit thresholds of 18.5 *
    // (level + 1)^1.5: level 1 ends at 52.3, level 2 at 96.1 and level 3 at 148.
    ScoreTo(53);
    EXPECT_EQ(Manager().levelIndex, 2);

    StartEndless();
    ScoreTo(40);
    ScoreTo(200);
    EXPECT_EQ(Manager().levelIndex, 2) << "a leap over two thresholds gains one level";
    // At 200 the level is still 2 although 96.1 is long passed; the next award, here a single
    // point, brings the next level.
    ScoreTo(201);
    EXPECT_EQ(Manager().levelIndex, 3);
    EXPECT_NEAR(Manager().CurrentLevel(), 96.1f, 0.1f);
    EXPECT_NEAR(Manager().UntilNextLevel(), 148.0f, 0.1f);
}

TEST_F(EndlessTest, TheLevelBarFillsFromTheStartOfTheLevel) {
    // Level 1 fills from zero: 26 / 52.3 is about 0.5. Level 2 runs from 52.3 to 96.1, so 74 gives
    // 21.7 / 43.8, again about 0.5. A score of 100 lies beyond 96.1 and gives an empty bar.
    EXPECT_NEAR(InfinityLevelGUI::Fill(18.5f, 1, 26), 0.5f, 0.01f);
    EXPECT_NEAR(InfinityLevelGUI::Fill(18.5f, 2, 74), 0.5f, 0.02f);
    EXPECT_EQ(InfinityLevelGUI::Fill(18.5f, 2, 100), 0) << "past the next threshold";
}

TEST_F(EndlessTest, TheLookAndTheMusicChangeAtTheTenthLevelAndNotTheEleventh) {
    StartEndless();
    // Eight calls take the level from 1 to 9 with the first theme still on; the ninth call, below,
    // reaches 10.
    for (int level = 2; level < 10; ++level) Manager().NextLevel();
    RunFor(0.2f);
    EXPECT_EQ(Manager().colorIndex, 0);
    Manager().NextLevel();
    RunFor(1.2f);
    EXPECT_EQ(Manager().colorIndex, 1);
    EXPECT_EQ(SoundManager::Instance().musicSource->clip, Clip("music/kelp"));
    // Theme 1 is 00ff00, so the near rock turns pure green. The camera takes a duller shade with
    // green at 0.9, and the far rock must match that shade exactly.
    EXPECT_EQ(The<Terrain>("Rock").Tint().colors.At(0), (Color{0, 1, 0, 1}));
    const Color background = Camera::Main()->backgroundColor;
    EXPECT_NEAR(background.g, 0.9f, 0.001f);
    EXPECT_EQ(The<Terrain>("Far rock").Tint().colors.At(0), background);

    Manager().NextLevel();
    RunFor(1.2f);
    EXPECT_EQ(Manager().colorIndex, 1);
    EXPECT_EQ(Manager().musicIndex, 1);
    EXPECT_NEAR(SoundManager::Instance().musicSource->volume, GameSettings::MusicSetting(), 0.001f)
        << "the new track fades in to the music volume";
}

TEST_F(EndlessTest, EveryThirdOpenedClamLetsTheSocketsTakePearlsAgain) {
    StartEndless(R"(
- {name: Pearl, use: pickups/pearl, at: [20, 0], RigidBody: {gravityScale: 0}}
- {name: Socket, use: pickups/socket, at: [50, 0]}
)");
    Manager().clamTriggers = {Named("Socket").Find<ClamTrigger>()};
    // The order counts: the fish first picks up the pearl at x = 20, then carries it to the socket
    // at 50. Without gravity the pearl waits where it was put.
    Fish().Object().SetPosition({20, 0});
    RunFor(0.3f);
    Fish().Object().SetPosition({50, 3});
    RunFor(0.5f);
    const ClamTrigger& socket = The<ClamTrigger>("Socket");
    ASSERT_TRUE(socket.HasBeenOpened());
    Manager().ClamOpened();
    Manager().ClamOpened();
    EXPECT_TRUE(socket.HasBeenOpened());
    Manager().ClamOpened();
    EXPECT_FALSE(socket.HasBeenOpened());
}

TEST_F(EndlessTest, TheTableOffersOnlyTheActiveEntriesOfTheLevel) {
    Start();
    const auto& mixed = Resources::Load<SpawnEventConfiguration>("test/table#mixed");
    // Both ends of a range are included. early covers 3 to 5 and dummies 1 to 30, so level 2
    // offers one entry, 3 and 5 offer two, and 6 one again. idle would add one to each count if it
    // were offered.
    const std::pair<int, size_t> offered[] = {{2, 1}, {3, 2}, {5, 2}, {6, 1}};
    for (const auto& [level, count] : offered) EXPECT_EQ(mixed.GetSpawnEventsByLevel(level).size(), count) << level;
}

TEST_F(EndlessTest, ASpawnerScattersItsEntryWhenTheFishSwimsInAndThenRests) {
    StartEndless(R"(
- {name: Spawner, at: [60, 0], layer: PlayerInteractionOnly, CircleCollider: {radius: 20, trigger: true},
   ProgressiveSpawner: {sec: test/table#table, radius: 10, playerRadius: 5, spawnTime: 3}}
)");
    const auto dummies = [] { return std::ranges::count_if(World::FindAll<CreatureAI>(), &Component::IsRunning); };
    Fish().Object().SetPosition({60, 0});
    RunFor(0.3f);
    EXPECT_EQ(dummies(), 0) << "a fish put down inside it brings nothing";

    Fish().Object().SetPosition({0, 0});
    RunFor(0.3f);
    // x = 44 is 16 from the spawner's centre, inside its trigger of radius 20. The stop at 0
    // before it matters, because the fish has to leave the trigger to be able to enter it again.
    Fish().Object().SetPosition({44, 0});
    RunFor(0.3f);
    const auto first = dummies();
    // With minCount 2 and maxCount 4 the result is 2 or 3: the upper bound is left out.
    EXPECT_TRUE(first == 2 || first == 3) << first;
    ProgressiveSpawner& spawner = The<ProgressiveSpawner>("Spawner");
    EXPECT_FALSE(spawner.isActive);

    Fish().Object().SetPosition({0, 0});
    RunFor(0.3f);
    Fish().Object().SetPosition({44, 0});
    RunFor(0.3f);
    EXPECT_EQ(dummies(), first) << "it rests";
    // The second visit came less than a second after the spawn, well within the spawnTime of 3.
    // These 3 seconds take the spawner past its rest.
    RunFor(3);
    EXPECT_TRUE(spawner.isActive);
}

TEST_F(EndlessTest, ARoamingBossComesBackToTheNearestSpotFarEnoughFromThePlayer) {
    const auto bossAt = [&](const std::string& spots) {
        StartEndless(R"(
- name: Boss
  use: test/dummy
  at: [150, 0]
  BrawlBoss: {ai: ., bossName: Boss}
)" + spots);
        // The list is rebuilt from the named spots alone. FindNamed gives an empty Ref for a name
        // that the scene lacks, so the case with two spots simply adds two.
        Manager().bossPositions.clear();
        for (const char* name : {"Spot A", "Spot B", "Spot C"})
            if (const Ref<SceneObject> spot = World::FindNamed(name)) Manager().bossPositions.push_back(spot);
        SceneObject& boss = Named("Boss");
        boss.SetActive(true);
        boss.Get<BrawlBoss>().SpawnCloserToTarget();
        return boss.Position().x;
    };
    EXPECT_EQ(bossAt("- {name: Spot A, at: [40, 0]}\n- {name: Spot B, at: [60, 0]}\n- {name: Spot C, at: [90, 0]}"),
              60);
    // Neither spot is taken: 40 is too near, as in the case above, and the boss stays at 150
    // instead of going to 120.
    EXPECT_EQ(bossAt("- {name: Spot A, at: [40, 0]}\n- {name: Spot B, at: [120, 0]}"), 150);
}

TEST_F(EndlessTest, TheRunCountsItsDailyQuestDownAndStoresItOnceDone) {
    const std::string objects = R"(
- {name: Tracker canvas, Canvas: {}, children: [{use: interface/level/meters/daily_quest, name: Tracker, slot: 1, type: Eat}]}
- {use: test/dummy, CreatureLife: {creatureKey: sprat}, each: [{name: Prey 1, at: [30, 0]}, {name: Prey 2, at: [30, 10]}, {name: Prey 3, at: [30, 20]}]}
)";
    const auto kill = [this](int which) {
        The<CreatureLife>(fmt::format("Prey {}", which)).TakeDamage(Hazard(500), true);
        RunFrames(1);
    };
    // Slot 1 exists in both lists, so isDeep is needed to tell the rows apart. The result of First
    // is dereferenced, so the row must already be stored.
    const auto stored = [](bool isDeep) {
        return *LocalRepository::Instance().First(Where(&DailyQuestProgress::questSlot) == 1 &&
                                                  Where(&DailyQuestProgress::isDeep) == isDeep);
    };
    StartEndless(objects, true);
    // Entered by hand so that stored(false) has a row to read during a deep run. Its isDeep keeps
    // its default, which the lookup with false relies on.
    DailyQuestProgress kelvarra;
    kelvarra.questSlot = 1;
    kelvarra.questKey = "sprat";
    LocalRepository::Instance().Insert(kelvarra);
    kill(1);
    kill(2);
    EXPECT_TRUE(stored(true).isCompleted);
    EXPECT_EQ(stored(false).progress, 0) << "the Kelvarra quest does not count in the Deep";
    // Clears the rows of the deep run, so that the second run starts its count from nothing.
    LocalRepository::Instance().DeleteAll<DailyQuestProgress>();

    StartEndless(objects);
    kill(1);
    EXPECT_EQ(The<Label>("Tracker/Left").Text(), "1");
    EXPECT_EQ(stored(false).progress, 0) << "kept until the run state changes";
    // This kill reaches the target of 2, and completion is stored at once, without a change of run
    // state.
    kill(2);
    EXPECT_TRUE(stored(false).isCompleted);
    // A third kill after completion must not push the progress past 2.
    kill(3);
    EXPECT_EQ(The<DailyQuestGUI>("Tracker").Progress()->progress, 2);
}

TEST_F(EndlessTest, ABeatenRoamingBossCompletesTheDailyBossQuestOfItsKind) {
    StartEndless(R"(
- {name: Boss, use: test/dummy, at: [30, 0], CreatureLife: {creatureKey: lantern}, BrawlBoss: {ai: ., bossName: Old Lantern}}
- {name: Stranger, use: test/dummy, at: [30, 20], CreatureLife: {creatureKey: sprat}, BrawlBoss: {ai: ., bossName: Hammerjaw}}
)");
    DailyQuestProgress row;
    row.questSlot = 3;
    row.questKey = "lantern";
    row.isActive = true;
    LocalRepository::Instance().Insert(row);
    const auto stored = [] {
        return *LocalRepository::Instance().First(Where(&DailyQuestProgress::questSlot) == 3 &&
                                                  Where(&DailyQuestProgress::isDeep) == false);
    };
    // Stranger has to fall first: its key is sprat, not lantern, and the row must still be open
    // afterwards. With Boss first the row would already be complete, and a wrong count for
    // Stranger would not show in isCompleted.
    for (const char* name : {"Stranger", "Boss"}) {
        Named(name).SetActive(true);
        The<BrawlBoss>(name).StartBoss();
        The<CreatureLife>(name).TakeDamage(Hazard(500), true);
        RunFor(0.1f);
        EXPECT_EQ(stored().isCompleted, std::string(name) == "Boss") << name;
    }
    EXPECT_EQ(stored().progress, 1);
}

TEST_F(EndlessTest, TheTwinsShareOneLifeAndAFurtherReleaseSkipsThemOnceBeaten) {
    StartEndless(R"(
- {name: Clam 1, use: pickups/reward_clam, at: [-40, -30], ClamEvent: remove, with: {Touch: remove}}
- {name: Clam 2, use: pickups/reward_clam, at: [40, -30], ClamEvent: remove, with: {Touch: remove}}
- {name: Twin 1, use: test/dummy, at: [-40, -20], CreatureAI: {deActivateCreature: false}}
- {name: Twin 2, use: test/dummy, at: [40, -20], CreatureAI: {deActivateCreature: false}}
- name: Twins
  DuoBossEvent: {_bossName: The Ember Twins, _maxLife: 100, _currentLife: 100, _bossList: [Twin 1, Twin 2],
                 _clamAnimators: [Clam 1/Animator, Clam 2/Animator], _bossIntro: Boss Banner,
                 eventEnd: Endless/InfinityManager.BossDefeated}
)");
    DuoBossEvent& twins = The<DuoBossEvent>("Twins");
    // The twins are released by the second call, one for each clam. The 5 seconds after each call
    // leave time for a release to happen, so their absence after the first is a real result.
    twins.IncrementEventCriteria();
    RunFor(5);
    EXPECT_FALSE(Named("Twin 1").IsActive()) << "one event is not enough";
    twins.IncrementEventCriteria();
    RunFor(5);
    ASSERT_TRUE(Named("Twin 1").IsActive());
    ASSERT_TRUE(Named("Twin 2").IsActive());
    EXPECT_FALSE(Wild("Twin 2").actionLocked);

    // 100 - 50 leaves exactly half, which already counts as the half-life event.
    twins.TakeDamage(Hazard(50));
    EXPECT_TRUE(twins._halfLifeEventTriggered);
    EXPECT_FALSE(twins._bossDefeated);
    // 60 is more than the 50 left and ends the fight. The further 10 hits an event that is already
    // beaten and must not raise the manager's counter a second time.
    twins.TakeDamage(Hazard(60));
    twins.TakeDamage(Hazard(10));
    RunFrames(2);
    EXPECT_TRUE(twins._bossDefeated);
    EXPECT_EQ(Manager().bossDefeatedCounter, 1) << "beaten once";
    EXPECT_FALSE(World::FindNamed("Twin 1"));
    EXPECT_FALSE(World::FindNamed("Twin 2"));

    // The twins in _bossList are destroyed by now, so a late release has to cope with entries that
    // are gone and must not report another defeat.
    twins.IncrementEventCriteria();
    RunFor(5);
    EXPECT_EQ(Manager().bossDefeatedCounter, 1);
}

}  // namespace
}  // namespace kelvarra
