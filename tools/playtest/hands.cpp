/*
 * Turns names into screen points, and points into pointer and key events that the game meets as it
 * runs its frames. A name is matched against both object trees, and each match is asked for the
 * point where a finger would reach it or for the obstacle in the way. Gestures run at least one
 * frame between press and lift, so the game sees the two apart. Steering runs no frame of its own:
 * it leaves the thumb down between calls and remembers where it came down, until the stick is
 * released, slips or is gone.
 */
#include "playtest/hands.h"

#include <map>

#include "engine/command_line.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/joystick.h"
#include "playtest/game_run.h"
#include "playtest/script.h"

namespace kelvarra {
namespace {

// The ids differ so that a finger can tap or drag while the thumb still holds the stick.
constexpr Pointer::Id kThumb = 1;
constexpr Pointer::Id kFinger = 2;
constexpr Pointer::Id kSecondFinger = 3;
constexpr int kDragFrames = 12;
/// The least tilt that is sure to move any stick.
constexpr float kFirmTilt = 0.5f;

// Matches from the last part backwards: for `a/b/c` the object must be a `c`, and some object
// above it must match `a/b`, with any number of levels between. Trying every ancestor matters,
// since the nearest `b` may have no `a` above it while a higher one does. Without a slash, `npos +
// 1` wraps to 0 and the whole name is compared.
bool IsCalled(const SceneObject& object, std::string_view name) {
    const size_t slash = name.rfind('/');
    if (object.Name() != name.substr(slash + 1)) return false;
    if (slash == name.npos) return true;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsCalled(*above, name.substr(0, slash))) return true;
    }
    return false;
}

// Both must sit on the object itself: the collider gives the place to touch, the component the
// answer.
bool AnswersPointersInWorld(const SceneObject& object) {
    const auto answers = [](const auto& component) { return component->Type().answersPointers; };
    return object.Find<Collider>() && std::ranges::any_of(object.Components(), answers);
}

Interface::Reach ReachOf(const SceneObject& object) {
    if (!AnswersPointersInWorld(object)) return Interface::ReachOf(object);
    const Collider& collider = object.Get<Collider>();
    if (!collider.IsRunning() || !Camera::Main()) return {.obstacle = "is hidden"};
    // Only the centre of the bounds is tried, so an object whose edge shows but whose centre lies
    // outside the screen counts as off it.
    const Vec2 point = Camera::Main()->WorldToScreen(collider.WorldBounds().Center());
    if (!Bounds{Vec2(0), Screen::Size()}.Contains(point)) return {.obstacle = "is off the screen"};
    // The point is in pixels but controls are looked up in canvas units, hence the inverse
    // transform.
    if (const Control* cover = Interface::ControlAt(Screen::CanvasToScreen().Inverse().Point(point))) {
        return {.obstacle = "is covered by " + cover->Object().Path()};
    }
    return {point};
}

// Counts only the objects that can be reached: of three called `Coin` with the first hidden,
// `Coin#2` is the third. Without a `#` the first is wanted.
Interface::Reach Reach(const std::string& name) {
    const size_t hash = name.find('#');
    int wanted = hash == name.npos ? 1 : ParseArgument<int>(name.substr(hash + 1));
    Interface::Reach failure{.obstacle = "does not exist"};
    for (const auto& object : ObjectsCalled(name.substr(0, hash))) {
        const Interface::Reach reach = ReachOf(*object);
        if (reach.screenPoint && --wanted == 0) return reach;
        // The obstacle reported is that of the last active object that failed. An inactive one's
        // is kept only while there is nothing better to tell.
        if (!reach.screenPoint && (object->IsActive() || failure.obstacle == "does not exist")) failure = reach;
    }
    return failure;
}

Ref<Joystick> StickOnScreen() {
    for (const Interface::Shown& shown : Interface::Controls()) {
        if (const auto stick = shown.widget.As<Joystick>(); stick && stick->IsReachable()) return stick;
    }
    return {};
}

}  // namespace

std::vector<Ref<SceneObject>> ObjectsCalled(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    // The scene comes before the kept objects, and this order decides which object `#2` means.
    for (SceneObject* root : {&World::Scene(), &World::Kept()}) {
        root->ForEachInTree([&](SceneObject& object) {
            if (IsCalled(object, name)) found.emplace_back(object);
        });
    }
    return found;
}

Vec2 Hands::Locate(const std::string& name) {
    const Interface::Reach reach = Reach(name);
    if (!reach.screenPoint) throw PlaytestFailure("expected to reach \"" + name + "\", but it " + reach.obstacle);
    return *reach.screenPoint;
}

bool Hands::CanTap(const std::string& name) {
    return Reach(name).screenPoint.has_value();
}

// Walks the trees in the same order as ObjectsCalled, along which Locate counts. Namesakes that
// cannot be tapped get no number, so two tappable `Play` buttons are listed as `Play` and `Play#2`
// even with a hidden one between them.
std::vector<std::string> Hands::Tappable() {
    const std::vector<Ref<SceneObject>> controls = Interface::Tappable();
    std::vector<std::string> names;
    std::map<std::string, int> namesakes;
    for (SceneObject* root : {&World::Scene(), &World::Kept()}) {
        root->ForEachInTree([&](SceneObject& object) {
            const bool listed = std::ranges::count(controls, &object) > 0;
            if (!listed && !(AnswersPointersInWorld(object) && ReachOf(object).screenPoint)) return;
            const int number = ++namesakes[object.Name()];
            names.push_back(number == 1 ? object.Name() : object.Name() + '#' + std::to_string(number));
        });
    }
    return names;
}

bool Hands::HasStick() {
    return static_cast<bool>(StickOnScreen());
}

// The frame right after the press runs even when `holdSeconds` is 0. The last one lets the game
// act on the lift before the caller goes on.
void Hands::Tap(Vec2 point, float holdSeconds) {
    Input::FeedPointerDown(kFinger, point);
    game_.RunFrame();
    game_.RunFor(holdSeconds);
    Input::FeedPointerUp(kFinger, point);
    game_.RunFrame();
}

void Hands::TapTogether(Vec2 first, Vec2 second) {
    Input::FeedPointerDown(kFinger, first);
    Input::FeedPointerDown(kSecondFinger, second);
    game_.RunFrame();
    Input::FeedPointerUp(kFinger, first);
    Input::FeedPointerUp(kSecondFinger, second);
    game_.RunFrame();
}

void Hands::Drag(Vec2 from, Vec2 offset) {
    Input::FeedPointerDown(kFinger, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        game_.RunFrame();
        // Fed after the frame, so the first frame sees the press at `from`. The twelfth move
        // reaches the full offset and shares its frame with the lift, which makes 13 frames in
        // all.
        Input::FeedPointerMove(kFinger, from + offset * (static_cast<float>(frame) / kDragFrames));
    }
    Input::FeedPointerUp(kFinger, from + offset);
    game_.RunFrame();
}

void Hands::PressKey(Key key, float holdSeconds) {
    Input::FeedKeyDown(key);
    game_.RunFrame();
    game_.RunFor(holdSeconds);
    Input::FeedKeyUp(key);
    game_.RunFrame();
}

// Call it again for each new tilt and run frames in between. A slip is looked for only once a
// frame has passed since the last tilt, and only if that tilt was firm, because a slight one may
// leave the stick unpressed anyway.
bool Hands::Steer(Vec2 tilt) {
    const Ref<Joystick> stick = StickOnScreen();
    // A stick that was hidden for a moment has let go of the thumb.
    const bool slipped =
        stick && Time::FrameCount() > steeredInFrame_ && glm::length(lastTilt_) > kFirmTilt && !stick->IsPressed();
    // After a slip, the thumb is lifted here and pressed anew below, within the same call.
    if (!stick || slipped) ReleaseStick();
    if (!stick) return false;

    // The press is fed once, and later tilts are measured from that same origin. With a radius of
    // 100 canvas units at 2 pixels each, a tilt of (1, 0) puts the thumb 200 pixels to its right.
    if (!std::exchange(thumbDown_, true)) {
        thumbOrigin_ = Screen::CanvasToScreen().Point(stick->base->Position());
        Input::FeedPointerDown(kThumb, thumbOrigin_);
    }
    Input::FeedPointerMove(kThumb, thumbOrigin_ + tilt * stick->radius * Screen::PixelsPerCanvasUnit());
    lastTilt_ = tilt;
    steeredInFrame_ = Time::FrameCount();
    return true;
}

// Does nothing when the thumb is already up, so it may be called at any time.
void Hands::ReleaseStick() {
    if (std::exchange(thumbDown_, false)) Input::FeedPointerUp(kThumb, thumbOrigin_);
}

}  // namespace kelvarra
