#include "creatures/life/creature_life.h"
#include "engine/data/resources.h"
#include "engine/time.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

class CKindsTest : public ArenaTest {
protected:
    static const Ability& Shipped(const std::string& name) { return Resources::Load<Ability>("abilities/" + name); }

    /// The arena's fish is `character` rather than Pip.
    void StartAs(const std::string& character, const std::string& objects = "") {
        Write("Singletons/CharacterManager",
              fmt::format("CharacterManager: {{characters: [characters/pip, characters/{}]}}", character));
        beforeLoading = [character] {
            CharacterManager::Instance().ClaimCharacter(Resources::Load<Character>("characters/" + character), true);
        };
        StartArena(objects);
    }
};

TEST_F(CKindsTest, TheSongsNotesLandAheadOfWhereTheSingerStoodWhereverItGoes) {
    StartAs("seahorse", R"(
- {use: test/dummy, name: Ahead, at: [6, 0]}
- {use: test/dummy, name: Beside, at: [0, 6]}
)");
    // Three notes, 3 apart: at 0, 3 and 6.
    Shipped("coral_song#rank1").Activate(Fish());
    RunFrames(1);
    Fish().Object().SetPosition({0, 30});
    RunFor(1);
    EXPECT_LT(The<CreatureLife>("Ahead").Life(), 100);
    EXPECT_EQ(The<CreatureLife>("Beside").Life(), 100);
}

TEST_F(CKindsTest, AWarpedFishGainsItsSpeedOverTheTimeScaleAndGivesItBack) {
    StartAs("octopus");
    const int speed = Fish().movementSpeed.GetValue();
    const Ability& warp = Shipped("time_warp#rank2");
    warp.Activate(Fish());
    EXPECT_EQ(Time::Scale(), 0.2f);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + speed * 5);
    warp.Activate(Fish());
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + speed * 5);
    warp.DeActivate(Fish());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Fish().movementSpeed.GetValue(), speed);
}

}  // namespace
}  // namespace kelvarra
