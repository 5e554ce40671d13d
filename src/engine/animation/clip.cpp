/*
 * Reads tracks, active ranges and cues into curves and timed calls, and samples them by time. Each
 * way of writing keys first becomes one list in time order with its values still unread; then each
 * value is split into one curve per number. Curves and cues hold indices into the `Cast` given to
 * the reading methods, so a clip only makes sense beside that cast. `seconds` is both input and
 * output: lists are spread over it, and later keys, ranges and cues raise it.
 */
#include "engine/animation/clip.h"

#include "engine/data/codec.h"

namespace kelvarra {
namespace {

/// A key whose value may still hold several numbers.
struct WrittenKey {
    float time;
    Node value;
    Ease ease;
};

enum class ValueKind { Number, Flag, Vector, Color };

/// The heading of a track, such as `Claw/scale *=`.
struct Heading {
    explicit Heading(std::string_view text) {
        if (text.ends_with(" +=") || text.ends_with(" *=")) {
            blend = text.ends_with("+=") ? Curve::Blend::Add : Curve::Blend::Multiply;
            text.remove_suffix(3);
        }
        const size_t slash = text.rfind('/');
        if (slash != text.npos) objectPath = text.substr(0, slash);
        // Without a slash, `npos + 1` wraps to 0 and the whole text is the channel. `Claw/scale
        // *=` gives the path `Claw`, the channel `scale` and Multiply.
        channel = text.substr(slash + 1);
    }

    std::string objectPath;
    std::string channel;
    Curve::Blend blend = Curve::Blend::Set;
};

// Goes by the part after the last dot, except that `active` must be the whole channel. A channel
// of any other name is a vector if its first value is a list.
ValueKind KindOf(std::string_view channel, const Node& firstValue) {
    const std::string_view last = channel.substr(channel.rfind('.') + 1);
    if (channel == "active") return ValueKind::Flag;
    if (last == "color" || last.ends_with("Color")) return ValueKind::Color;
    const bool isVector = last == "position" || last == "scale" || last == "offset" || firstValue.IsList();
    return isVector ? ValueKind::Vector : ValueKind::Number;
}

std::vector<std::string> SuffixesOf(ValueKind kind) {
    if (kind == ValueKind::Vector) return {".x", ".y"};
    if (kind == ValueKind::Color) return {".r", ".g", ".b", ".a"};
    return {""};
}

float ReadNumber(const Node& value, ValueKind kind, size_t index) {
    if (kind == ValueKind::Flag) return value.Bool();
    if (kind == ValueKind::Number) return value.Float();
    if (kind == ValueKind::Vector) return Reader().Read<Vec2>(value)[static_cast<int>(index)];
    const Color color = Reader().Read<Color>(value);
    return std::array{color.r, color.g, color.b, color.a}[index];
}

float ReadTime(const Node& written) {
    if (written.Float() < 0) written.Reject("a time of 0 or more");
    return written.Float();
}

std::vector<WrittenKey> SpreadKeys(const Node& list, int repeats, float seconds, Ease ease) {
    const std::vector<Node>& values = list.Items();
    if (values.size() < 2) list.Reject("two values or more");
    if (seconds <= 0) list.Fail("expected `seconds` to spread this list over");
    if (repeats < 1) list.Fail("expected a `repeat` of 1 or more");
    std::vector<WrittenKey> keys;
    const size_t gaps = values.size() - 1;
    for (int round = 0; round < repeats; ++round) {
        for (size_t i = 0; i < values.size(); ++i) {
            // Each round ends at the time where the next begins. Three values repeated twice over
            // 4 seconds get the times 0, 1, 2, 2, 3, 4; from 2 on the later key counts, so the
            // value jumps back to the first.
            const float fraction = static_cast<float>(round * gaps + i) / static_cast<float>(repeats * gaps);
            keys.push_back({seconds * fraction, values[i], ease});
        }
    }
    return keys;
}

/// Each is written `time: value` or `time Ease: value`, among the track's settings.
std::vector<WrittenKey> TimedKeys(const Node& track, Ease ease) {
    std::vector<WrittenKey> keys;
    for (const auto& [heading, value] : track.Entries()) {
        if (heading.Is("ease") || heading.Is("optional")) continue;
        const std::string& text = heading.Text();
        const size_t space = text.find(' ');
        keys.push_back({ReadTime(heading.WithText(text.substr(0, space))), value,
                        space == text.npos ? ease : Reader().Read<Ease>(heading.WithText(text.substr(space + 1)))});
    }
    if (keys.empty()) track.Reject("at least one key");
    // Entries may be written in any order, but `ValueAt` searches by time and `ReadTracks` takes
    // the last key as the latest. Keys of equal time keep their written order.
    std::ranges::stable_sort(keys, {}, &WrittenKey::time);
    return keys;
}

std::vector<WrittenKey> ReadKeys(const Node& track, float seconds, Ease ease) {
    if (track.IsScalar()) return {{0, track, ease}};
    // A bare list is always a row of keys, never one vector: `[1, 2]` is 1 at the start and 2 at
    // `seconds`.
    if (track.IsList()) return SpreadKeys(track, 1, seconds, ease);
    if (!track["ease"].IsNull()) ease = Reader().Read<Ease>(track["ease"]);
    if (track["keys"].IsNull()) return TimedKeys(track, ease);
    for (const auto& [name, value] : track.Entries()) {
        if (!name.Is("keys") && !name.Is("repeat") && !name.Is("ease") && !name.Is("optional"))
            name.Reject("keys, repeat, ease or optional");
    }
    return SpreadKeys(track["keys"], track["repeat"].IsNull() ? 1 : track["repeat"].Int(), seconds, ease);
}

}  // namespace

// Path and name identify a channel. It stays optional only while every track that names it is
// optional: one that is not overwrites the entry, `source` included, in the same place, so indices
// handed out earlier still hold.
size_t Cast::AddChannel(const Channel& channel) {
    auto listed = std::ranges::find_if(channels, [&](const Channel& other) {
        return other.objectPath == channel.objectPath && other.name == channel.name;
    });
    if (listed == channels.end()) listed = channels.insert(listed, channel);
    if (!channel.optional) *listed = channel;
    return listed - channels.begin();
}

size_t Cast::AddCalls(const Node& bindings) {
    calls.push_back(bindings);
    return calls.size() - 1;
}

// Before the first key it gives the first value, after the last key the last. In between, `next`
// is strictly later than `time`, so the division is never by zero, even when keys share a time.
// Linear keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
float Curve::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || next->value == last.value) return last.value;
    return glm::mix(last.value, next->value, ApplyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

void AnimationClip::ReadTracks(const Node& tracks, Style style, Cast& cast) {
    // Taken before the loop, as a timed key at 3 in one track raises `seconds`, and lists in the
    // tracks after it would otherwise be spread differently depending on the order.
    const float span = seconds;
    for (const auto& [name, track] : tracks.Entries()) {
        if (track.IsNull()) continue;
        const Heading heading(name.Text());
        const bool optional = track.IsMap() && !track["optional"].IsNull() ? track["optional"].Bool() : style.optional;
        const std::vector<WrittenKey> keys = ReadKeys(track, span, style.ease);
        const ValueKind kind = KindOf(heading.channel, keys.front().value);
        const std::vector<std::string> suffixes = SuffixesOf(kind);
        for (size_t i = 0; i < suffixes.size(); ++i) {
            Curve curve{cast.AddChannel({heading.objectPath, heading.channel + suffixes[i], optional, name}),
                        heading.blend};
            // Flags are held, so that they never pass through values between 0 and 1.
            for (const auto& [time, value, ease] : keys)
                curve.keys.push_back({time, ReadNumber(value, kind, i), kind == ValueKind::Flag ? Ease::Hold : ease});
            curves.push_back(std::move(curve));
        }
        seconds = std::max(seconds, keys.back().time);
    }
}

void AnimationClip::ReadActiveRanges(const Node& ranges, Cast& cast) {
    for (const auto& [path, written] : ranges.Entries()) {
        // The key at 0 keeps the object inactive until its first range. `[1, 2]` adds 1 at 1 s and
        // 0 at 2 s; `[1]` adds no key that switches it off again.
        Curve curve{.channel = cast.AddChannel({path.Text(), "active", false, path}), .keys = {{0, 0, Ease::Hold}}};
        const bool isSeveral = !written.Items().empty() && written.Items().front().IsList();
        for (const Node& range : isSeveral ? std::span(written.Items()) : std::span(&written, 1)) {
            if (range.Items().empty() || range.Items().size() > 2) range.Reject("[from, to] or [from]");
            for (const Node& time : range.Items()) {
                // Compares across ranges too, so they may touch but not overlap; the first time is
                // held against the key at 0.
                if (time.Float() < curve.keys.back().time) time.Reject("times in rising order");
                curve.keys.push_back({time.Float(), &time == &range.Items().front() ? 1.f : 0.f, Ease::Hold});
            }
        }
        seconds = std::max(seconds, curve.keys.back().time);
        curves.push_back(std::move(curve));
    }
}

void AnimationClip::ReadCues(const Node& timedCalls, Cast& cast) {
    for (const auto& [time, bindings] : timedCalls.Entries()) {
        cues.push_back({ReadTime(time), cast.AddCalls(bindings)});
        seconds = std::max(seconds, cues.back().time);
    }
    std::ranges::stable_sort(cues, {}, &Cue::time);
}

// With a loop of 2 seconds, 5 gives 1, and exactly 4 gives 0, the start of the next round. Without
// a loop the time runs on past the end, where curves keep their last value.
float AnimationClip::TimeAfter(double played) const {
    return static_cast<float>(loop ? played - std::floor(played / seconds) * seconds : played);
}

void AnimationClip::CollectCalls(double from, double to, std::vector<size_t>& calls) const {
    if (cues.empty()) return;
    // From the round before, whose last cue may lie exactly at `from`.
    const int firstRound = loop ? std::max(static_cast<int>(from / seconds) - 1, 0) : 0;
    const int lastRound = loop ? static_cast<int>(to / seconds) : 0;
    // With a loop of 2 seconds and cues at 0.5 and 2, going from 4 to 4.6 looks at rounds 1 and 2:
    // the first yields the cue at 4, the second the one at 4.5. As `to` is left out, spans that
    // meet collect a cue once.
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const Cue& cue : cues) {
            const double at = static_cast<double>(round) * seconds + cue.time;
            if (from <= at && at < to) calls.push_back(cue.calls);
        }
    }
}

}  // namespace kelvarra
