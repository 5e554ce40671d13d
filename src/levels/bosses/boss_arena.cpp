#include "levels/bosses/boss_arena.h"

#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/ui/canvas.h"
#include "levels/bosses/boss_gate.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kFramingSeconds = 1.5f;
/// The shares of the view's sides and of its bottom that the boss keeps out of, besides what the interface covers.
constexpr Vec2 kBossMargin{0.1f, 0.02f};
/// The share of each edge of the view that the fish keeps out of, and at the top, the share below the bars and the
/// banner, so that they never hide it.
constexpr float kFishMargin = 0.08f;
constexpr float kFishTopMargin = 0.06f;
/// How quickly the camera draws in, and stands back, a second. It stands back far sooner, for until it has, the fish
/// or the boss is partly out of sight.
constexpr float kZoomRate = 1.2f;
constexpr float kStandBackRate = 8;
/// How finely it looks for the nearest view that leaves the boss clear.
constexpr int kZoomSteps = 16;

/// On one axis of the view, from one share of it to another: 0 is its low edge and 1 its high one.
struct Shares {
    float from;
    float to;
};

/// On one axis, where the middle of a view may be. It is empty when nowhere will do.
struct Range {
    float least;
    float most;

    /// For the stretch from `low` to `high` to lie within `shares` of a view `length` long.
    static Range Showing(float low, float high, Shares shares, float length) {
        return {high - (shares.to - 0.5f) * length, low - (shares.from - 0.5f) * length};
    }
    /// For a view `length` long to lie within the stretch from `low` to `high`.
    static Range Inside(float low, float high, float length) { return {low + length / 2, high - length / 2}; }
    bool IsEmpty() const { return least > most; }
};

struct AxisFraming {
    float middle;
    bool isBossClear;
};

/// On one axis: the middle of the view within the camera's `limits`, that keeps the fish within `seen`, and within that
/// the boss, from `bossLow` to `bossHigh`, within `clear` if it can, and the two as near the middle of `clear` as it
/// can.
AxisFraming Framed(float fish, float bossLow, float bossHigh, Shares clear, Shares seen, float length, Range limits) {
    const auto centring = [&](float low, float high) {
        return (low + high) / 2 - ((clear.from + clear.to) / 2 - 0.5f) * length;
    };
    const Range forBoss = Range::Showing(bossLow, bossHigh, clear, length);
    const Range forFish = Range::Showing(fish, fish, seen, length);
    const float middle = forBoss.IsEmpty() ? centring(bossLow, bossHigh)
                                           : std::clamp(centring(std::min(fish, bossLow), std::max(fish, bossHigh)),
                                                        forBoss.least, forBoss.most);
    const float seenMiddle = std::clamp(middle, forFish.least, forFish.most);
    const float limited =
        limits.IsEmpty() ? (limits.least + limits.most) / 2 : std::clamp(seenMiddle, limits.least, limits.most);
    return {limited, !forBoss.IsEmpty() && limited >= forBoss.least && limited <= forBoss.most};
}

Bounds LimitsOf(const CameraFollow& camera, const Bounds& unlimited) {
    return {{camera.leftLimit.value_or(unlimited.min.x), camera.bottomLimit.value_or(unlimited.min.y)},
            {camera.rightLimit.value_or(unlimited.max.x), camera.topLimit.value_or(unlimited.max.y)}};
}

void Limit(CameraFollow& camera, Vec2 min, Vec2 max) {
    camera.leftLimit = min.x;
    camera.bottomLimit = min.y;
    camera.rightLimit = max.x;
    camera.topLimit = max.y;
}

}  // namespace

KV_REGISTER(BossArena, Component);

void BossArena::Describe(Schema<BossArena>& type) {
    type.Field("gates", &BossArena::gates);
    type.Field("size", &BossArena::size);
    type.Field("viewScale", &BossArena::viewScale).Above(0);
    type.Field("widestViewScale", &BossArena::widestViewScale).AtLeast(0);
    type.Field("focusReach", &BossArena::focusReach).AtLeast(0);
    type.Field("openDelay", &BossArena::openDelay).AtLeast(0);
    type.Field("focus", &BossArena::focus);
    type.Field("coveredTop", &BossArena::coveredTop).AtLeast(0);
    type.Field("coveredLeft", &BossArena::coveredLeft);
    type.Field("coveredRight", &BossArena::coveredRight);
    type.Operation("Close", &BossArena::Close);
    type.Operation("Open", &BossArena::Open);
}

void BossArena::Close() {
    if (std::exchange(closed_, true)) return;
    for (const Ref<BossGate>& gate : gates) gate->Close();
    levelLimits_ = LimitsOf(*CameraFollow::Main(), Room());
    Frame(Camera::Main()->VisibleArea(), Room());
    // The glide ends on the view that fits the fish and the boss as they are by then, not as they were.
    const Ref<Camera> camera = Camera::Main();
    zooming_ = Tween::Drive(*this, 0, 1, kFramingSeconds, [this, camera, from = camera->viewScale](float share) {
                   if (camera) camera->viewScale = glm::mix(from, std::max(viewScale, FittingViewScale()), share);
               }).Eased(Ease::InOutCubic);
    if (focus) Aim();
}

Routine BossArena::Open() {
    co_await Wait(openDelay);
    if (!std::exchange(closed_, false)) co_return;
    for (const Ref<BossGate>& gate : gates) gate->Open();
    Frame(Room(), levelLimits_);
    zooming_.Stop();
    zooming_ = Tween::To(*Camera::Main(), &Camera::viewScale, 1, kFramingSeconds).Eased(Ease::InOutCubic);
    if (focus) CameraFollow::Main()->RemoveTarget(*focus, kFramingSeconds);
}

void BossArena::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!closed_ || !camera || !focus) return;
    Aim();
    if (widestViewScale <= viewScale || zooming_.IsPlaying()) return;
    const float wanted = FittingViewScale();
    const float rate = wanted > camera->viewScale ? kStandBackRate : kZoomRate;
    camera->viewScale += (wanted - camera->viewScale) * (1 - std::exp(-rate * Time::Delta()));
}

float BossArena::FittingViewScale() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Player> fish = Player::currentPlayer;
    if (!focus || !camera || !fish || widestViewScale <= viewScale) return viewScale;
    const Vec2 nearest = camera->VisibleArea().Size() / camera->viewScale;
    const Vec2 apart = glm::abs(fish->Position() - focus->Position()) + Vec2(2 * focusReach);
    const Vec2 clear{1 - 2 * kBossMargin.x, 1 - coveredTop / Canvas::Area().Size().y - kBossMargin.y};
    const Vec2 needed = apart / (nearest * clear);
    const float least = std::clamp(std::max(needed.x, needed.y), viewScale, widestViewScale);
    // Nearer than that the two cannot both be in view; then as near as leaves the boss clear of the interface. Where
    // no view does, standing back would only make the boss smaller.
    for (int step = 0; step <= kZoomSteps; ++step) {
        const float scale = glm::mix(least, widestViewScale, step / float(kZoomSteps));
        if (FramingOf(nearest * scale, Room()).isBossClear) return scale;
    }
    return least;
}

BossArena::Framing BossArena::FramingOf(Vec2 view, const Bounds& limits) const {
    const Vec2 canvas = Canvas::Area().Size();
    const Vec2 fish = Player::currentPlayer->Object().DrawnPosition();
    const Bounds boss = Bounds::Around(focus->DrawnPosition(), Vec2(2 * focusReach));
    const float top = 1 - coveredTop / canvas.y;
    const float corners = std::max(coveredLeft.y, coveredRight.y) / canvas.y;
    const Shares seen{kFishMargin, 1 - kFishMargin};
    const Shares seenHigh{kFishMargin, top - kFishTopMargin};
    const Range acrossLimits = Range::Inside(limits.min.x, limits.max.x, view.x);
    const Range highLimits = Range::Inside(limits.min.y, limits.max.y, view.y);
    const auto across = [&](Shares clear) {
        return Framed(fish.x, boss.min.x, boss.max.x, clear, seen, view.x, acrossLimits);
    };
    const auto high = [&](Shares clear) {
        return Framed(fish.y, boss.min.y, boss.max.y, clear, seenHigh, view.y, highLimits);
    };
    // Above the corners the boss may be anywhere across; lower down, only between the stick and the buttons.
    const AxisFraming aboveCorners = high({corners, top});
    const AxisFraming anywhere = across({kBossMargin.x, 1 - kBossMargin.x});
    if (aboveCorners.isBossClear) return {{anywhere.middle, aboveCorners.middle}, anywhere.isBossClear};
    const AxisFraming between = across({coveredLeft.x / canvas.x, 1 - coveredRight.x / canvas.x});
    const AxisFraming low = high({kBossMargin.y, top});
    if (!between.isBossClear) return {{anywhere.middle, aboveCorners.middle}, false};
    return {{between.middle, low.middle}, low.isBossClear};
}

void BossArena::Aim() {
    const Ref<Player> fish = Player::currentPlayer;
    CameraFollow& camera = *CameraFollow::Main();
    if (!fish) {
        camera.AddTarget(*focus, Vec2(1), kFramingSeconds);
        return;
    }
    // The camera follows the fish and the boss, which weigh the same, so the offset of one moves their middle by half
    // of it.
    const Vec2 view = Camera::Main()->VisibleArea().Size();
    const Vec2 middle = FramingOf(view, LimitsOf(camera, Room())).middle - camera.offset;
    camera.AddTarget(*focus, Vec2(1), kFramingSeconds,
                     2.f * middle - fish->Object().DrawnPosition() - focus->DrawnPosition());
}

// The limits hold the camera at once, so they are what must glide.
void BossArena::Frame(const Bounds& from, const Bounds& to) {
    CameraFollow& camera = *CameraFollow::Main();
    Tween::Drive(camera, 0, 1, kFramingSeconds, [&camera, from, to](float share) {
        Limit(camera, glm::mix(from.min, to.min, share), glm::mix(from.max, to.max, share));
    }).Eased(Ease::InOutCubic);
}

}  // namespace kelvarra
