#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/data/node.h"

namespace kelvarra {

/// Everything that a set of clips moves and calls, still by name. A `Puppet` finds it all around one object.
struct Cast {
    /// One number of one object.
    struct Channel {
        std::string objectPath;
        std::string name;
        bool optional;
        Node source;
    };

    /// Each returns the place of what it added; a channel is only ever listed once.
    size_t AddChannel(const Channel& channel);
    size_t AddCalls(const Node& bindings);

    std::vector<Channel> channels;
    std::vector<Node> calls;
};

/// The course of one channel through a clip.
struct Curve {
    enum class Blend { Set, Add, Multiply };

    struct Key {
        float time;
        float value;
        /// Of the way to this key.
        Ease ease;
    };

    float ValueAt(float time) const;

    size_t channel;
    Blend blend = Blend::Set;
    /// In the order of their times; never empty.
    std::vector<Key> keys;
};

/// Keyframed curves, and calls at set times.
struct AnimationClip {
    /// What a track has unless it says otherwise.
    struct Style {
        Ease ease = Ease::InOutSine;
        bool optional = false;
    };

    struct Cue {
        float time;
        size_t calls;
    };

    // Keys written as a list spread over `seconds`, so that is set first; timed keys and cues lengthen the clip.

    void ReadTracks(const Node& tracks, Style style, Cast& cast);
    /// Object paths, each with `[from, to]` or a list of such.
    void ReadActiveRanges(const Node& ranges, Cast& cast);
    void ReadCues(const Node& timedCalls, Cast& cast);

    /// Where in the clip one is after playing it for `played` seconds.
    float TimeAfter(double played) const;
    /// Adds the calls that lie from `from` up to but not including `to` seconds of playing.
    void CollectCalls(double from, double to, std::vector<size_t>& calls) const;

    float seconds = 0;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<Cue> cues;
};

}  // namespace kelvarra
