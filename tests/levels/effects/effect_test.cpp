/*
 * Checks effects that are started on shared templates and shown by copies kept in the level's
 * pools. A test calls StartEffect on a template, then looks up the copies by key to see how many
 * exist, which are active and what state a reused one is in. Pools belong to the level manager, so
 * loading another scene ends them while the templates carry on. Time is advanced in small steps to
 * catch an effect just before and just after it should end. The flash tests at the end use no pool
 * and watch the material of the fish's body.
 */
#include "levels/effects/effect.h"

#include "engine/data/resources.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/label.h"
#include "levels/effects/effect_gui.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/effect_particle.h"
#include "levels/effects/following_effects.h"
#include "levels/effects/hurtlume_script.h"
#include "levels/effects/object_pooler.h"
#include "levels/level_manager.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

// Provides a level with a manager and a fish, plus a scene named "empty" that has a fish but no
// manager.
class EffectTest : public GameTest {
protected:
    void SetUp() override {
        Write("level", R"(
objects:
  - {name: Manager, LevelManager: {isHomeLevel: true}}
  - {name: Fish, at: [5, 2], HurtlumeScript: {}, children: [{name: Body, SpriteMesh: {sprite: fish/pip}}]}
)");
        Write("empty", "objects: [{name: Fish}]");
        // Two variants of the same effect: one has only its own path, the other names the pool key
        // of a different effect.
        Write("other/bite", "extends: effects/hit");
        Write("other/alias", "{extends: effects/hit, EffectParticle: {cgName: effects/bite}}");
        Start();
        LoadScene("level");
    }

    // Returns the component on the template itself, not on a copy in the scene, so a field changed
    // through it affects what is started later.
    template <class Kind>
    static Kind& Template(const std::string& path) {
        return Resources::Template(path).Get<Kind>();
    }
    // Returns the list by value: copies added to the pool afterwards need a fresh call. The key is
    // the template's path unless cgName gives another.
    static std::vector<Ref<SceneObject>> Copies(const std::string& key) {
        return LevelManager::Instance->ObjectPools.at(key)->pooledObjects;
    }
};

TEST_F(EffectTest, EveryShippedBurstPlaysOutAndIsReused) {
    for (const std::string name :
         {"bite", "enemy_bite", "hit", "bubble_pop", "dash", "spin", "growth", "pickup", "rubble"}) {
        SCOPED_TRACE(name);
        auto& burst = Template<EffectParticle>("effects/" + name);
        // The second start comes while the first burst is still playing, so the pool has to make a
        // second copy.
        burst.StartEffect({1, 1});
        burst.StartEffect({2, 2});
        RunFor(2);
        burst.StartEffect({30, 4});
        RunFrames(2);

        const auto copies = Copies("effects/" + name);
        // Both bursts are over after two seconds, so the third start takes the first copy again;
        // the count stays at two and the other copy stays inactive.
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_FALSE(copies[1]->IsActive());
        EXPECT_EQ(copies[0]->Position(), Vec2(30, 4));
        EXPECT_FALSE(copies[0]->Get<ParticleEmitter>().Particles().empty());
    }
}

// The path other/bite ends like effects/bite but gets its own pool, since the whole path is the
// key. other/alias joins effects/bite through cgName, and because both are started together that
// pool holds two copies.
TEST_F(EffectTest, TemplatesShareAPoolOnlyByAGivenKey) {
    for (const char* path : {"effects/bite", "other/bite", "other/alias"})
        Template<EffectParticle>(path).StartEffect({0, 0});

    EXPECT_EQ(Copies("other/bite").size(), 1u);
    ASSERT_EQ(Copies("effects/bite").size(), 2u);
    // The second copy was asked for through other/alias, yet it bears the name that belongs to the
    // pool's key.
    EXPECT_EQ(Copies("effects/bite")[1]->Name(), "bite");
}

TEST_F(EffectTest, EachLevelHasItsOwnPoolsAndOtherScenesShowNothing) {
    // The template is used across three scenes, so it must not cling to a pool or copy from a
    // level that has gone.
    EffectLinked& stars = *EffectManager::Instance().stunEffect;
    const Ref<EffectLinked> first = stars.StartEffect(Named("Fish"), 0);
    LoadScene("empty");
    // The copy dies with its level and the reference turns empty. Without a level manager a start
    // returns an empty reference instead of failing.
    EXPECT_FALSE(first);
    EXPECT_FALSE(stars.StartEffect(Named("Fish"), 0));
    LoadScene("level");
    EXPECT_TRUE(stars.StartEffect(Named("Fish"), 0));
}

TEST_F(EffectTest, ABurstLentToAFishThatIsPutAwayStillShowsNextTime) {
    auto& spin = Template<EffectParticle>("effects/spin");
    const Ref<ParticleEmitter> lent = spin.StartEffect({5, 2}, Named("Fish"));
    Named("Fish").SetPosition({9, 2});
    // Given an object, the burst moves along with it rather than staying where it began.
    EXPECT_EQ(lent->Position(), Vec2(9, 2));

    // Putting the fish away takes the lent burst with it. The next start has to free that same
    // copy and play it, or the burst would stay unseen under an inactive parent.
    Named("Fish").SetActive(false);
    spin.StartEffect({0, 0});
    EXPECT_TRUE(lent->IsPlaying());
}

TEST_F(EffectTest, AnEmojiKeepsItsOwnTimeFromTheFirstCopyOnAndOutlastsItsCreature) {
    EffectManager::Instance().emojiHappy->StartEffect(Named("Fish"), 1);
    const Ref<SceneObject> bubble = Copies("effects/emoji/happy")[0];
    Named("Fish").SetPosition({8, 8});
    // The bubble needs a frame to catch up with the fish before the fish is destroyed; it then
    // stays at that last place.
    RunFrames(1);
    Named("Fish").Destroy();
    // The bubble was given one second: it is still there after 0.9 and gone by 1.3, although its
    // creature disappeared at the start.
    RunFor(0.9f);
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_EQ(bubble->Position(), Vec2(8, 8));
    RunFor(0.4f);
    EXPECT_FALSE(bubble->IsActive());

    // A time of 0 sets no end, so the reused bubble is still up after five seconds, back at full
    // scale.
    EffectManager::Instance().emojiHappy->StartEffect(Named("Manager"), 0);
    RunFor(5);
    EXPECT_TRUE(bubble->IsActive());
    EXPECT_EQ(bubble->LocalScale(), Vec2(1));
}

TEST_F(EffectTest, ALinkedEffectLingersItsFullTimeOnEveryUseWhileATrailStays) {
    SceneObject& fish = Named("Fish");
    EffectLinked& stars = *EffectManager::Instance().stunEffect;
    stars.deActivationTime = 1;
    Template<EffectTrail>("effects/speed_trail").StartEffect(fish, 0);
    // The second pass proves that a reused copy gets its full second again, not what was left of
    // the last one. Each pass checks 0.9 seconds after the fish is put away and again at 1.1.
    for (int use = 0; use < 2; ++use) {
        fish.SetActive(true);
        const Ref<EffectLinked> shown = stars.StartEffect(fish, 0);
        fish.SetActive(false);
        RunFor(0.9f);
        EXPECT_TRUE(shown->Object().IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(shown->Object().IsActive());
    }
    // The trail was started once before the loop and stays active through both passes, even with
    // the fish inactive.
    EXPECT_TRUE(Copies("effects/speed_trail")[0]->IsActive());
}

TEST_F(EffectTest, AReusedLabelKeepsNothingOfItsLastUse) {
    EffectManager& effects = EffectManager::Instance();
    effects.labelEffect->StartEffect("+3", {0, 0}, effects.goldIcon, EffectColor::Yellow, 1.5f);
    EffectLabel& shown = Copies("effects/label")[0]->Get<EffectLabel>();
    // The reference stays good after the label ends, because the copy goes back to the pool
    // instead of being destroyed.
    ASSERT_TRUE(RunUntil([&] { return !shown.Object().IsActive(); }, 3));
    EXPECT_GT(shown.Position().y, 0);

    // Every setting differs from the first use: no icon, another colour, a larger scale, a new
    // place and the opposite direction. Anything left over would show in the checks below.
    effects.labelEffect->StartEffect("2", {20, 0}, {}, EffectColor::Red, 2, Direction::Down);
    EXPECT_EQ(shown.label->color, Color::Red());
    EXPECT_FALSE(shown.spriteRenderer->IsEnabled());
    RunFor(0.8f);
    EXPECT_EQ(shown.label->Object().Scale(), Vec2(2));
    EXPECT_EQ(shown.Position().x, 20);
    EXPECT_LT(shown.Position().y, 0);
}

TEST_F(EffectTest, LabelsStartedTogetherInOnePlaceStayApart) {
    EffectManager& effects = EffectManager::Instance();
    // Covers both the text and the icon, so an icon touching the neighbour's text counts as an
    // overlap too.
    const auto footprint = [](const EffectLabel& shown) {
        Bounds area = shown.label->WorldBounds();
        area.Include(shown.spriteRenderer->WorldBounds());
        return area;
    };
    for (int round = 0; round < 8; ++round) {
        // A bite that grows the fish: its points, then its heal, on the same spot.
        effects.labelEffect->StartEffect("+12", {0, 0}, effects.goldIcon, EffectColor::Yellow, 1.5f);
        effects.labelEffect->StartEffect("+ 6", {0.5f, 0}, effects.lifeIcon, EffectColor::White, 2);
        // One elsewhere, or at another time, keeps its own place.
        effects.labelEffect->StartEffect("+1", {30, 0}, effects.goldIcon, EffectColor::Yellow, 1.5f);
        std::vector<Ref<EffectLabel>> shown;
        for (const Ref<SceneObject>& copy : Copies("effects/label"))
            if (copy->IsActive()) shown.push_back(copy->Get<EffectLabel>());
        // Exactly three active labels also means that those of the previous round ended within its
        // 1.8 seconds. The indices below rely on the pool handing out copies in the order of the
        // starts.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[2]->Position(), Vec2(30, 0));
        // Sampled at 0.2, 0.4, 0.6 and 0.8 seconds, since labels that begin apart could still meet
        // as they move and grow.
        for (int step = 0; step < 4; ++step) {
            RunFor(0.2f);
            EXPECT_FALSE(footprint(*shown[0]).Overlaps(footprint(*shown[1]))) << round << ", " << step;
        }
        RunFor(1);
    }
    effects.labelEffect->StartEffect("+12", {0, 0}, effects.goldIcon, EffectColor::Yellow, 1.5f);
    RunFrames(1);
    // Started one frame later at the same spot, this label must not be pushed away: only labels of
    // the same moment make room for each other.
    effects.labelEffect->StartEffect("+ 6", {0, 0}, effects.lifeIcon, EffectColor::White, 2);
    for (const Ref<SceneObject>& copy : Copies("effects/label"))
        if (copy->IsActive()) EXPECT_LT(copy->Get<EffectLabel>().Position().y, 5);
}

TEST_F(EffectTest, AnInterfaceLabelFadesInAsItRises) {
    Template<EffectGUI>("effects/interface_label").StartEffect("+5", EffectManager::Instance().Object());
    RunFor(0.4f);
    const Label& shown = Copies("effects/interface_label")[0]->Get<Label>();
    EXPECT_EQ(shown.Text(), "+5");
    // After 0.4 seconds the label is fully opaque and has already moved up by more than 5.
    EXPECT_EQ(shown.color.a, 1);
    EXPECT_GT(shown.Position().y, 5);
}

TEST_F(EffectTest, TheFlashEndsUnlessItIsHeldAndNeverSurvivesDeactivation) {
    auto& flash = The<HurtlumeScript>("Fish");
    // A reference to the live field, so each check reads the current material.
    const Material& material = The<SpriteMesh>("Body").material;
    flash.Blink(0, 0.2f);
    RunFor(0.1f);
    EXPECT_EQ(material, Material::Flash);
    // The second blink starts at 0.1 and lasts until 0.4. At 0.3 the first one's end at 0.2 has
    // passed, and it must not cut the longer flash short; by 0.5 the flash is over.
    flash.Blink(0, 0.3f);
    RunFor(0.2f);
    EXPECT_EQ(material, Material::Flash);
    RunFor(0.2f);
    EXPECT_EQ(material, Material::Normal);

    // StartBlink holds the flash without an end, and a timed blink that runs out meanwhile must
    // not release it.
    flash.StartBlink();
    flash.Blink(0, 0.1f);
    RunFor(0.3f);
    EXPECT_EQ(material, Material::Flash);
    flash.Object().SetActive(false);
    // Checked without running a frame: deactivation itself has to restore the material, since an
    // inactive object gets no later update to do so.
    EXPECT_EQ(material, Material::Normal);
}

TEST_F(EffectTest, ALongFlashFlickersAfterTheHitAndThenEnds) {
    auto& flash = The<HurtlumeScript>("Fish");
    const Material& material = The<SpriteMesh>("Body").material;
    flash.Blink(0, 1.5f);
    // The flash is still solid at 0.15 seconds; flicker begins only after this first part.
    RunFor(0.15f);
    EXPECT_EQ(material, Material::Flash);
    int flashed = 0;
    int plain = 0;
    // Twenty samples 0.05 apart cover the time from 0.15 to 1.15 seconds. At least five must fall
    // on each material, which neither a steady flash nor a single short blink would give.
    for (int step = 0; step < 20; ++step) {
        RunFor(0.05f);
        ++(material == Material::Flash ? flashed : plain);
    }
    EXPECT_GT(flashed, 4);
    EXPECT_GT(plain, 4);
    // This brings the total to 1.75 seconds, past the 1.5 asked for, so the flicker must have
    // stopped on the normal material.
    RunFor(0.6f);
    EXPECT_EQ(material, Material::Normal);
}

}  // namespace
}  // namespace kelvarra
