/*
 * Moves tweens on each frame: `TweenSystem::Run` adds to each one's time, `PlayTo` turns that into
 * a loop and an eased progress, and `Show` applies it. When a value tween begins, it claims its
 * lanes through the system, and earlier tweens of the same property let go of them. A sequence
 * plays its steps itself, through the same `PlayTo`, so the system drops them from its own list.
 * Nudges last one frame and are cleared at the start of the next run.
 */
#include "engine/animation/motion.h"

namespace kelvarra {
namespace {

// Frame times add up with rounding; without this a tween of a whole number of frames could take one more.
constexpr float kTolerance = 1e-5f;

/// A step of a sequence that takes no time and is only there for its callback.
class Cue final : public Motion {
public:
    explicit Cue(SceneObject& object) : Motion(object, nullptr, 0, Ease::Linear) {}

private:
    // Its length of 0 makes `PlayTo` count it as over once it is due, which runs the callback.
    void Show(float) override {}
};

}  // namespace

Motion::Motion(SceneObject& object, Component* component, float length, Ease curve)
    : seconds(std::max(length, 0.f)), ease(curve), object_(object) {
    // Stays unset for null, so that a motion without a component differs from one whose component
    // has gone.
    if (component) component_ = component;
}

const Referable* Motion::Target() const {
    return component_ ? static_cast<Referable*>(component_->Get()) : object_.Get();
}

bool Motion::IsPlaying() const {
    if (ended_ || (span && !span->IsAlive())) return false;
    return component_ ? *component_ && !(*component_)->IsDestroyed() : object_ && !object_->IsDestroyed();
}

// The delay counts once, not per loop: a delay of 1 and 3 loops of 2 seconds make 7.
float Motion::TotalSeconds() const {
    return loops == Tween::kForever ? std::numeric_limits<float>::infinity() : delay + seconds * loops;
}

void Motion::BeginIfDue(float time) {
    if (begun_ || time + kTolerance < delay || !IsPlaying()) return;
    begun_ = true;
    Begin();
}

void Motion::PlayTo(float time) {
    BeginIfDue(time);
    if (!IsPlaying()) return;
    if (!begun_) return ShowWaiting();

    // A delay of 1, 2 seconds and 3 loops at time 4.5 give `played` 1.75, so loop 1 at 0.75, which
    // a yoyo shows as 0.25. At the end the last loop is shown in full, so a yoyo of 2 loops
    // finishes at 0. A length of 0 is over at once, whatever its loops.
    const bool isOver = time + kTolerance >= TotalSeconds() || seconds == 0;
    const float played = isOver ? 0 : std::max(time - delay, 0.f) / seconds;
    const int loop = isOver ? std::max(loops - 1, 0) : static_cast<int>(played);
    if (std::exchange(loop_, loop) < loop) BeginNextLoop();
    const float fraction = isOver ? 1 : played - loop;
    const bool isReturning = loopMode == LoopMode::Yoyo && loop % 2 == 1;
    Show(ApplyEase(ease, isReturning ? 1 - fraction : fraction));
    if (isOver && IsPlaying()) Complete();
}

void Motion::Complete() {
    ended_ = true;
    // Goes through a copy, since a callback may change the list. `ended_` is already set, so
    // callbacks find the motion finished.
    for (const Callback& callback : std::vector(callbacks)) {
        const Referable* owner = callback.owner.Get();
        const auto* component = dynamic_cast<const Component*>(owner);
        if (owner && !(component && component->IsDestroyed())) Faults::Contain(owner, callback.action);
    }
}

void Motion::Rewind() {
    loop_ = 0;
    begun_ = false;
    ended_ = false;
}

ValueMotion::ValueMotion(SceneObject& object, Component* component, Property property, Lanes lanes, Value to,
                         float length)
    : Motion(object, component, length, Ease::OutQuad), property_(std::move(property)), wantedLanes_(lanes), to_(to) {}

void ValueMotion::YieldTo(const ValueMotion& later) {
    // A tween still in its delay has claimed nothing yet and keeps its lanes; it will claim them
    // when it begins.
    if (!HasBegun() || property_.identity != later.property_.identity || Target() != later.Target()) return;
    lanes_ &= ~later.lanes_;
    if (lanes_.none()) Stop();
}

void ValueMotion::Begin() {
    from_ = property_.get();
    lanes_ = wantedLanes_;
    // Must come after `lanes_` is set, since the earlier tweens read it to see what to give up.
    // They are set anew here because a former round may have lost some.
    Engine::Get<TweenSystem>().Claim(*this);
}

void ValueMotion::Show(float progress) {
    // Starts from the current value, so lanes that belong to other tweens keep what those wrote.
    Value value = property_.get();
    for (int lane = 0; lane < Value::length(); ++lane) {
        if (lanes_[lane]) value[lane] = std::lerp(from_[lane], to_[lane], progress);
    }
    property_.set(value);
}

SwingMotion::SwingMotion(SceneObject& object, ToNudge toNudge, std::vector<Vec2> peaks, float length)
    : Motion(object, nullptr, length, Ease::Linear), toNudge_(toNudge), peaks_(std::move(peaks)) {
    peaks_.insert(peaks_.begin(), Vec2(0));
    peaks_.emplace_back(0);
}

void SwingMotion::Show(float progress) {
    if (progress <= 0 || progress >= 1) return;
    // The first swings are the quickest, as after a blow.
    constexpr float kSlowing = 0.7f;
    const float place = std::pow(progress, kSlowing) * static_cast<float>(peaks_.size() - 1);
    // Three peaks make five points with the rests. Halfway, `place` is about 2.46, so swing 2
    // leads from the second peak to the third. The limit keeps `swing + 1` inside the list if
    // `place` rounds up to the last point.
    const size_t swing = std::min(static_cast<size_t>(place), peaks_.size() - 2);
    const float along = ApplyEase(Ease::InOutSine, place - static_cast<float>(swing));
    Engine::Get<TweenSystem>().AddNudge(Object(), toNudge_(glm::mix(peaks_[swing], peaks_[swing + 1], along)));
}

SequenceMotion::SequenceMotion(Component& owner) : Motion(owner.Object(), &owner, 0, Ease::Linear) {}

void SequenceMotion::Insert(float at, std::shared_ptr<Motion> step) {
    if (step->loops == Tween::kForever) throw std::logic_error("a step of a sequence must come to an end");
    step->isStep = true;
    // The step's length is read now, so its delay and loops must be set before. Steps with the
    // same `at` play in the order of insertion.
    seconds = std::max(seconds, at + step->TotalSeconds());
    steps_.insert(std::ranges::upper_bound(steps_, at, {}, &Step::at), {at, std::move(step)});
}

void SequenceMotion::InsertCall(float at, std::function<void()> action) {
    const auto cue = std::make_shared<Cue>(Object());
    cue->callbacks.push_back({Target(), std::move(action)});
    Insert(at, cue);
}

void SequenceMotion::Stop() {
    Motion::Stop();
    for (const Step& step : steps_) step.motion->Stop();
}

void SequenceMotion::Rewind() {
    Motion::Rewind();
    for (const Step& step : steps_) step.motion->Rewind();
}

void SequenceMotion::Begin() {
    if (loopMode == LoopMode::Yoyo) throw std::logic_error("a sequence cannot play backwards");
}

void SequenceMotion::Show(float progress) {
    // A step's callback may insert steps or stop the sequence, hence the index, the copy below and
    // the check on every round.
    for (size_t i = 0; i < steps_.size() && IsPlaying(); ++i) {
        // At the end nothing may be left a rounding error short.
        const Step step = steps_[i];
        step.motion->PlayTo(progress >= 1 ? step.motion->TotalSeconds() : progress * seconds - step.at);
    }
}

void SequenceMotion::BeginNextLoop() {
    // Plays the old loop to its end first, so that steps skipped by a long frame still complete.
    // If a callback stops the sequence there, rewinding would make its steps playable again.
    Show(1);
    if (!IsPlaying()) return;
    for (const Step& step : steps_) step.motion->Rewind();
}

void TweenSystem::Add(std::shared_ptr<Motion> motion) {
    all_.push_back(motion);
    played_.push_back({std::move(motion)});
}

void TweenSystem::Claim(ValueMotion& writer) {
    // A rewound step claims again while still listed, and would otherwise yield to itself.
    std::erase_if(writers_, [&](const auto& earlier) { return earlier.get() == &writer; });
    for (const auto& earlier : writers_) earlier->YieldTo(writer);
    writers_.push_back(std::static_pointer_cast<ValueMotion>(writer.shared_from_this()));
}

void TweenSystem::AddNudge(SceneObject& object, const Nudge& nudge) {
    object.SetNudge(object.GetNudge() + nudge);
    nudged_.emplace_back(object);
}

std::vector<std::shared_ptr<Motion>> TweenSystem::Playing() const {
    std::vector<std::shared_ptr<Motion>> playing;
    for (const auto& known : all_) {
        if (auto motion = known.lock(); motion && motion->IsPlaying()) playing.push_back(std::move(motion));
    }
    return playing;
}

void TweenSystem::Run() {
    for (const Ref<SceneObject>& object : nudged_) {
        if (object) object->SetNudge({});
    }
    nudged_.clear();
    std::erase_if(played_, [](const Played& played) { return played.motion->isStep; });

    // The count is fixed, so tweens added by a callback wait for the next frame; the index stays
    // valid when the list grows. One that throws is stopped and the rest go on.
    const auto forEach = [this, count = played_.size()](auto action) {
        for (size_t i = 0; i < count; ++i) {
            Motion& motion = *played_[i].motion;
            try {
                action(motion, played_[i].time);
            } catch (const std::exception& error) {
                motion.Stop();
                Faults::Report(motion.Target(), error);
            }
        }
    };
    // New tweens take over before old ones move, or one that has just been replaced could still complete.
    forEach([](Motion& motion, double& time) { motion.BeginIfDue(static_cast<float>(time)); });
    forEach([](Motion& motion, double& time) { motion.PlayTo(static_cast<float>(time += Time::Delta(motion.clock))); });

    std::erase_if(played_, [](const Played& played) {
        if (played.motion->IsPlaying()) return false;
        // Also reached when the target or span has gone. Stopping a sequence then ends its steps,
        // so that the next line can drop them from the writers.
        played.motion->Stop();
        return true;
    });
    std::erase_if(writers_, [](const auto& writer) { return !writer->IsPlaying(); });
    std::erase_if(all_, [](const auto& motion) { return motion.expired(); });
}

}  // namespace kelvarra
