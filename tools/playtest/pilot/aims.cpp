/*
 * Gathers what the pilot could go for, each aim with a kind, an object and a worth. Quests, the
 * running challenge, pearls, food, lures and named targets each have a function that looks through
 * the scene afresh, so nothing is remembered between calls and an aim may be out of date once
 * frames have run. Creatures to bite are listed only if the senses say that the fish can hurt
 * them. An empty list means that this source has nothing to offer now.
 */
#include "playtest/pilot/aims.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/life/creature_life.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "levels/level_manager.h"
#include "levels/pickups/clam_trigger.h"
#include "levels/pickups/collectable.h"
#include "levels/pickups/pearl.h"
#include "levels/pickups/powerups.h"
#include "levels/quests/area_quests.h"
#include "levels/quests/quest_collect.h"
#include "levels/quests/quest_time.h"
#include "meta/challenges/challenges_gui.h"
#include "player/player.h"
#include "playtest/hands.h"

namespace kelvarra {
namespace {

/// How much farther a hurt fish swims for a heart, and how much rather it eats what cannot bite back.
constexpr float kWorthOfHealing = 120;
constexpr float kWorthOfSafety = 60;

std::vector<Ref<Quest>> OpenQuests() {
    std::vector<Ref<Quest>> quests = World::Scene().FindAllInChildren<Quest>();
    std::erase_if(quests, [](const auto& quest) { return quest->IsCompleted() || !quest->IsRunning(); });
    return quests;
}

// A quest does not say which creatures count for it, so the link is read from the other end: a
// binding on the creature's death or damage that calls this quest.
bool ReportsTo(const Destructible& life, const Quest& quest) {
    const auto callsIt = [&](const Binding& binding) { return binding.Target() == &quest; };
    return std::ranges::any_of(life.OnDestroyed.bindings, callsIt) ||
           std::ranges::any_of(life.OnDamaged.bindings, callsIt);
}

std::vector<Ref<Collectable>> Collectables() {
    std::vector<Ref<Collectable>> all = World::Scene().FindAllInChildren<Collectable>();
    std::erase_if(all, [](const auto& item) { return !item->IsRunning(); });
    return all;
}

/// The display of a challenge that is running and still wants kills, if there is one.
Ref<ChallengesGUI> RunningChallenge() {
    if (!ChallengesGUI::hasChallenge || ChallengesGUI::isCompleted) return nullptr;
    return World::FindFirst<ChallengesGUI>();
}

}  // namespace

std::vector<Aim> QuestAims(const Senses& senses) {
    std::vector<Aim> aims;
    for (const Ref<Quest>& quest : OpenQuests()) {
        if (const auto collect = quest.As<QuestCollect>()) {
            for (const auto& item : Collectables()) {
                if (item->type == collect->questCollectType) aims.push_back({Aim::Kind::Visit, item->Object()});
            }
        } else if (const auto area = quest.As<QuestArea>()) {
            if (!area->isVisited) aims.push_back({Aim::Kind::Visit, area->Object()});
        } else if (const auto delivery = quest.As<QuestObjectToArea>()) {
            // A pearl is carried, not pushed: the pearls' own errand takes it to its socket.
            const bool isThere = delivery->key && delivery->key->IsActive() && !delivery->key->Find<Pearl>();
            // A push also needs a destination, here the centre of the area that the object must
            // reach.
            if (isThere) aims.push_back({Aim::Kind::Push, delivery->key, Senses::Extent(delivery->Object()).first});
        }
        // Runs for each open quest whatever its type, so one that matches no branch above still
        // gets its targets through the bindings. A creature bound to two quests is listed twice.
        for (const auto& life : senses.Lives()) {
            if (ReportsTo(*life, *quest) && senses.CanHurt(*life)) aims.push_back({Aim::Kind::Bite, life->Object()});
        }
    }
    // Set in one place, as the aims above are made without a worth.
    for (Aim& aim : aims) aim.worth = kWorthOfErrand;
    return aims;
}

std::vector<Aim> ChallengeAims(const Senses& senses) {
    std::vector<Aim> aims;
    const Ref<ChallengesGUI> challenge = RunningChallenge();
    if (!challenge) return aims;
    for (const auto& life : senses.Lives()) {
        const auto creature = life.As<CreatureLife>();
        // The cast comes first, because only a CreatureLife has the key that the objectives are
        // listed by.
        const bool isWanted = creature && challenge->objectives.contains(creature->creatureKey);
        if (isWanted && senses.CanHurt(*life)) aims.push_back({Aim::Kind::Bite, life->Object(), {}, kWorthOfErrand});
    }
    return aims;
}

namespace {

bool IsPearlRun() {
    // In an endless arena the sockets pay for a pearl again and again, and the pilot has better things to do.
    return LevelManager::Instance && !LevelManager::Instance->isInfinityLevel;
}

// The first unopened socket of that type in tree order, or an empty reference, which callers test
// as false.
Ref<ClamTrigger> SocketFor(PearlType type) {
    const auto wants = [&](const Ref<ClamTrigger>& socket) {
        return socket->IsRunning() && !socket->HasBeenOpened() && socket->pearlType == type;
    };
    const auto sockets = World::Scene().FindAllInChildren<ClamTrigger>();
    const auto found = std::ranges::find_if(sockets, wants);
    return found == sockets.end() ? Ref<ClamTrigger>() : *found;
}

}  // namespace

// PearlAims gives an empty list in this case too, so this tells a useless pearl in hand from
// having no pearls to fetch.
bool CarriesAPearlNobodyWants() {
    const Ref<Player> main = Player::GetMainPlayer();
    return IsPearlRun() && main && main->pearl && !SocketFor(main->pearl->type);
}

std::vector<Aim> PearlAims() {
    if (!IsPearlRun()) return {};
    std::vector<Aim> aims;
    const Ref<Player> main = Player::GetMainPlayer();
    if (main && main->pearl) {
        if (const Ref<ClamTrigger> socket = SocketFor(main->pearl->type))
            aims.push_back({Aim::Kind::Visit, socket->Object(), {}, kWorthOfErrand});
        // Returns even without a socket: while the fish carries a pearl, others are not worth a
        // visit.
        return aims;
    }
    for (const Ref<Pearl>& pearl : World::Scene().FindAllInChildren<Pearl>()) {
        // One that a clam has swallowed lies still in it, for good.
        const bool isKept = pearl->cRigidBody2D && pearl->cRigidBody2D->kinematic;
        // A loose pearl counts only while a socket for its type is open, or the fish would end up
        // carrying one that nobody wants.
        if (pearl->IsRunning() && !pearl->IsAttached() && !isKept && SocketFor(pearl->type))
            aims.push_back({Aim::Kind::Visit, pearl->Object(), {}, kWorthOfErrand});
    }
    return aims;
}

// False when no quest is open, as well as when the open ones are all timed or have no number.
bool QuestsWantGrowth() {
    const auto wantsIt = [](const Ref<Quest>& quest) { return quest->questNumber != 0 && !quest.As<QuestTime>(); };
    return std::ranges::any_of(OpenQuests(), wantsIt);
}

// The caller's `worth` is the base that the rest is weighed against. With 100, harmless prey and
// collectables are worth 100 and a predator 40, while a heart is worth 190 when `hurt` is 0.75.
std::vector<Aim> FoodAims(const Senses& senses, float worth) {
    std::vector<Aim> aims;
    for (const auto& life : senses.Lives()) {
        const auto prey = life.As<CreatureLife>();
        // Creatures that score nothing are not food, even if the fish could hurt them.
        if (!prey || prey->scorePoints == 0 || !senses.CanHurt(*prey)) continue;
        aims.push_back(
            {Aim::Kind::Bite, prey->Object(), {}, senses.IsPredator(*prey) ? worth - kWorthOfSafety : worth});
    }
    for (const auto& item : Collectables()) aims.push_back({Aim::Kind::Visit, item->Object(), {}, worth});

    const float hurt = 1 - Player::GetCurrentLife() / Player::GetMaxLife();
    for (const auto& heart : World::Scene().FindAllInChildren<Lifeup>()) {
        // At full life hearts are left out altogether, instead of being listed at the base worth.
        if (heart->IsRunning() && hurt > 0)
            aims.push_back({Aim::Kind::Visit, heart->Object(), {}, worth + hurt * kWorthOfHealing});
    }
    return aims;
}

// Offers hazards to swim to while a hunter is near, so that it follows the fish onto one. Without
// such a hunter the list is empty, however close the hazards are.
std::vector<Aim> LureAims(const Senses& senses, const Hints::Lure& lure, Vec2 fish, float worth) {
    const auto isNear = [&](const SceneObject& object) {
        const auto [center, radius] = Senses::Extent(object);
        // Measured from edge to edge: with a reach of 10, an object of radius 2 and a fish of
        // radius 1, centres less than 13 apart are near.
        return glm::distance(center, fish) < lure.reach + radius + senses.Radius();
    };
    const auto isHunting = [&](const Ref<SceneObject>& hunter) {
        const Ref<Collider> body = hunter->FindInChildren<Collider>();
        const Ref<Destructible> life = hunter->Find<Destructible>();
        // A hunter needs an enabled collider, and one that has a life must be open to damage at
        // the moment, or the hazard would be wasted on it.
        return Senses::IsPresent(*hunter) && body && body->IsEnabled() && (!life || life->IsDamageable());
    };
    // One that lies still, asleep or stunned, is not leading anywhere.
    const auto isAwake = [](const Ref<SceneObject>& hunter) {
        const Ref<CreatureAI> ai = hunter->Find<CreatureAI>();
        return !ai || !ai->actionLocked;
    };
    const auto hunters = ObjectsCalled(lure.target);
    const bool isHunted =
        std::ranges::any_of(hunters, [&](const auto& hunter) { return isHunting(hunter) && isNear(*hunter); });
    std::vector<Aim> aims;
    if (!isHunted) return aims;
    std::vector<Aim> farther;
    for (const auto& hazard : ObjectsCalled(lure.onto)) {
        // A lit mine is no place to lead anyone, as the fish would have to swim up to it.
        if (!hazard->IsActive() || Senses::IsLitMine(*hazard)) continue;
        if (isNear(*hazard)) {
            aims.push_back({Aim::Kind::Visit, hazard, {}, worth});
        } else if (glm::distance(Senses::Extent(*hazard).first, fish) < 2 * lure.reach) {
            // Kept apart, because these serve only when no hazard is near. The limit here is from
            // the fish to the hazard's centre and leaves out both radii.
            farther.push_back({Aim::Kind::Visit, hazard, {}, worth});
        }
    }
    // With none at hand, a fish with life to spare leads an awake hunter on to one twice as far; one asleep is bitten.
    const bool isLeading = std::ranges::any_of(
        hunters, [&](const auto& hunter) { return isHunting(hunter) && isNear(*hunter) && isAwake(hunter); });
    // At exactly half its life the fish still leads. Below that, or when each hunter near it is
    // locked in place, it gets the empty list.
    if (aims.empty() && isLeading && Player::GetCurrentLife() >= Player::GetMaxLife() / 2) return farther;
    return aims;
}

std::vector<Aim> AttackAims(const Senses& senses, const std::string& name, float worth, bool sizeBlind) {
    std::vector<Aim> aims;
    for (const auto& object : ObjectsCalled(name)) {
        const Ref<Destructible> life = object->Find<Destructible>();
        const Ref<Collider> collider = object->FindInChildren<Collider>();
        // An object without a collider passes, but one whose collider is switched off does not.
        if (!life || life->IsDead() || !Senses::IsPresent(*object) || (collider && !collider->IsEnabled())) continue;
        // `sizeBlind` only swaps the test of what the fish can hurt; the checks above hold either
        // way.
        if (sizeBlind ? senses.CanHurtWhateverItsSize(*life) : senses.CanHurt(*life)) {
            aims.push_back({Aim::Kind::Bite, object, {}, worth});
        }
    }
    return aims;
}

}  // namespace kelvarra
