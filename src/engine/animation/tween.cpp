/*
 * Builds motions and hands them to the `TweenSystem`, while the `Tween` handle keeps only a weak
 * pointer. Value tweens pack a float, `Vec2` or `Color` into one four-lane `Value`, with a mask of
 * the lanes to drive, a getter, a setter and an address that identifies the property. Punches and
 * shakes instead become lists of peaks for a `SwingMotion`. Settings and sequence steps pass
 * through `Changed`, which edits the motion in place and returns the same handle, so that calls
 * can be chained.
 */
#include "engine/animation/tween.h"

#include "engine/animation/motion.h"
#include "engine/random.h"

namespace kelvarra {
namespace {

using Value = ValueMotion::Value;
using Lanes = ValueMotion::Lanes;

// One bit per lane, the lowest for x. A colour's alpha is packed into w, the fourth lane, hence
// 0b1000.
constexpr Lanes kX = 0b0001;
constexpr Lanes kY = 0b0010;
constexpr Lanes kXY = 0b0011;
constexpr Lanes kAlpha = 0b1000;
constexpr Lanes kAll = 0b1111;

// Their addresses stand for the parts of a transform.
constexpr char kPosition = 'p';
constexpr char kRotation = 'r';
constexpr char kScale = 's';

Value Packed(float value) {
    return Value(value);
}

Value Packed(Vec2 value) {
    return {value, 0, 0};
}

Value Packed(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpacked(Value value) {
    if constexpr (std::same_as<T, Color>) return {value.x, value.y, value.z, value.w};
    if constexpr (std::same_as<T, Vec2>) return {value.x, value.y};
    if constexpr (std::same_as<T, float>) return value.x;
}

template <class T>
Tween OfTransform(TweenTarget target, const char& part, T (SceneObject::*get)() const, void (SceneObject::*set)(T),
                  Lanes lanes, T to, float seconds) {
    // The lambdas capture this pointer and not `target`, and the motion gets no component, because
    // a transform belongs to the object itself.
    SceneObject* object = &target.Object();
    ValueMotion::Property property{&part, [=] { return Packed((object->*get)()); },
                                   [=](Value value) { (object->*set)(Unpacked<T>(value)); }};
    return Tween(std::make_shared<ValueMotion>(*object, nullptr, std::move(property), lanes, Packed(to), seconds));
}

Tween OfScale(TweenTarget target, Lanes lanes, Vec2 to, float seconds) {
    return OfTransform<Vec2>(target, kScale, &SceneObject::LocalScale, &SceneObject::SetLocalScale, lanes, to, seconds);
}

template <class T>
Tween OfField(Component& target, T& field, Lanes lanes, T to, float seconds) {
    // The member's address identifies the property, so a later tween of the same member can take
    // it over. The lambdas hold a reference, so the member must live as long as its component.
    ValueMotion::Property property{&field, [&field] { return Packed(field); },
                                   [&field](Value value) { field = Unpacked<T>(value); }};
    return Tween(
        std::make_shared<ValueMotion>(target.Object(), &target, std::move(property), lanes, Packed(to), seconds));
}

Nudge AsPosition(Vec2 swing) {
    return {.position = swing};
}

// Only x counts here, which is why strengths in degrees are passed as a `Vec2` with that number in
// x.
Nudge AsRotation(Vec2 swing) {
    return {.rotation = swing.x};
}

Nudge AsScale(Vec2 swing) {
    return {.scale = swing};
}

/// The last swing, back to rest, has no peak.
int PeakCount(float seconds, int vibrato) {
    // Half a second at a vibrato of 10 is 5 swings and so 4 peaks. Fractions of a swing are cut
    // off, and very short times still get one peak, so the list is never empty.
    return std::max(static_cast<int>(seconds * static_cast<float>(vibrato)) - 1, 1);
}

float Faded(int peak, int count) {
    // Falls in even steps from full strength: of 4 peaks, the factors are 1, 0.8, 0.6 and 0.4.
    // Dividing by one more than the count keeps the last peak above zero.
    return 1 - static_cast<float>(peak) / static_cast<float>(count + 1);
}

Tween Punch(TweenTarget target, SwingMotion::ToNudge toNudge, Vec2 strength, float seconds, int vibrato,
            float elasticity) {
    std::vector<Vec2> peaks;
    for (int i = 0, count = PeakCount(seconds, vibrato); i < count; ++i) {
        // Even peaks go the way of `strength`, odd ones back past rest. A strength of 10 with 4
        // peaks and an elasticity of 0.5 gives 10, -4, 6 and -2; with an elasticity of 0 the odd
        // peaks are at rest.
        const float side = i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.f, 1.f);
        peaks.push_back(strength * side * Faded(i, count));
    }
    return Tween(std::make_shared<SwingMotion>(target.Object(), toNudge, std::move(peaks), seconds));
}

Tween Shake(TweenTarget target, SwingMotion::ToNudge toNudge, float seconds, Vec2 strength, int vibrato,
            float randomness, bool fade) {
    std::vector<Vec2> peaks;
    // A rotation only has the first axis, so its swings start along that one.
    float angle = toNudge == AsRotation ? 0 : Random::Cosmetic().Float(0, 360);
    for (int i = 0, count = PeakCount(seconds, vibrato); i < count; ++i) {
        peaks.push_back(strength * DirectionOf(angle) * (fade ? Faded(i, count) : 1));
        // Turns to the opposite side, give or take `randomness` degrees: from 0 with a randomness
        // of 90, the next angle lies between 90 and 270. With 0 the swings run back and forth on
        // one line.
        angle += 180 + Random::Cosmetic().Float(-randomness, randomness);
    }
    return Tween(std::make_shared<SwingMotion>(target.Object(), toNudge, std::move(peaks), seconds));
}

}  // namespace

// The weak copy is taken before the shared pointer is moved away. The handle thus never keeps a
// motion alive.
Tween::Tween(std::shared_ptr<Motion> motion) : motion_(motion) {
    Engine::Get<TweenSystem>().Add(std::move(motion));
}

Tween Tween::Move(TweenTarget target, Vec2 to, float seconds) {
    // The goal is a `Position`, not a `LocalPosition`, whereas rotation and scale below are
    // tweened in local terms.
    return OfTransform(target, kPosition, &SceneObject::Position, &SceneObject::SetPosition, kXY, to, seconds);
}

Tween Tween::Rotate(TweenTarget target, float degrees, float seconds) {
    return OfTransform(target, kRotation, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, kX, degrees,
                       seconds);
}

Tween Tween::Scale(TweenTarget target, PerAxis to, float seconds) {
    return OfScale(target, kXY, to.value, seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
    // Both axes of the goal are filled, but the mask lets only x be driven.
    return OfScale(target, kX, Vec2(to), seconds);
}

Tween Tween::ScaleY(TweenTarget target, float to, float seconds) {
    return OfScale(target, kY, Vec2(to), seconds);
}

Tween Tween::OfMember(Component& target, float& member, float to, float seconds) {
    return OfField(target, member, kX, to, seconds);
}

Tween Tween::OfMember(Component& target, Vec2& member, Vec2 to, float seconds) {
    return OfField(target, member, kXY, to, seconds);
}

Tween Tween::OfMember(Component& target, Color& member, Color to, float seconds) {
    return OfField(target, member, kAll, to, seconds);
}

Tween Tween::OfAlpha(Component& target, Color& member, float to, float seconds) {
    // Only alpha is driven; the member's present red, green and blue merely fill the other lanes
    // of the goal.
    return OfField(target, member, kAlpha, member.WithAlpha(to), seconds);
}

Tween Tween::OfSetter(Component& target, const void* property, float from, float to, float seconds,
                      std::function<void(float)> set) {
    // There is nothing to read a current value from, so the getter answers `from`. A tween that
    // takes over from an earlier one therefore starts at its own `from`, not where the other had
    // got to.
    ValueMotion::Property driven{property, [from] { return Packed(from); },
                                 [set = std::move(set)](Value value) { set(value.x); }};
    return Tween(std::make_shared<ValueMotion>(target.Object(), &target, std::move(driven), kX, Packed(to), seconds));
}

Tween Tween::PunchPosition(TweenTarget target, PerAxis strength, float seconds, int vibrato, float elasticity) {
    return Punch(target, AsPosition, strength.value, seconds, vibrato, elasticity);
}

Tween Tween::PunchRotation(TweenTarget target, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(target, AsRotation, Vec2(degrees), seconds, vibrato, elasticity);
}

Tween Tween::PunchScale(TweenTarget target, PerAxis strength, float seconds, int vibrato, float elasticity) {
    return Punch(target, AsScale, strength.value, seconds, vibrato, elasticity);
}

Tween Tween::ShakePosition(TweenTarget target, float seconds, PerAxis strength, int vibrato, float randomness,
                           bool fade) {
    return Shake(target, AsPosition, seconds, strength.value, vibrato, randomness, fade);
}

Tween Tween::ShakeRotation(TweenTarget target, float seconds, float degrees, int vibrato, float randomness, bool fade) {
    return Shake(target, AsRotation, seconds, Vec2(degrees), vibrato, randomness, fade);
}

Tween Tween::ShakeScale(TweenTarget target, float seconds, PerAxis strength, int vibrato, float randomness, bool fade) {
    return Shake(target, AsScale, seconds, strength.value, vibrato, randomness, fade);
}

template <class Kind, class Change>
Tween Tween::Changed(Change change) const {
    // Once the motion is gone the change is skipped and the handle is returned as it is. The cast
    // can only fail for a `Kind` other than `Motion`, as when a step is added to a tween that is
    // not a sequence.
    if (const auto motion = motion_.lock()) {
        auto* wanted = dynamic_cast<Kind*>(motion.get());
        if (!wanted) throw std::logic_error("only a sequence has steps");
        change(*wanted);
    }
    return *this;
}

Tween Tween::Sequence(Component& owner) {
    return Tween(std::make_shared<SequenceMotion>(owner));
}

Tween Tween::Append(const Tween& step) const {
    // `seconds` is the length of the sequence so far, so the step begins where everything before
    // it ends.
    return Changed<SequenceMotion>([&](SequenceMotion& sequence) { Insert(sequence.seconds, step); });
}

Tween Tween::Insert(float at, const Tween& step) const {
    return Changed<SequenceMotion>([&](SequenceMotion& sequence) {
        // A step whose motion is already gone is left out and adds no length.
        if (const auto motion = step.motion_.lock()) sequence.Insert(at, motion);
    });
}

Tween Tween::AppendWait(float seconds) const {
    // A wait is no step of its own, only added length: after 1 second of steps and a wait of 0.5,
    // the next append begins at 1.5.
    return Changed<SequenceMotion>([&](SequenceMotion& sequence) { sequence.seconds += seconds; });
}

Tween Tween::AppendCall(std::function<void()> action) const {
    return Changed<SequenceMotion>([&](SequenceMotion& sequence) { InsertCall(sequence.seconds, std::move(action)); });
}

Tween Tween::InsertCall(float at, std::function<void()> action) const {
    return Changed<SequenceMotion>([&](SequenceMotion& sequence) { sequence.InsertCall(at, std::move(action)); });
}

// This and the settings below overwrite what an earlier call set, so a second delay replaces the
// first and does not add to it. Callbacks are the exception and pile up.
Tween Tween::Eased(Ease ease) const {
    return Changed([&](Motion& motion) { motion.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
    return Changed([&](Motion& motion) { motion.delay = seconds; });
}

Tween Tween::Looped(int times, LoopMode mode) const {
    return Changed([&](Motion& motion) {
        motion.loops = times;
        motion.loopMode = mode;
    });
}

Tween Tween::InGameTime() const {
    return Changed([](Motion& motion) { motion.clock = Clock::Game; });
}

Tween Tween::WhileEnabled(const Component& component) const {
    return Changed([&](Motion& motion) { motion.span = component.WatchEnabled(); });
}

Tween Tween::AddCallback(const Referable& owner, std::function<void()> action) const {
    return Changed([&](Motion& motion) { motion.callbacks.push_back({owner, std::move(action)}); });
}

Tween Tween::ThenDeactivate() const {
    return Changed([&](Motion& motion) {
        SceneObject* object = &motion.Object();
        // The object is also the owner of the callback, so the captured pointer is not used after
        // the object is destroyed.
        Then(object, [object] { object->SetActive(false); });
    });
}

bool Tween::IsPlaying() const {
    const auto motion = motion_.lock();
    return motion && motion->IsPlaying();
}

void Tween::Stop() const {
    Changed([](Motion& motion) { motion.Stop(); });
}

void Tween::StopAll(TweenTarget target) {
    for (const auto& motion : Engine::Get<TweenSystem>().Playing()) {
        if (!motion->Object().IsWithin(target.Object())) continue;
        motion->Stop();
        // A swing stopped halfway would leave the object drawn out of place, so its nudge is
        // cleared. Values driven by other tweens stay where they are.
        motion->Object().SetNudge({});
    }
}

bool Tween::IsAnyPlaying(TweenTarget target) {
    // Compares the object itself, so tweens of its descendants do not count here, although
    // `StopAll` would stop them.
    return std::ranges::any_of(Engine::Get<TweenSystem>().Playing(),
                               [&](const auto& motion) { return &motion->Object() == &target.Object(); });
}

}  // namespace kelvarra
