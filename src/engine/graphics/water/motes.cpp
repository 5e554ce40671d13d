/*
 * Draws a set number of specks whose places are worked out afresh from the time, so there are none
 * to store or simulate.
 */
#include "engine/graphics/water/motes.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/math/noise.h"

namespace kelvarra {
namespace {

constexpr float kWander = 0.8f;
constexpr Interval kRadiansPerSecond{0.3f, 0.9f};
constexpr Interval kDriftShare{0.4f, 1.6f};
constexpr float kTwinkle = 0.35f;

}  // namespace

KV_REGISTER(Motes, BackdropLayer);

void Motes::Describe(Schema<Motes>& type) {
    type.Field("sprite", &Motes::sprite).Required();
    type.Field("count", &Motes::count).Between(0, 1000);
    type.Field("size", &Motes::size).Above(0);
    type.Field("depths", &Motes::depths).AtLeast(-Camera::kDistance / 2);
    type.Field("drift", &Motes::drift);
}

void Motes::Draw(DrawList& list) const {
    const Bounds view = list.VisibleArea();
    const Bounds field = view.Expanded(2 * size.high);
    // The same seed gives speck i the same numbers in each frame, provided that the picks below
    // keep their number and order, the size in the last line included.
    Random random = RandomFor(count, 0);
    Paint paint = OwnPaint();
    for (int i = 0; i < count; ++i) {
        const Vec2 home{random.Float(), random.Float()};
        const float spread = Camera::Spread(depths.Pick(random));
        const float phase = random.Float(0, 2 * kPi);
        const float angle = phase + list.Time() * kRadiansPerSecond.Pick(random);
        const Vec2 moved = drift * kDriftShare.Pick(random) * list.Time() + Vec2(std::sin(angle) * kWander, 0);
        // Dividing by the spread slows the specks that have a large one, and fract wraps them: a
        // share of 1.25 or -0.75 becomes 0.25. The field's margin hides the jump.
        const Vec2 place =
            field.min + glm::fract(home + (moved - view.Center()) / spread / field.Size()) * field.Size();
        paint.color.a = color.a * (1 - kTwinkle + kTwinkle * std::cos(2 * angle));
        list.AddSprite(sprite, Affine::From(place, 0, Vec2(size.Pick(random) / spread)), paint);
    }
}

}  // namespace kelvarra
