/*
 * Carries out the script commands that read the game's state or picture it. A comparison comes as
 * three words, probe, operator and value, and the commands that check one share the same test and
 * the same failure. Awaiting a probe and taking a view also run frames, so game time moves on
 * under them.
 */
#include "playtest/looking.h"

#include <fmt/format.h>

#include "engine/command_line.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "playtest/game_run.h"
#include "playtest/probes.h"

namespace kelvarra {
namespace {

constexpr float kViewWidth = 2400;
constexpr float kTallestView = 2000;
/// What comes into sight wakes in one frame and is seen in the next.
constexpr int kFramesToAppear = 3;

bool Holds(const Words& comparison) {
    return Compare(ReadProbe(comparison[0]), comparison[1], comparison[2]);
}

// Reads the probe again, so the message shows its value at the moment of failure.
[[noreturn]] void Fail(const Words& comparison) {
    throw PlaytestFailure(fmt::format("expected {}, found {}", fmt::join(comparison, " "), ReadProbe(comparison[0])));
}

}  // namespace

void ExpectProbe(GameRun& game, const Words& arguments) {
    if (!Holds(arguments)) Fail(arguments);
}

// The first three words are the comparison, the fifth the time limit. The fourth is checked before
// any frame runs.
void AwaitProbe(GameRun& game, const Words& arguments) {
    if (arguments[3] != "within") throw UsageError("expected until PROBE OP VALUE within SECONDS");
    if (!game.RunUntil([&] { return Holds(arguments); }, ParseArgument<float>(arguments[4]))) Fail(arguments);
}

void PrintProbe(GameRun& game, const Words& arguments) {
    fmt::print("{}\n", ReadProbe(arguments[0]));
    std::fflush(stdout);
}

void PrintButtons(GameRun& game, const Words& arguments) {
    for (const std::string& name : Hands::Tappable()) fmt::print("{}\n", name);
}

void TakeShot(GameRun& game, const Words& arguments) {
    game.GetGraphics().DrawToBitmap().SavePng(arguments[0]);
}

void TakeView(GameRun& game, const Words& arguments) {
    const auto number = [&](size_t index) { return ParseArgument<float>(arguments[index]); };
    const Bounds area{{number(1), number(2)}, {number(3), number(4)}};
    const Vec2 size = area.Size();
    if (size.x <= 0 || size.y <= 0) throw UsageError("expected LEFT BOTTOM RIGHT TOP to enclose an area");

    // Taken before the viewpoint adds a second camera.
    const Color water = Camera::Main() ? Camera::Main()->backgroundColor : Color::Black();
    SceneObject& viewpoint = SceneObject::Create("Viewpoint");
    viewpoint.SetPosition(area.Center());
    Camera& camera = viewpoint.Add<Camera>();
    camera.backgroundColor = water;
    camera.viewScale = size.y / camera.VisibleArea().Size().y;
    // Keeps the area's proportions within both limits: 480 by 100 units scale by the lesser of 5
    // and 20, to 2400 by 500 pixels. The lower bound keeps a very thin area at least one pixel
    // across.
    Screen::SetSize(glm::max(glm::round(size * std::min(kViewWidth / size.x, kTallestView / size.y)), 1.f));
    for (int frame = 0; frame < kFramesToAppear; ++frame) game.RunFrame();
    game.GetGraphics().DrawWorldToBitmap().SavePng(arguments[0]);

    viewpoint.Destroy();
    // Later commands count on the run's own screen size, and the frame lets the game take it up
    // again.
    Screen::SetSize(game.Options().screenSize);
    game.RunFrame();
}

}  // namespace kelvarra
