/*
 * Turns a controller written as data into layers of states whose transitions refer to states and
 * parameters by index. `OnLoaded` declares the parameters, sets their initial values and then lets
 * a `LayerReader` build each layer. That order matters, because conditions are looked up among the
 * declared parameters. A reader likewise adds a layer's states before their transitions, so that a
 * state can name one written further down. Unknown names and wrong kinds are rejected during
 * loading.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

using Test = AnimatorController::Condition::Test;

// The spaces belong to the signs: `combo > 2` is a comparison, but `combo>2` would be looked up as
// a parameter of that whole name.
constexpr std::pair<std::string_view, Test> kComparisons[] = {
    {" == ", Test::Equal}, {" != ", Test::Unequal}, {" < ", Test::Less}, {" > ", Test::Greater}};

// A state's fields as they stand in data. `when`, `while`, `to` and `next` stay unread nodes until
// the layer's states are known, since they become transitions between them.
struct WrittenState {
    float seconds = 0;
    bool loop = false;
    bool stagger = false;
    float fade = 0;
    Ease ease = Ease::Linear;
    bool optional = false;
    Node tracks;
    Node events;
    Node when;
    Node whileTrue;
    Node to;
    Node next;

    static void Describe(Schema<WrittenState>& type) {
        type.Field("seconds", &WrittenState::seconds).AtLeast(0);
        type.Field("loop", &WrittenState::loop);
        type.Field("stagger", &WrittenState::stagger);
        type.Field("fade", &WrittenState::fade).AtLeast(0);
        type.Field("ease", &WrittenState::ease);
        type.Field("optional", &WrittenState::optional);
        type.Field("tracks", &WrittenState::tracks);
        type.Field("events", &WrittenState::events);
        type.Field("when", &WrittenState::when);
        // The member has another name because `while` is a C++ keyword.
        type.Field("while", &WrittenState::whileTrue);
        type.Field("to", &WrittenState::to);
        type.Field("next", &WrittenState::next);
    }
};

std::span<const Node> OneOrMore(const Node& written) {
    // For a scalar the span points at `written` itself, so the node must outlive the result.
    return written.IsScalar() ? std::span(&written, 1) : std::span(written.Items());
}

std::vector<Node> Terms(const Node& conjunction) {
    std::vector<Node> terms;
    constexpr std::string_view kAnd = " and ";
    std::string_view text = conjunction.Text();
    // Splits `hungry and not hurt and after 2` into `hungry`, `not hurt` and `after 2`. After the
    // last term `end` is `npos`, and adding the 5 characters of `kAnd` wraps round to 4; `min`
    // then keeps the removal within the text.
    for (size_t end = 0; end != text.npos; text.remove_prefix(std::min(end + kAnd.size(), text.size()))) {
        end = text.find(kAnd);
        terms.push_back(conjunction.WithText(std::string(text.substr(0, end))));
    }
    return terms;
}

/// What follows `prefix`, if the text starts with it.
std::optional<Node> After(std::string_view prefix, const Node& term) {
    if (!term.Text().starts_with(prefix)) return std::nullopt;
    return term.WithText(term.Text().substr(prefix.size()));
}

}  // namespace

// Builds one layer entirely in its constructor; the caller takes `layer` and drops the reader.
class AnimatorController::LayerReader {
public:
    LayerReader(AnimatorController& controller, const Node& states) : controller_(controller) {
        std::vector<WrittenState> written;
        for (const auto& [name, fields] : states.Entries()) written.push_back(AddState(name, fields));
        if (written.empty()) states.Reject("at least one state");
        for (size_t state = 0; state < written.size(); ++state) AddTransitions(state, written[state]);
    }

    Layer layer;

private:
    WrittenState AddState(const Node& name, const Node& fields) {
        // Starts from the controller's own `fade`, `ease` and `optional`, so a state overrides one
        // of them by writing it and otherwise inherits it.
        WrittenState written{.fade = controller_.fade_, .ease = controller_.ease_, .optional = controller_.optional_};
        Reader().Read(fields, written);
        AnimationClip clip{.seconds = written.seconds, .loop = written.loop};
        clip.ReadTracks(written.tracks, {written.ease, written.optional}, controller_.cast_);
        clip.ReadCues(written.events, controller_.cast_);
        if (clip.loop && clip.seconds == 0) name.Fail("expected `seconds` for a state that loops");
        layer.states.push_back({name.Text(), std::move(clip), written.fade, written.stagger});
        return written;
    }

    void AddTransitions(size_t index, const WrittenState& written) {
        // The reference stays valid because no state is added to the layer once transitions are
        // being read.
        State& state = layer.states[index];
        // `when` lists ways into this state from any state, while `to` below lists ways out of it.
        // Several ways are alternatives, as each becomes a transition of its own.
        for (const Node& way : OneOrMore(written.when))
            layer.fromAnyState.push_back(ReadTransition(way, index, nullptr));
        for (const auto& [target, ways] : written.to.Entries()) {
            for (const Node& way : OneOrMore(ways))
                state.transitions.push_back(ReadTransition(way, StateNamed(target), &state));
        }
        // Without `next`, a state with `while` goes back to the layer's first state.
        const size_t next = written.next.IsNull() ? 0 : StateNamed(written.next);
        if (!written.whileTrue.IsNull()) {
            Transition leave{next};
            for (const Node& name : OneOrMore(written.whileTrue)) {
                const size_t flag = ParameterOfKind(name, ParameterKind::Boolean);
                // Each flag gets its own way in from the first state, but the way out collects
                // them all. With `while` naming `swim` and `chase`, either flag brings the state
                // in, and both must be false before it is left.
                layer.states.front().transitions.push_back({index, {{flag, Test::Unequal, 0}}});
                leave.conditions.push_back({flag, Test::Equal, 0});
            }
            state.transitions.push_back(leave);
        } else if (!written.next.IsNull()) {
            // Without `while`, a written `next` is taken on time alone, after the clip's length.
            // With neither, the state lasts until another transition opens.
            state.transitions.push_back({.to = next, .after = state.clip.seconds});
        }
    }

    /// `from` is null for a transition from any state.
    Transition ReadTransition(const Node& conjunction, size_t to, const State* from) const {
        // `hungry and after 0.5` becomes one condition and an `after` of 0.5, and both must be
        // met.
        Transition transition{to};
        for (const Node& term : Terms(conjunction)) {
            // `end` needs a state whose clip can end. In a transition from any state there is
            // none, so the word is read as a parameter's name.
            if (from && term.Is("end")) {
                transition.after = from->clip.seconds;
            } else if (const auto seconds = After("after ", term)) {
                transition.after = seconds->Float();
            } else {
                const Condition& condition = transition.conditions.emplace_back(ReadCondition(term));
                // Remembered because the animator lets a transition from any state restart the
                // state it is already in only if a trigger is involved.
                transition.usesTrigger |= controller_.parameters_[condition.parameter].kind == ParameterKind::Trigger;
            }
        }
        return transition;
    }

    Condition ReadCondition(const Node& term) const {
        if (const auto name = After("not ", term))
            return {ParameterOfKind(*name, ParameterKind::Boolean), Test::Equal, 0};
        const std::string& text = term.Text();
        for (const auto& [sign, test] : kComparisons) {
            const size_t at = text.find(sign);
            if (at == text.npos) continue;
            // `combo > 2` becomes the index of the integer `combo`, the test `Greater` and the
            // operand 2.
            return {ParameterOfKind(term.WithText(text.substr(0, at)), ParameterKind::Integer), test,
                    term.WithText(text.substr(at + sign.size())).Int()};
        }
        // A bare name may be of any kind and holds while its value is not 0: a set trigger, a true
        // boolean or a non-zero integer.
        return {controller_.ParameterNamed(term), Test::Unequal, 0};
    }

    size_t ParameterOfKind(const Node& name, ParameterKind kind) const {
        const size_t index = controller_.ParameterNamed(name);
        if (controller_.parameters_[index].kind != kind)
            name.Reject(fmt::format("a parameter of the kind {}", EnumName(kind)));
        return index;
    }

    // Searches this layer alone, so a transition cannot lead into another layer.
    size_t StateNamed(const Node& name) const {
        const auto state = std::ranges::find(layer.states, name.Text(), &State::name);
        if (state == layer.states.end()) name.Reject("a state of the same layer");
        return state - layer.states.begin();
    }

    AnimatorController& controller_;
};

KV_REGISTER(AnimatorController, Asset);

void AnimatorController::Describe(Schema<AnimatorController>& type) {
    type.Field("triggers", &AnimatorController::triggers_);
    type.Field("booleans", &AnimatorController::booleans_);
    type.Field("integers", &AnimatorController::integers_);
    type.Field("initial", &AnimatorController::initial_);
    type.Field("states", &AnimatorController::writtenStates_);
    type.Field("layers", &AnimatorController::writtenLayers_);
    type.Field("fade", &AnimatorController::fade_).AtLeast(0);
    type.Field("ease", &AnimatorController::ease_);
    type.Field("optional", &AnimatorController::optional_);
}

bool AnimatorController::Condition::Holds(int value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
}

// Serves callers in code, who have no data node to blame, so it throws. A name declared with
// another kind counts as missing, which keeps a boolean from being set as an integer.
size_t AnimatorController::ParameterIndex(std::string_view name, ParameterKind kind) const {
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    if (parameter == parameters_.end() || parameter->kind != kind)
        throw std::invalid_argument(fmt::format("expected {} to declare the {} \"{}\"", Path(), EnumName(kind), name));
    return parameter - parameters_.begin();
}

void AnimatorController::OnLoaded() {
    Declare(triggers_, ParameterKind::Trigger);
    Declare(booleans_, ParameterKind::Boolean);
    Declare(integers_, ParameterKind::Integer);
    for (const auto& [name, value] : initial_.Entries()) {
        Parameter& parameter = parameters_[ParameterNamed(name)];
        // Values are kept as integers whatever the kind, so a true boolean or trigger starts as 1.
        parameter.initial = parameter.kind == ParameterKind::Integer ? value.Int() : value.Bool();
    }
    // The layer written under `states` comes before those under `layers`, and the animator mixes
    // them in this order.
    if (!writtenStates_.IsNull()) layers_.push_back(LayerReader(*this, writtenStates_).layer);
    for (const auto& [name, states] : writtenLayers_.Entries()) {
        // A layer written as null is left out instead of being rejected for having no states.
        if (!states.IsNull()) layers_.push_back(LayerReader(*this, states).layer);
    }
}

void AnimatorController::Declare(const std::vector<std::string>& names, ParameterKind kind) {
    for (const std::string& name : names) {
        // The kinds share one set of names, since a bare condition finds its parameter by name
        // alone; a trigger and a boolean may not both be called `bite`.
        Expect(std::ranges::count(parameters_, name, &Parameter::name) == 0, fmt::format("\"{}\" only once", name));
        parameters_.push_back({name, kind});
    }
}

// The counterpart of `ParameterIndex` for names in data: it accepts any kind and rejects the node
// that holds an undeclared name.
size_t AnimatorController::ParameterNamed(const Node& name) const {
    const auto parameter = std::ranges::find(parameters_, name.Text(), &Parameter::name);
    if (parameter == parameters_.end()) name.Reject("a declared parameter");
    return parameter - parameters_.begin();
}

}  // namespace kelvarra
