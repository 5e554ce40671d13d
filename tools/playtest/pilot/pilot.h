#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/time.h"
#include "playtest/pilot/aims.h"

namespace kelvarra {

class GameRun;

/// Plays a level like a decent player. It reads the scene, but acts only through the stick and the buttons.
class Pilot {
public:
    explicit Pilot(GameRun& game) : game_(game) {}

    /// Until the run has ended, the time is up or `isDone` holds. A second call goes on where the first left off.
    void Play(float seconds, const std::function<bool()>& isDone = {});

private:
    struct Shelved {
        Aim aim;
        double until;
    };

    /// All that the pilot forgets when the level changes.
    struct Memory {
        Ref<Referable> level;
        Hints hints;
        size_t step = 0;
        /// Game time goes on from level to level, so the clocks start with the level.
        double stepBegan = Time::Now();
        double plannedAt = -1;
        std::optional<Senses> senses;
        Chart chart;
        std::optional<Aim> aim;
        std::vector<Vec2> way;
        /// The aim whose progress is watched: when it last came nearer or lost life, and how it stood then.
        std::optional<Aim> watched;
        double progressedAt = Time::Now();
        float nearest = 0;
        float aimLife = 0;
        std::vector<Shelved> shelved;
    };

    void AnswerPrompts();
    void Plan(Player& fish);
    std::vector<Aim> ListAims(const Player& fish);
    /// Empty once the hints' route is done.
    std::optional<std::vector<Aim>> RouteAims(const Player& fish);
    bool IsStepDone(const Hints::Step& step, const Player& fish) const;
    std::vector<Aim> StepAims(const Hints::Step& step) const;
    void Choose(const Player& fish, const std::vector<Aim>& aims);
    bool CanReach(const Player& fish, const SceneObject& object) const;
    Vec2 PushingPlace(const Aim& aim) const;
    bool IsUpstream(const Player& fish, const Aim& aim) const;
    void WatchProgress(const Player& fish);
    Vec2 WantedHeading(const Player& fish) const;
    /// The claw is watched every frame, the rest when the pilot plans.
    void UseAbilities(const Player& fish, Vec2 heading, bool isDue);

    GameRun& game_;
    Memory memory_;
};

}  // namespace kelvarra
