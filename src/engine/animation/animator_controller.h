#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/data/asset.h"

namespace kelvarra {

/// The parameters and the layers of states that animators share. See docs/animation.md for how it is written.
class AnimatorController : public Asset {
public:
    enum class ParameterKind { Trigger, Boolean, Integer };

    struct Parameter {
        std::string name;
        ParameterKind kind;
        int initial = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool Holds(int value) const;

        size_t parameter;
        Test test;
        int operand;
    };

    /// Taken when all its conditions hold and the state has played for longer than `after`.
    struct Transition {
        size_t to;
        std::vector<Condition> conditions;
        float after = -1;
        bool usesTrigger = false;
    };

    struct State {
        std::string name;
        AnimationClip clip;
        /// How long the cross-fade into it takes.
        float fade = 0;
        /// Each animator that begins in it does so at another point of its loop.
        bool stagger = false;
        std::vector<Transition> transitions;
    };

    /// It begins in its first state, and plays over the layers before it.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<Layer>& Layers() const { return layers_; }
    const Cast& GetCast() const { return cast_; }
    /// Throws `std::invalid_argument` when there is none of that name and kind.
    size_t ParameterIndex(std::string_view name, ParameterKind kind) const;

    static void Describe(Schema<AnimatorController>& type);

private:
    class LayerReader;

    void OnLoaded() override;
    void Declare(const std::vector<std::string>& names, ParameterKind kind);
    /// Rejects a name that is not declared.
    size_t ParameterNamed(const Node& name) const;

    std::vector<std::string> triggers_;
    std::vector<std::string> booleans_;
    std::vector<std::string> integers_;
    Node initial_;
    Node writtenStates_;
    Node writtenLayers_;
    float fade_ = 0;
    Ease ease_ = AnimationClip::Style().ease;
    bool optional_ = false;

    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
    Cast cast_;
};

}  // namespace kelvarra
