#include "levels/map/water_name.h"

#include "core/flow/game_manager.h"
#include "engine/data/schema.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/world_text.h"

namespace kelvarra {

/// Runs once the camera has settled for the frame.
class WaterName::Placer : public System {
public:
    Placer() : System(Stage::Layout) {}

    std::vector<WaterName*> names;

private:
    void Run() override {
        for (WaterName* name : names) name->Place();
    }
};

KV_REGISTER(WaterName, Component);

void WaterName::Describe(Schema<WaterName>& type) {
    type.Field("leftMargin", &WaterName::leftMargin).AtLeast(0);
    type.Field("rightMargin", &WaterName::rightMargin).AtLeast(0);
    type.Field("topMargin", &WaterName::topMargin).AtLeast(0);
    type.Field("fadeSeconds", &WaterName::fadeSeconds).Above(0);
}

void WaterName::Validate() const {
    Expect(static_cast<bool>(Find<WorldText>()), "a WorldText on the same object");
}

void WaterName::OnStart() {
    text_ = Get<WorldText>();
    homeX_ = Position().x;
    fullAlpha_ = text_->color.a;
    text_->color.a = 0;
}

void WaterName::OnEnable() {
    Engine::Get<Placer>().names.push_back(this);
}

void WaterName::OnDisable() {
    std::erase(Engine::Get<Placer>().names, this);
}

void WaterName::Place() {
    const Ref<Camera> camera = Camera::Main();
    if (!text_ || !camera) return;

    const bool wanted = isCurrent_ && GameManager::GetViewState() == ViewState::Map;
    const float step = Time::Delta(Clock::Real) / fadeSeconds;
    shown_ = std::clamp(shown_ + (wanted ? step : -step), 0.f, 1.f);
    text_->color.a = fullAlpha_ * shown_;

    // The room left inside the margins, in the world at the name's depth.
    const Bounds view = camera->VisibleArea(Object().Depth());
    const float perCanvasUnit = view.Size().y / Screen::CanvasSize().y;
    const float left = view.min.x + leftMargin * perCanvasUnit;
    const float right = view.max.x - rightMargin * perCanvasUnit;
    const float top = view.max.y - topMargin * perCanvasUnit;
    // The text about its object, as it is drawn.
    const Affine matrix = Object().Matrix();
    const Bounds extent = Affine{matrix.x, matrix.y, Vec2(0)}.Enclose(text_->LocalBounds());

    // Where there is no room for all of it, the start of the name is what stays in sight.
    const Vec2 at{std::max(std::min(homeX_, right - extent.max.x), left - extent.min.x), top - extent.max.y};
    if (at != Position()) Object().SetPosition(at);
}

}  // namespace kelvarra
