/*
 * Plays out meetings between Pip and creatures as their own data defines them, with few settings
 * changed, to check that the game stays fair: prey can be caught, enemies hurt but leave time to
 * react, and growth turns a hunter into prey. Meet loads a fresh scene and returns the creature,
 * and Hunt then steers Pip by hand, because its input is switched off. Further tests cover the
 * sounds and random choice of emotes, the lurker's whole fight, and a minute in a closed tank. The
 * limits in seconds and units are tolerances, so a change to a creature's data can break them.
 */
#include "creatures/behaviours/wild_test.h"
#include "creatures/creature_action.h"
#include "creatures/random_emote.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/random.h"
#include "engine/scene/world.h"
#include "levels/effects/following_effects.h"

namespace kelvarra {
namespace {

class WildCreaturesTest : public WildTest {
protected:
    /// Puts the creature to the left of Pip, facing it, behind its back.
    Ref<CreatureAI> Meet(const std::string& kind, float pipScale = 1.3f) {
        StartWater(fmt::format("- {{name: Wild, use: creatures/{}, at: [-18, 2]}}", kind), pipScale);
        return The<CreatureAI>("Wild");
    }

    /// Pip swims straight at the creature at its starting speed. Returns whether that is the creature's end.
    bool Hunt(const Ref<CreatureAI>& prey, float seconds) {
        constexpr float kPipSpeed = 20;
        // Serves as the condition of RunUntil and also does the steering, so Pip is turned towards
        // the prey and given its speed again at each check.
        const auto chase = [&] {
            // The reference turns empty when the creature is destroyed, so it must be tested
            // before the position is read.
            if (!prey) return true;
            CreatureAction::RotateTo(Pip(), prey->Position());
            Pip().cRigidBody2D->velocity = Pip().Object().Right() * kPipSpeed;
            return false;
        };
        return RunUntil(chase, seconds);
    }
};

TEST_F(WildCreaturesTest, PreyFleesHarmlesslyButIsCaughtAndPaysItsScore) {
    for (const char* kind :
         {"fry", "sprat", "shrimp", "butterflyfish", "anchovy", "sardine", "glass_fish", "lanternfish", "ember_fish"}) {
        SCOPED_TRACE(kind);
        const Ref<CreatureAI> prey = Meet(kind);
        // Moves the prey from behind Pip's back to a point level with it and 12 away.
        prey->Object().SetPosition({-12, 0});
        prey->deActivateCreature = false;
        // Read now, because the prey no longer exists once the hunt has succeeded.
        const int points = prey->life->scorePoints;
        ASSERT_TRUE(RunUntil([&] { return prey->GetState() == CreatureState::Fleeing; }, 3));
        RunFor(1.5f);
        // Pip is to the right of the prey, so a negative x is movement away from it.
        EXPECT_LT(prey->cRigidBody2D->velocity.x, 0);

        EXPECT_TRUE(Hunt(prey, 8));
        // The score must equal the points of this one kind, so it has to start from zero again
        // with each scene that Meet loads.
        EXPECT_EQ(Player::GetScore(), points);
        EXPECT_EQ(Pip().life->Life(), kPipLife);
    }
}

TEST_F(WildCreaturesTest, EveryEnemyFindsAndHurtsAStillFishButLeavesItTimeToGetAway) {
    for (const char* kind :
         {"damselfish", "parrotfish", "barracuda", "grouper", "garibaldi", "turtle", "kelp_bass", "wolf_eel",
          "lionfish", "ray", "shark", "hammerhead", "viperfish", "angler", "lurker", "gulper", "whale"}) {
        SCOPED_TRACE(kind);
        Meet(kind);
        // Pip stays where it is, as its input is off, so the creature has 10 seconds to find it
        // and land a first hit. From then on Pip may lose no more than 30 of its 60 life within
        // the next 0.7 seconds.
        ASSERT_TRUE(RunUntil([] { return Pip().life->Life() < kPipLife; }, 10));
        RunFor(0.7f);
        EXPECT_GE(Pip().life->Life(), kPipLife / 2);
    }
}

// The shark drools as it sets off, a bully teases and a biter grins: none of them in silence.
TEST_F(WildCreaturesTest, EveryFeelingThatAWildCreatureShowsHasItsSound) {
    const RandomEmote& emote = Meet("shark")->Object().Get<RandomEmote>();
    for (const Clip* sound :
         {&emote.angryEmoteSFX, &emote.coolEmoteSFX, &emote.cryEmoteSFX, &emote.dissapointedEmoteSFX,
          &emote.droolEmoteSFX, &emote.happyEmoteSFX, &emote.kissEmoteSFX, &emote.sadEmoteSFX, &emote.shockedEmoteSFX,
          &emote.sickEmoteSFX, &emote.sillyEmoteSFX, &emote.smileEmoteSFX}) {
        // The list holds addresses, which are never null, so the clip itself has to be tested.
        EXPECT_TRUE(*sound);
    }
}

// A picker shows nothing unless its first draw is within the chance, and then the emote that its second draw falls on.
TEST_F(WildCreaturesTest, AMoodPicksItsEmoteByTwoDraws) {
    using Picker = void (RandomEmote::*)(float);
    struct Mood {
        Picker picker;
        // The emotes of the second draw's bands: up to 24, 32, 49, 65, 74 and 99.
        std::array<const char*, 6> bands;
    };
    const std::array moods{
        Mood{&RandomEmote::randomPositiveEmote, {"cool", "cool", "happy", "happy", "smile", "smile"}},
        Mood{&RandomEmote::randomNegativeEmote, {"sad", "angry", "angry", "disappointed", "disappointed", "cry"}},
        Mood{&RandomEmote::randomTeaseEmote, {"drool", "happy", "happy", "cool", "cool", "silly"}},
        Mood{&RandomEmote::randomLoveEmote, {"kiss", "kiss", "happy", "happy", "drool", "drool"}},
    };
    // Each end belongs to its own band, and the last one has to cover the highest draw, or the
    // lookup would run past the six bands.
    constexpr std::array kBandEnds{24, 32, 49, 65, 74, 99};
    RandomEmote& emote = Meet("shark")->Object().Get<RandomEmote>();
    const auto shown = [] {
        std::vector<std::string> faces;
        for (const Ref<EffectEmoji>& bubble : World::FindAll<EffectEmoji>()) {
            // The part after the last slash is the emote's name. Without a slash, rfind gives
            // npos, which wraps to 0 when 1 is added, and the whole name is kept.
            if (bubble->Object().IsActive()) faces.push_back(bubble->cgName.substr(bubble->cgName.rfind('/') + 1));
        }
        return faces;
    };
    for (uint64_t seed = 0; seed < 60; ++seed) {
        for (const Mood& mood : moods) {
            for (const float chance : {0.f, 40.f, 100.f}) {
                // Bubbles from the pass before would otherwise be counted among those shown in
                // this one.
                for (const Ref<EffectEmoji>& bubble : World::FindAll<EffectEmoji>()) bubble->Object().SetActive(false);
                Random draws(seed);
                const int first = draws.Percent();
                const int second = draws.Percent();
                // Finds the first end that is not below the draw: 24 gives band 0, 25 gives band 1
                // and 50 gives band 3.
                const size_t band = std::ranges::lower_bound(kBandEnds, second) - kBandEnds.begin();
                std::vector<std::string> expected;
                // The bound is inclusive, so even a chance of 0 shows an emote when the first draw
                // is 0.
                if (first <= chance) expected.emplace_back(mood.bands[band]);

                // Reseeding with the same seed makes the picker draw the two numbers foreseen
                // above. That works only while it draws the chance first and the emote second,
                // with no other draw before them.
                Random::Cosmetic() = Random(seed);
                (emote.*mood.picker)(chance);
                EXPECT_EQ(shown(), expected) << "draws " << first << " and " << second;
            }
        }
    }
}

TEST_F(WildCreaturesTest, APredatorBecomesPreyOncePipHasGrown) {
    // Not const, because the second Meet loads a new scene and the reference has to move on to the
    // new grouper.
    Ref<CreatureAI> grouper = Meet("grouper");
    EXPECT_FALSE(Hunt(grouper, 2));
    // At the starting size, two seconds of swimming straight at it must not cost the grouper any
    // life.
    EXPECT_EQ(grouper->life->Life(), grouper->life->MaxLife());

    grouper = Meet("grouper", 3.3f);
    EXPECT_TRUE(RunUntil([&] { return grouper->GetState() == CreatureState::Fleeing; }, 2));
    grouper->deActivateCreature = false;
    EXPECT_TRUE(Hunt(grouper, 15));
    EXPECT_EQ(Pip().life->Life(), kPipLife);
}

TEST_F(WildCreaturesTest, ALurkerGulpsLuresBackWhatGetsAwayAndRunsForItsDenOnceBittenHalfway) {
    StartWater(R"(
- {name: Den, at: [-70, -50]}
- {name: Wild, use: creatures/lurker, at: [-14, 0], CreatureAI: {deActivateCreature: false}, AnglerFleeing: {points: [Den]}})");
    const Ref<CreatureAI> lurker = &The<CreatureAI>("Wild");
    ASSERT_TRUE(RunUntil([&] { return lurker->GetState() == CreatureState::Seeking; }, 3));
    EXPECT_TRUE(RunUntil([&] { return lurker->skillObject->IsActive(); }, 15));

    // Pip is put in front of the lurker again and again below, and must outlive up to 20 seconds
    // of that.
    Pip().life->SetDamageable(false);
    const auto getAway = [&] {
        // Whenever the lurker comes closer than 10, Pip is set down 12 ahead of it in the
        // direction it faces: out of reach, but still in front.
        if (Distance(*lurker) < 10) Pip().Object().SetPosition(lurker->Position() + lurker->Object().Right() * 12.f);
        return lurker->ps->IsEmitting();
    };
    EXPECT_TRUE(RunUntil(getAway, 20));

    Pip().Object().SetPosition({40, 0});
    // Bites until life is below half, however many that takes. The mark of recent damage is
    // cleared before each bite, so that one following at once in the same frame still counts.
    while (lurker->life->Life() >= lurker->life->MaxLife() / 2) {
        lurker->life->SetRecentlyDamaged(false);
        lurker->life->TakeDamage(*Pip().biteAttack);
    }
    RunFor(0.5f);
    EXPECT_EQ(lurker->GetState(), CreatureState::Fleeing);
    // Measured only once it is fleeing, so the 10 units must be gained in the 3 seconds that
    // follow.
    const float before = glm::distance(lurker->Position(), Named("Den").Position());
    RunFor(3);
    EXPECT_LT(glm::distance(lurker->Position(), Named("Den").Position()), before - 10);
}

TEST_F(WildCreaturesTest, ATankKeepsItsFishAliveUprightAndMoving) {
    StartWater(R"(
- use: scenery/reef/terrain
  at: [200, 0]
  Terrain:
    points: [[-90, -60, corner], [90, -60, corner], [90, 60, corner], [-90, 60, corner]]
    holes: [[[-38, -14], [-10, -20], [12, -16], [38, -16], [38, 18], [0, 22], [-37, 18]]]
- name: Tank
  at: [200, 0]
  children:
    - {use: creatures/sprat, at: [[-16, 2], [-19, 5], [10, 10]], CreatureAI: {deActivateCreature: false}}
    - {use: creatures/damselfish, at: [20, 4], CreatureAI: {deActivateCreature: false}}
    - {use: creatures/grouper, at: [0, -6], CreatureAI: {deActivateCreature: false}}
)");
    // 3600 frames, which is a minute at 60 frames a second.
    constexpr int kFrames = 60 * 60;
    // Three sprats, a damselfish and a grouper. The same references are used in each frame, so
    // this counts on all five living through the minute.
    const auto fish = Named("Tank").FindAllInChildren<CreatureAI>();
    std::vector<int> bellyUp(fish.size()), stalled(fish.size());
    for (int frame = 0; frame < kFrames; ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < fish.size(); ++i) {
            // The matrix's y column is the fish's own up direction. Once normalized, a y below
            // -0.5 means that it is tilted by more than 120 degrees from upright.
            bellyUp[i] += Normalized(fish[i]->Object().Matrix().y).y < -0.5f;
            stalled[i] += glm::length(fish[i]->cRigidBody2D->velocity) < 0.5f;
        }
    }
    for (size_t i = 0; i < fish.size(); ++i) {
        SCOPED_TRACE(fish[i]->Name());
        EXPECT_LT(bellyUp[i], kFrames / 50);
        EXPECT_LT(stalled[i], kFrames / 10);
        // The hole in the terrain reaches from y = -20 to 22, so a fish beyond 25 has left the
        // tank through its wall.
        EXPECT_LT(std::abs(fish[i]->Position().y), 25);
    }
}

}  // namespace
}  // namespace kelvarra
