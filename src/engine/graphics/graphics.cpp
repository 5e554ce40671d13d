/*
 * Builds each frame as a DrawList, hands it to the painter and sends the result to the window or a
 * bitmap. Compose fills the list with the world as the main camera sees it and then lets
 * subscribers draw the interface; Prepare passes the list to the painter, which has to happen
 * before either kind of painting. One list is reused for all frames, and `existing_` lets a static
 * screenshot find the running instance.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/graphics/time_warp_pass.h"
#include "engine/graphics/visibility.h"
#include "engine/scene/scenes.h"

namespace kelvarra {
namespace {

void ComposeWorld(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.Begin(Screen::Size(), camera ? camera->backgroundColor : Color::Black(), Time::SinceSceneLoad());
    if (!camera) return;
    std::optional<float> depth;
    for (const Renderer* renderer : Engine::Get<Visibility>().InDrawingOrder()) {
        // The view depends on depth, so it is set only when the depth differs from the last
        // renderer's; the empty optional makes the first one set it.
        if (depth != renderer->Object().Depth()) list.SetView(camera->View(depth.emplace(renderer->Object().Depth())));
        const Affine view = list.View();
        Faults::Contain(renderer, [&] { renderer->Draw(list); });
        // Undoes any view that Draw set, even if it was cut short, because the next renderer at
        // this depth relies on it.
        list.SetView(view);
    }
    // Comes after the whole world and before the interface, which therefore stays unwarped.
    if (camera->PassStrength() > 0) AddTimeWarpPass(list, camera->PassStrength(), Time::Now(Clock::Real));
}

}  // namespace

Graphics::Graphics(const Window::Options& options) : window_(options) {
    Scenes::OnLoaded.Subscribe(this, [this] { painter_.ExpectNewScene(); });
    if (!options.offscreen) Rehearse();
    existing_ = this;
}

/// Paints a frame that is never shown. A driver compiles a shader when it is first used, which would otherwise be a
/// hitch at the first bite or time warp.
void Graphics::Rehearse() {
    const Vec2 screen = window_.PixelSize();
    const TextLayout letter("K", {});
    list_.Begin(screen, Color::Black());
    float inset = 0;
    // Runs are split by clip, so moving each clip's corner one pixel further in keeps neighbouring
    // shapes from merging into one run.
    const auto inOwnCall = [&](auto add) {
        list_.PushClip({Vec2(inset++), screen});
        add();
        list_.PopClip();
    };
    const auto addEveryShading = [&] {
        inOwnCall([&] { list_.AddQuad(Sprite(), {Vec2(0), letter.Extent().Size()}); });
        inOwnCall([&] { letter.Draw(list_, Affine::From(screen / 2.f)); });
        inOwnCall([&] { letter.Draw(list_, Affine::From(screen / 2.f), {.material = Material::Flash}); });
    };
    addEveryShading();
    AddTimeWarpPass(list_, 1, 0);
    addEveryShading();
    painter_.Prepare(list_);
    painter_.PaintWindow();
}

Graphics::~Graphics() {
    existing_ = nullptr;
}

void Graphics::Compose(DrawList& list) {
    ComposeWorld(list);
    list.SetView(Screen::CanvasToScreen());
    OnDrawInterface.Raise(list);
}

void Graphics::Prepare(bool exact) {
    const auto start = std::chrono::steady_clock::now();
    Compose(list_);
    painter_.Prepare(list_, exact);
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    counters_ = {painter_.DrawCalls(), list_.Indices().size() / 3, painter_.TextureBytes(), taken.count()};
}

void Graphics::DrawToWindow() {
    Prepare(false);
    painter_.PaintWindow();
    window_.Present();
}

Bitmap Graphics::DrawToBitmap() {
    Prepare(true);
    return painter_.PaintBitmap();
}

// Bypasses the private Prepare, so LastFrame keeps the counters of an earlier frame.
Bitmap Graphics::DrawWorldToBitmap() {
    ComposeWorld(list_);
    painter_.Prepare(list_, true);
    return painter_.PaintBitmap();
}

void Graphics::SaveScreenshot(const std::filesystem::path& file) {
    std::optional<Graphics> borrowed;
    // The borrowed instance lives only until this function returns, and its destructor clears
    // `existing_` again.
    Graphics& graphics = existing_ ? *existing_ : borrowed.emplace(Window::Options{.offscreen = true});
    graphics.DrawToBitmap().SavePng(file);
}

}  // namespace kelvarra
