/*
 * Plays a controller's layers on a puppet built for the object. The first enable or the first
 * parameter set creates the values and the layers' plays, in the order of the controller's own
 * lists, so that indices fit both. `Advance` then takes open transitions, moves the clips on,
 * poses the puppet and makes the calls that came due. A change of state is a cross-fade, in which
 * the entered state gains weight while older ones wait in `fading` until it has all of it.
 */
#include "engine/animation/animator.h"

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

/// Spreads the starting points of staggered loops evenly, and the same in every run.
struct Stagger {
    // Steps by the golden ratio and keeps the fraction: 0.618, 0.236, 0.854 and so on, where a new
    // value falls into a gap between earlier ones.
    float Next() { return last = glm::fract(last + std::numbers::phi_v<float>); }

    float last = 0;
};

}  // namespace

KV_REGISTER(Animator, Playback);

void Animator::Describe(Schema<Animator>& type) {
    type.Field("controller", &Animator::controller_).Required();
    type.Field("retainState", &Animator::retainState);
    type.Operation("SetTrigger", [](Animator& self, const std::string& name) { self.SetTrigger(name); });
    type.Operation("SetBool", [](Animator& self, const std::string& name, bool value) { self.SetBool(name, value); });
    type.Operation("SetInteger",
                   [](Animator& self, const std::string& name, int value) { self.SetInteger(name, value); });
}

Animator::ControllerField Animator::ControllerField::FromData(const Node& node, Reader& reader) {
    if (!node.IsMap()) return {reader.Read<Ref<AnimatorController>>(node)};
    std::vector<Node::Entry> asset;
    std::vector<Node::Entry> fields;
    // Fields written in place are rewritten as an asset: `extends` stays at the top, and the rest
    // moves under an entry with the controller type's name, so the usual asset reading applies.
    for (const Node::Entry& entry : node.Entries()) (entry.key.Is("extends") ? asset : fields).push_back(entry);
    asset.push_back({node.WithText(TypeOf<AnimatorController>().name), node.WithEntries(std::move(fields))});
    return {reader.Read<Ref<AnimatorController>>(node.WithEntries(std::move(asset)))};
}

void Animator::Validate() const {
    // Built only to be thrown away: whatever keeps a puppet from being built for this object shows
    // up here rather than at the first enable.
    const Puppet trial(Controller().GetCast(), Object());
}

void Animator::OnEnable() {
    BeginIfNew();
    if (!puppet_) puppet_.emplace(Controller().GetCast(), Object());
    AdvanceWhileEnabled<Stage::Animators>();
    puppet_->Invalidate();
    Pose();
}

void Animator::OnDisable() {
    if (retainState || Object().IsActive()) return;
    values_.clear();
    layers_.clear();
}

int& Animator::Value(std::string_view name, Kind kind) {
    // A parameter may be set before the animator is first enabled, when `values_` is still empty
    // and cannot be indexed.
    BeginIfNew();
    return values_[Controller().ParameterIndex(name, kind)];
}

bool Animator::GetBool(std::string_view name) const {
    const size_t index = Controller().ParameterIndex(name, Kind::Boolean);
    // Being const, this cannot begin the state, so it answers with the initial value that
    // beginning would give.
    return values_.empty() ? Controller().Parameters()[index].initial : values_[index];
}

bool Animator::IsIn(std::string_view state) const {
    return std::ranges::any_of(layers_, [&](const LayerPlay& layer) { return layer.current.state->name == state; });
}

void Animator::BeginIfNew() {
    // Both are tested because a controller without parameters leaves `values_` empty even after it
    // has begun.
    if (!values_.empty() || !layers_.empty()) return;
    for (const auto& parameter : Controller().Parameters()) values_.push_back(parameter.initial);
    for (const auto& layer : Controller().Layers()) {
        const State& first = layer.states.front();
        // A draw of 0.618 starts a staggered clip of 2 seconds at about 1.24. `front` relies on
        // the controller's rejection of layers without states.
        layers_.push_back({{&first, first.stagger ? Engine::Get<Stagger>().Next() * first.clip.seconds : 0}});
    }
}

void Animator::Advance(float seconds) {
    if (!puppet_ || !Object().IsActive()) return;
    TakeTransitions();
    std::vector<size_t> calls;
    // Calls are collected here and made last, because a call could reach back into this animator
    // and empty `layers_` during the loop. An unseen puppet skips its pose, but its time and its
    // calls go on.
    for (LayerPlay& layer : layers_) layer.Advance(seconds * speed, calls);
    if (!puppet_->IsUnseen()) Pose();
    puppet_->Call(calls);
}

// Every layer gets to see a trigger before it is used up.
void Animator::TakeTransitions() {
    const AnimatorController& controller = Controller();
    std::vector<size_t> used;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorController::Layer& layer = controller.Layers()[i];
        const Transition* transition = FindTransition(layer, layers_[i].current);
        if (!transition) continue;
        layers_[i].Enter(layer.states[transition->to]);
        for (const auto& condition : transition->conditions) used.push_back(condition.parameter);
    }
    for (const size_t parameter : used) {
        if (controller.Parameters()[parameter].kind == Kind::Trigger) values_[parameter] = 0;
    }
}

const Animator::Transition* Animator::FindTransition(const AnimatorController::Layer& layer, const Play& play) const {
    const auto isOpen = [&](const Transition& transition) {
        return play.time > transition.after && std::ranges::all_of(transition.conditions, [&](const auto& condition) {
                   return condition.Holds(values_[condition.parameter]);
               });
    };
    // Transitions from any state come before the state's own, and within a list the first open one
    // wins.
    for (const Transition& transition : layer.fromAnyState) {
        // Only a trigger restarts a state; a condition that lasts would do so every frame.
        if (isOpen(transition) && (transition.usesTrigger || &layer.states[transition.to] != play.state))
            return &transition;
    }
    const auto own = std::ranges::find_if(play.state->transitions, isOpen);
    return own == play.state->transitions.end() ? nullptr : &*own;
}

void Animator::Pose() {
    for (const auto& [current, fading] : layers_) {
        for (const Play& play : fading) puppet_->Mix(play.state->clip, play.time, play.weight * (1 - current.weight));
        puppet_->Mix(current.state->clip, current.time, current.weight);
        puppet_->EndLayer();
    }
    puppet_->Show();
}

void Animator::LayerPlay::Enter(const State& state) {
    // Keeps the picture steady when a fade is interrupted. If `current` had reached 0.25, an older
    // state with a share of 1 drops to 0.75 and `current` joins it with 0.25, so the shares still
    // add up to 1.
    for (Play& play : fading) play.weight *= 1 - current.weight;
    fading.push_back(current);
    constexpr float kUnnoticeable = 1e-3f;
    std::erase_if(fading, [](const Play& play) { return play.weight < kUnnoticeable; });
    current = {.state = &state, .weight = 0};
}

void Animator::LayerPlay::Advance(float seconds, std::vector<size_t>& calls) {
    const State& state = *current.state;
    state.clip.CollectCalls(current.time, current.time + seconds, calls);
    current.time += seconds;
    if (current.weight == 1) return;
    // With a fade of 0.2, the weight at 0.05 seconds is 0.25. A fade of 0 goes straight to 1,
    // without a division by zero.
    current.weight = current.time < state.fade ? static_cast<float>(current.time / state.fade) : 1;
    if (current.weight == 1) fading.clear();
    for (Play& play : fading) play.time += seconds;
}

}  // namespace kelvarra
