#include "playtest/pilot/pilot.h"

#include <array>

#include "core/flow/game_manager.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/destructible.h"
#include "engine/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "levels/endless/progressive_spawner.h"
#include "levels/gimmicks/crystal.h"
#include "levels/goals/goal.h"
#include "levels/level_manager.h"
#include "levels/quests/area_quests.h"
#include "meta/characters/character.h"
#include "player/player.h"
#include "playtest/game_run.h"
#include "playtest/pilot/ability_use.h"
#include "playtest/pilot/aims.h"
#include "playtest/pilot/helm.h"
#include "playtest/probes.h"

namespace kelvarra {
namespace {

/// The buttons that lead through cutscenes, conversations and prompts, and back out of a shop.
constexpr std::array kPrompts{"Skip", "Next", "Back to the fight"};
/// What a fish that carries something lets it go by.
constexpr const char* kDropButton = "Action";
constexpr float kPlanInterval = 0.3f;
/// Food this near is taken on the way to anything.
constexpr float kSnackDistance = 16;
/// Keeps the pilot from dithering between two aims that are about as good.
constexpr float kWorthOfPersisting = 12;
/// An aim that has come no nearer for so long is left alone for a while.
constexpr float kPatience = 9;
constexpr float kShelfSeconds = 15;
constexpr float kLongestLead = 0.5f;
constexpr size_t kFarthestWaypoint = 14;
/// How near an object's edge counts as there.
constexpr float kArrival = 2.5f;

bool HasRunEnded() {
    const GameState state = GameManager::GetGameState();
    return state == GameState::LevelCompleted || state == GameState::GameOver || state == GameState::Resurrect;
}

bool Holds(const std::string& comparison) {
    const size_t beforeValue = comparison.rfind(' ');
    const size_t beforeOperator = comparison.rfind(' ', beforeValue - 1);
    return Compare(ReadProbe(comparison.substr(0, beforeOperator)),
                   comparison.substr(beforeOperator + 1, beforeValue - beforeOperator - 1),
                   comparison.substr(beforeValue + 1));
}

/// Nearly whole, and enough to take two of its bites.
bool HasLifeToSpareFor(const SceneObject& giant) {
    constexpr float kNearlyWhole = 0.9f;
    const Ref<Creature> creature = giant.Find<Creature>();
    const float bite = creature && creature->biteAttack ? creature->biteAttack->damage : 0;
    return Player::GetCurrentLife() >= std::max(Player::GetMaxLife() * kNearlyWhole, 2 * bite);
}

void Append(std::vector<Aim>& aims, const std::vector<Aim>& more) {
    aims.insert(aims.end(), more.begin(), more.end());
}

std::vector<Ref<SceneObject>> PresentObjects(const std::string& name) {
    auto objects = ObjectsCalled(name);
    std::erase_if(objects, [](const auto& object) { return !Senses::IsPresent(*object); });
    return objects;
}

}  // namespace

void Pilot::Play(float seconds, const std::function<bool()>& isDone) {
    for (const double end = Time::Now(Clock::Real) + seconds;
         Time::Now(Clock::Real) < end && !HasRunEnded() && !(isDone && isDone());) {
        if (memory_.level != LevelManager::Instance) memory_ = {LevelManager::Instance, Hints::ForCurrentScene()};
        const Ref<Player> fish = Player::currentPlayer;
        const bool isDue = Time::Now(Clock::Real) >= memory_.plannedAt + kPlanInterval;
        const bool aimIsGone = memory_.aim && memory_.aim->kind != Aim::Kind::Visit && !memory_.aim->object;
        if (fish && memory_.level) {
            if (isDue || aimIsGone) Plan(*fish);
            const SceneObject* quarry = memory_.aim ? memory_.aim->object.Get() : nullptr;
            const Vec2 heading = ChooseHeading(*fish, WantedHeading(*fish), quarry, *memory_.senses, memory_.chart);
            if (!game_.GetHands().Steer(heading)) {
                memory_.progressedAt = memory_.stepBegan = Time::Now();
            } else {
                UseAbilities(*fish, heading, isDue);
            }
        }
        if (isDue) AnswerPrompts();
        game_.RunFrame();
    }
    game_.GetHands().ReleaseStick();
}

void Pilot::AnswerPrompts() {
    for (const char* name : kPrompts) {
        if (Hands::CanTap(name)) game_.GetHands().Tap(Hands::Locate(name));
    }
    if (CarriesAPearlNobodyWants() && Hands::CanTap(kDropButton)) game_.GetHands().Tap(Hands::Locate(kDropButton));
}

void Pilot::Plan(Player& fish) {
    memory_.plannedAt = Time::Now(Clock::Real);
    const Senses& senses = memory_.senses.emplace(fish, memory_.hints);
    WatchProgress(fish);
    std::vector<Aim> aims = ListAims(fish);
    // Against the clock, growing is no reason to be late: food that is only for that gives way to the goal, or to the
    // crystal that opens the way there.
    if (LevelManager::Instance->isTimedLevel) {
        std::erase_if(aims, [](const Aim& aim) { return aim.worth <= kWorthOfGrowth + kSnackDistance * 10; });
    }
    const bool hasWork = !aims.empty();
    std::erase_if(memory_.shelved, [](const Shelved& shelved) { return Time::Now() > shelved.until; });
    std::erase_if(aims, [&](const Aim& aim) {
        return std::ranges::any_of(memory_.shelved, [&](const Shelved& shelved) { return shelved.aim.IsSameAs(aim); });
    });

    // The goal ends the run, so it is a wall until nothing else can be reached.
    Chart::Obstacles obstacles = senses.Obstacles();
    const Ref<Goal> goal = World::FindFirst<Goal>();
    if (goal && goal->Find<Collider>()) obstacles.walls.push_back(goal->Find<Collider>());
    memory_.chart.Update(obstacles, senses.Area());
    Choose(fish, aims);
    if (memory_.aim || (hasWork && !memory_.shelved.empty() && aims.empty())) return;

    aims.clear();
    if (goal) aims.push_back({Aim::Kind::Visit, goal->Object(), {}, kWorthOfErrand});
    if (memory_.hints.rest) aims.push_back({Aim::Kind::Visit, {}, *memory_.hints.rest, kWorthOfGrowth});
    // An endless arena feeds whoever swims round it: a spawner that is ready is worth a visit from outside it.
    for (const Ref<ProgressiveSpawner>& spawner : World::FindAll<ProgressiveSpawner>()) {
        const Ref<CircleCollider> area = spawner->Find<CircleCollider>();
        const bool isInside = area && glm::distance(fish.Position(), spawner->Position()) < area->Radius();
        if (spawner->isActive && !isInside) aims.push_back({Aim::Kind::Visit, {}, spawner->Position(), kWorthOfGoal});
    }
    for (const Aim& food : FoodAims(senses, kWorthOfGoal)) {
        if (!IsUpstream(fish, food)) aims.push_back(food);
    }
    memory_.chart.Update(senses.Obstacles(), senses.Area());
    // A dark crystal may open a way that is shut, as a player finds out by touching it.
    if (goal && !CanReach(fish, goal->Object())) {
        for (const Ref<Crystal>& crystal : World::FindAll<Crystal>()) {
            if (crystal->IsRunning() && !crystal->isActive)
                aims.push_back({Aim::Kind::Visit, crystal->Object(), {}, kWorthOfGrowth});
        }
    }
    Choose(fish, aims);
}

std::vector<Aim> Pilot::ListAims(const Player& fish) {
    const Senses& senses = *memory_.senses;
    std::vector<Aim> aims;
    for (float worth = kWorthOfTarget; const std::string& name : memory_.hints.targets) {
        Append(aims, AttackAims(senses, name, worth));
        worth -= (kWorthOfTarget - kWorthOfErrand) / static_cast<float>(memory_.hints.targets.size() + 1);
    }
    // A giant is taken on only with an ability to hand and life to spare; a walker's abilities are its way about, so
    // it bites one only in a frenzy, as it would anything else.
    if (!memory_.hints.strike.empty() && fish.character->canSwim && IsAbilityReady()) {
        for (const std::string& name : memory_.hints.strike) {
            for (const Aim& aim : AttackAims(senses, name, kWorthOfErrand, true)) {
                if (HasLifeToSpareFor(*aim.object)) aims.push_back(aim);
            }
        }
    }
    if (!memory_.hints.lure.target.empty())
        Append(aims, LureAims(senses, memory_.hints.lure, fish.Position(), kWorthOfTarget + 1000));
    // A challenge is won by its kills alone, so its prey is hunted on the way through any route.
    Append(aims, ChallengeAims(senses));
    if (const auto steps = RouteAims(fish)) {
        Append(aims, *steps);
    } else {
        Append(aims, QuestAims(senses));
        Append(aims, PearlAims());
        if (QuestsWantGrowth()) Append(aims, FoodAims(senses, kWorthOfGrowth));
    }
    if (memory_.hints.hurry) return aims;

    for (const Aim& snack : FoodAims(senses, kWorthOfErrand)) {
        const float distance = glm::distance(snack.Where(), fish.Position());
        const bool isNear = distance < kSnackDistance + senses.Radius() + snack.worth - kWorthOfErrand;
        if (isNear && !IsUpstream(fish, snack) && memory_.chart.IsCharted() &&
            memory_.chart.IsClear(fish.Position(), snack.Where(), 0) &&
            !WouldSinkIntoHazard(fish, snack.Where(), senses, memory_.chart)) {
            aims.push_back(snack);
        }
    }
    return aims;
}

std::optional<std::vector<Aim>> Pilot::RouteAims(const Player& fish) {
    for (; memory_.step < memory_.hints.route.size(); ++memory_.step) {
        const Hints::Step& step = memory_.hints.route[memory_.step];
        const bool timedOut = Time::Now() > memory_.stepBegan + step.seconds;
        if (!timedOut && !IsStepDone(step, fish)) {
            std::vector<Aim> aims = StepAims(step);
            // Keeps the pilot from the goal while the step has nothing to offer yet.
            aims.push_back({Aim::Kind::Visit, {}, memory_.hints.rest.value_or(fish.Position()), kWorthOfGoal});
            return aims;
        }
        Log::Debug("pilot: step {} {} at {:.1f} s", memory_.step + 1, timedOut ? "timed out" : "done",
                   Time::SinceSceneLoad());
        memory_.stepBegan = Time::Now();
    }
    return std::nullopt;
}

bool Pilot::IsStepDone(const Hints::Step& step, const Player& fish) const {
    if (!step.unless.empty() && Holds(step.unless)) return true;
    if (!step.until.empty()) return Holds(step.until);
    if (step.go) return glm::distance(fish.Position(), *step.go) < step.within + memory_.senses->Radius();
    // Over once nothing of that name can be hurt: gone, beaten, or a mine already lit.
    if (!step.attack.empty()) return AttackAims(*memory_.senses, step.attack, 0).empty();
    if (step.grow > 0) return fish.sizeLevel >= step.grow;

    const auto objects = PresentObjects(step.push.empty() ? step.touch : step.push);
    const auto hasArrived = [&](const Ref<SceneObject>& object) {
        const auto [center, radius] = Senses::Extent(*object);
        if (!step.push.empty()) return glm::distance(center, step.to) < step.within;
        // A quest's area is touched when the game has seen the fish in it, which a walker beside it may not be.
        if (const Ref<QuestArea> area = object->Find<QuestArea>()) return area->isVisited;
        return glm::distance(center, fish.Position()) < radius + 2 * memory_.senses->Radius();
    };
    return objects.empty() || std::ranges::any_of(objects, hasArrived);
}

std::vector<Aim> Pilot::StepAims(const Hints::Step& step) const {
    if (step.go) return {{Aim::Kind::Visit, {}, *step.go, kWorthOfErrand}};
    if (step.grow > 0 || !step.attack.empty()) {
        std::vector<Aim> aims = AttackAims(*memory_.senses, step.attack, kWorthOfErrand);
        Append(aims, FoodAims(*memory_.senses, kWorthOfGrowth));
        return aims;
    }
    std::vector<Aim> aims;
    const Aim::Kind kind = step.push.empty() ? Aim::Kind::Visit : Aim::Kind::Push;
    for (const auto& object : PresentObjects(step.push.empty() ? step.touch : step.push)) {
        aims.push_back({kind, object, step.to, kWorthOfErrand});
    }
    return aims;
}

void Pilot::Choose(const Player& fish, const std::vector<Aim>& aims) {
    const float radius = memory_.senses->Radius();
    std::vector<Chart::Destination> destinations;
    for (const Aim& aim : aims) {
        const bool isCurrent = memory_.aim && memory_.aim->IsSameAs(aim);
        const float extent = aim.object && aim.kind != Aim::Kind::Push ? Senses::Extent(*aim.object).second : 0;
        destinations.push_back({aim.kind == Aim::Kind::Push ? PushingPlace(aim) : aim.Where(),
                                extent + radius + kArrival, aim.worth + (isCurrent ? kWorthOfPersisting : 0)});
    }
    Chart::Route route = memory_.chart.FindRoute(fish.Position(), radius, destinations);
    memory_.way = std::move(route.points);
    if (route.destination < 0) {
        memory_.aim.reset();
        return;
    }
    const Aim& chosen = aims[static_cast<size_t>(route.destination)];
    memory_.aim = chosen;
    if (memory_.watched && memory_.watched->IsSameAs(chosen)) return;
    memory_.watched = chosen;
    memory_.progressedAt = Time::Now();
    memory_.nearest = memory_.aimLife = std::numeric_limits<float>::max();
    Log::Debug("pilot: {:.1f} s, at ({:.0f}, {:.0f}) with {:.0f} life, makes for {} at ({:.0f}, {:.0f})",
               Time::SinceSceneLoad(), fish.Position().x, fish.Position().y, Player::GetCurrentLife(),
               chosen.object ? chosen.object->Name() : "a place", chosen.Where().x, chosen.Where().y);
}

bool Pilot::CanReach(const Player& fish, const SceneObject& object) const {
    const float radius = memory_.senses->Radius();
    const auto [center, extent] = Senses::Extent(object);
    return memory_.chart.FindRoute(fish.Position(), radius, {{center, extent + radius + kArrival, 0}}).destination >= 0;
}

// A current that the fish would have to swim against, where it is or where the snack is, carries it away.
bool Pilot::IsUpstream(const Player& fish, const Aim& aim) const {
    const Vec2 way = Normalized(aim.Where() - fish.Position());
    const auto isAgainst = [&](Vec2 point) { return glm::dot(memory_.chart.FlowAt(point), way) < -0.5f; };
    return isAgainst(fish.Position()) || isAgainst(aim.Where());
}

/// Behind the object, as seen from the next stretch of its own way.
Vec2 Pilot::PushingPlace(const Aim& aim) const {
    constexpr size_t kStretch = 4;
    const auto [center, extent] = Senses::Extent(*aim.object);
    const std::vector<Vec2> way = memory_.chart.FindRoute(center, extent, {{aim.point, extent + 2, 0}}).points;
    const Vec2 next = way.size() > kStretch ? way[kStretch] : aim.point;
    return center - Normalized(next - center) * (extent + 2 * memory_.senses->Radius());
}

void Pilot::WatchProgress(const Player& fish) {
    if (!memory_.aim || !memory_.aim->object || memory_.aim->worth > kWorthOfErrand + kSnackDistance * 10) return;
    const Aim& aim = *memory_.aim;
    const Ref<Destructible> life = aim.object->Find<Destructible>();
    const float lifeLeft = life ? life->Life() : 0;
    const float toGo = static_cast<float>(memory_.way.size()) +
                       (aim.kind == Aim::Kind::Push ? glm::distance(aim.Where(), aim.point) : 0);
    if (toGo < memory_.nearest - 1 || lifeLeft < memory_.aimLife) {
        memory_.progressedAt = Time::Now();
        memory_.nearest = toGo;
        memory_.aimLife = lifeLeft;
    } else if (Time::Now() > memory_.progressedAt + kPatience) {
        Log::Debug("pilot: gives up on {} for now", aim.object->Name());
        memory_.shelved.push_back({aim, Time::Now() + kShelfSeconds});
        memory_.watched.reset();
    }
}

Vec2 Pilot::WantedHeading(const Player& fish) const {
    if (!memory_.aim || memory_.way.empty()) return Vec2(0);
    const Aim& aim = *memory_.aim;
    const Vec2 here = fish.Position();
    const Vec2 velocity = fish.cRigidBody2D->velocity;
    const float radius = memory_.senses->Radius();
    const std::vector<Vec2>& way = memory_.way;

    Vec2 towards = way.front();
    const auto nearest = std::ranges::min_element(way, {}, [&](Vec2 point) { return LengthSquared(point - here); });
    const auto last = std::min(static_cast<size_t>(nearest - way.begin()) + kFarthestWaypoint, way.size() - 1);
    for (auto i = static_cast<size_t>(nearest - way.begin()); i <= last; ++i) {
        if (i <= static_cast<size_t>(nearest - way.begin()) + 1 || memory_.chart.IsClear(here, way[i], radius))
            towards = way[i];
    }
    const bool isInReach = glm::distance(here, way.back()) < 2 * radius + 3;
    if (towards == way.back() && (aim.kind != Aim::Kind::Push || isInReach)) {
        const float lead = std::min(glm::distance(here, aim.Where()) / 20, kLongestLead);
        towards = aim.Where() + (aim.object ? VelocityOf(*aim.object) * lead : Vec2(0));
        if (!aim.object && glm::distance(here, towards) < 1) return Vec2(0);
    }

    // Leans against the sideways drift, as a player does.
    const Vec2 direction = Normalized(towards - here);
    const Vec2 drift = velocity - direction * glm::dot(velocity, direction);
    return Normalized(direction - drift / 25.f);
}

void Pilot::UseAbilities(const Player& fish, Vec2 heading, bool isDue) {
    const Ref<SceneObject> prey = memory_.aim && memory_.aim->kind == Aim::Kind::Bite ? memory_.aim->object : nullptr;
    const Intent intent{prey, heading, memory_.hints.hurry};
    const auto button =
        isDue ? AbilityToUse(fish, intent, *memory_.senses, memory_.chart) : ClawToUse(fish, intent, *memory_.senses);
    if (button) game_.GetHands().Tap(*button);
}

}  // namespace kelvarra
