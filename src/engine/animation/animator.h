#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/playback.h"
#include "engine/animation/puppet.h"

namespace kelvarra {

/// Plays a controller's states on its object and that object's descendants.
///
/// Disabling the component freezes it. Deactivating its object also takes it back to its first states and initial
/// parameters, unless it retains its state. Naming a parameter that the controller does not declare throws.
class Animator final : public Playback {
public:
    bool retainState = false;

    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Value(name, Kind::Trigger) = 1; }
    void SetBool(std::string_view name, bool value) { Value(name, Kind::Boolean) = value; }
    void SetInteger(std::string_view name, int value) { Value(name, Kind::Integer) = value; }
    bool GetBool(std::string_view name) const;
    /// Whether any layer is in a state of that name.
    bool IsIn(std::string_view state) const;

    // For the `Validate` of a component that is going to set the parameter.
    void ExpectTrigger(std::string_view name) const { Controller().ParameterIndex(name, Kind::Trigger); }
    void ExpectBool(std::string_view name) const { Controller().ParameterIndex(name, Kind::Boolean); }
    void ExpectInteger(std::string_view name) const { Controller().ParameterIndex(name, Kind::Integer); }

    void Advance(float seconds) override;

    static void Describe(Schema<Animator>& type);

private:
    using Kind = AnimatorController::ParameterKind;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    /// The path of a controller, or a controller's fields written in place.
    struct ControllerField {
        static ControllerField FromData(const Node& node, Reader& reader);

        Ref<AnimatorController> asset;
    };

    struct Play {
        const State* state;
        double time = 0;
        float weight = 1;
    };

    struct LayerPlay {
        void Enter(const State& state);
        void Advance(float seconds, std::vector<size_t>& calls);

        Play current;
        /// The states that it is fading out of; their weights are shares of what `current` leaves.
        std::vector<Play> fading;
    };

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    const AnimatorController& Controller() const { return *controller_.asset; }
    int& Value(std::string_view name, Kind kind);
    void BeginIfNew();
    void TakeTransitions();
    const Transition* FindTransition(const AnimatorController::Layer& layer, const Play& play) const;
    void Pose();

    ControllerField controller_;
    /// Both are empty until it is first used, and again once it has lost its state.
    std::vector<int> values_;
    std::vector<LayerPlay> layers_;
    std::optional<Puppet> puppet_;
};

}  // namespace kelvarra
