/*
 * Checks where layout puts things and what reaches the draw list. Each test starts a canvas from
 * YAML; placement is compared as boxes in canvas units, while drawing is judged from the composed
 * vertices, either by the area they cover or by their number and colour. The canvas has its origin
 * at the centre and measures 1280 by 720 at the default size, so its top left corner is (-640,
 * 360). After a change to the screen, the tree or a text, a frame has to run before boxes are
 * read.
 */
#include <gmock/gmock.h>

#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/interface_test.h"

namespace kelvarra {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

class LayoutTest : public InterfaceTest {
protected:
    // Takes the edges in the order left, bottom, right, top, with y pointing up.
    static void ExpectBox(std::string_view name, std::vector<float> leftBottomRightTop) {
        ExpectBounds(The<Widget>(name).CanvasBox(), std::move(leftBottomRightTop), name);
    }

    static void ExpectBounds(const Bounds& box, std::vector<float> expected, std::string_view what) {
        const std::vector actual{box.min.x, box.min.y, box.max.x, box.max.y};
        // The tolerance of 0.05 units absorbs rounding in the layout and in the conversion from
        // pixels.
        EXPECT_THAT(actual, Pointwise(FloatNear(0.05f), expected)) << what;
    }

    static DrawList Drawn() {
        DrawList list;
        Graphics::Compose(list);
        return list;
    }

    /// What everything drawn covers, in canvas units.
    static Bounds Inked() {
        const DrawList list = Drawn();
        Bounds inked;
        // Vertices are in screen pixels, so each is converted back before it widens the box.
        for (const auto& vertex : list.Vertices()) inked.Include(Canvas::FromScreen(vertex.position));
        return inked;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheShapeOfTheScreen) {
    StartCanvas(R"(
- {name: Corner, at: [-10, -20], Rect: {anchor: TopRight, size: [100, 40]}}
- {name: Pinned, Rect: {anchor: Left, pivot: Center, size: 40}}
- {name: Strip, Rect: {anchor: FillBottom, size: 80, margin: [10, 5]}, children: [{name: Inner, Image: {}}]}
- {name: Inset, Rect: {margin: [1, 2, 3, 4]}}
- {name: Mirror, scale: [-1, 1], children: [{name: Mirrored, at: [10, 0], Rect: {anchor: Left, size: 20}}]}
)");
    // 1024 by 768 becomes a canvas of 1280 by 960, and 2520 by 1080 one of 1680 by 720. The spare
    // room goes to the longer side, and "half" is half of that canvas.
    for (const auto [pixels, half] : {std::pair{Vec2(1024, 768), Vec2(640, 480)}, {{2520, 1080}, {840, 360}}}) {
        Screen::SetSize(pixels);
        RunFrames(1);
        ExpectBox("Corner", {half.x - 110, half.y - 60, half.x - 10, half.y - 20});
        // Position is the centre of the box, not its anchor: 10 + 100 / 2 = 60 in from the right
        // and 20 + 40 / 2 = 40 down from the top.
        EXPECT_EQ(Named("Corner").Position(), half - Vec2(60, 40));
        // An explicit centre pivot makes the box straddle the left edge, whereas Corner lies
        // inside its corner.
        ExpectBox("Pinned", {-half.x - 20, -20, -half.x + 20, 20});
        ExpectBox("Inner", {10 - half.x, 5 - half.y, half.x - 10, 85 - half.y});
        // Four margins read left, top, right, bottom; two, as for Strip, read horizontal,
        // vertical.
        ExpectBox("Inset", {1 - half.x, 4 - half.y, half.x - 3, half.y - 2});
        // The parent's negative scale turns a left anchor into a right one, yet the box still has
        // its minimum below its maximum.
        ExpectBox("Mirrored", {half.x - 30, -10, half.x - 10, 10});
    }
}

TEST_F(LayoutTest, RowsShareSpareRoomAndColumnsFitTheirActiveChildren) {
    StartCanvas(R"(
- Rect: {size: [400, 100]}
  Row: {spacing: 10, padding: 10, align: Bottom}
  children:
    - {name: Fixed, Rect: {size: [60, 20]}}
    - {name: One, Rect: {anchor: Fill, flex: 1}}
    - {name: Loose, Rect: {anchor: TopLeft, size: 10, loose: true}}
    - {name: Two, Rect: {size: 20, flex: 2}}
- name: List
  Rect: {anchor: TopLeft}
  Column: {spacing: 5}
  children: [{name: A, Rect: {size: [50, 20]}}, {name: B, Rect: {size: [80, 30]}}]
)");
    ExpectBox("Fixed", {-190, -40, -130, -20});
    // The padded row is 380 wide; less Fixed's 60 and two gaps of 10, it leaves 300 to share 1 to
    // 2, so One gets 100 and Two gets 200. Two's own width of 20 is not added. Fill gives One the
    // full height of 80, while Two keeps its 20 at the bottom.
    ExpectBox("One", {-120, -40, -20, 40});
    ExpectBox("Two", {-10, -40, 190, -20});
    // A loose child takes neither room nor a gap in the row and is anchored to the parent's edge,
    // ignoring the padding.
    ExpectBox("Loose", {-200, 40, -190, 50});
    // Without a size of its own, List takes the widest child, 80, and the height 20 + 5 + 30 = 55.
    ExpectBox("List", {-640, 305, -560, 360});
    Named("A").SetActive(false);
    RunFrames(1);
    // An inactive child gives up its gap as well as its height, so B moves to the top.
    ExpectBox("B", {-640, 330, -560, 360});
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownwards) {
    StartCanvas(R"(
- name: Grid
  Rect: {anchor: TopLeft, size: [220, 0]}
  Grid: {cell: [100, 50], spacing: 10, align: TopLeft}
  children: [{Image: {}}, {name: Second, Rect: {size: 10}}, {name: Third, Image: {}}]
)");
    // Two cells and a gap need 210 of the 220 units, so the third child wraps. Two rows make 50 +
    // 10 + 50 = 110, growing down from the top edge at 360.
    ExpectBox("Grid", {-640, 250, -420, 360});
    // A child with a size is centred in its cell, here around (-480, 335); one without a Rect,
    // like Third, fills its cell.
    ExpectBox("Second", {-485, 330, -475, 340});
    ExpectBox("Third", {-640, 250, -540, 300});
}

TEST_F(LayoutTest, ImagesKeepTheirShapeAndFillFromTheirSide) {
    // The box is 200 by 40. The disc stays square at 40 by 40 unless stretched; a quarter from the
    // top is then 10 units high, and a radial quarter covers the upper right. The bar spans the
    // full width, and a fill of 0.01 leaves 2 units, with no minimum width.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"sprite: kit/disc", {-20, -20, 20, 20}},
        {"sprite: kit/disc, stretch: true, fill: 0.25, fillFrom: Top", {-100, 10, 100, 20}},
        {"sprite: kit/disc, fill: 0.25, fillFrom: Radial", {0, 0, 20, 20}},
        {"sprite: kit/bar_fill, fill: 0.5", {-100, -20, 0, 20}},
        {"sprite: kit/bar_fill, fill: 0.01, fillFrom: Right", {98, -20, 100, 20}},
    };
    for (const auto& [fields, expected] : cases) {
        StartCanvas("- {Rect: {size: [200, 40]}, Image: {" + fields + "}}");
        ExpectBounds(Inked(), expected, fields);
        Stop();
    }
}

TEST_F(LayoutTest, DrawsByCanvasOrderAndSkipsWhatCannotBeSeen) {
    StartCanvas(R"(
- {Canvas: {order: 1}, Image: {color: "030000"}}
- {Image: {color: "010000"}, children: [{Image: {color: "020000"}}]}
- {Group: {opacity: 0}, children: [{Image: {}}]}
- {UiElement: {hidden: true, whenHidden: KeepRunning}, Image: {}}
- {Rect: {size: 100}, Group: {clip: true}, children: [{at: [300, 0], Image: {}}]}
)");
    const DrawList list = Drawn();
    std::vector<int> reds;
    // Each image gives four vertices, so a step of four reads one colour per image. The red values
    // number the images in the expected order: a child after its parent, and the canvas of order 1
    // last although it is first in the text. The transparent, hidden and clipped images would add
    // further entries.
    for (size_t i = 0; i < list.Vertices().size(); i += 4) reds.push_back(list.Vertices()[i].color.r);
    EXPECT_THAT(reds, ElementsAre(1, 2, 3));
}

TEST_F(LayoutTest, LabelsFitTypeInAndFindTheirLinksEvenWhenMirrored) {
    StartCanvas("- {name: Text, scale: [-1, 1], Rect: {}, Label: {text: '<link=a>left</link> <link=b>right</link>'}}");
    Label& label = The<Label>("Text");
    const Bounds box = label.CanvasBox();
    // Despite the negative scale the text still reads from left to right, so the first link is
    // found near the left edge. A point 30 past the right edge hits none.
    EXPECT_EQ(label.LinkAt(Canvas::ToScreen({box.min.x + 5, 0})), "a");
    EXPECT_EQ(label.LinkAt(Canvas::ToScreen({box.max.x + 30, 0})), std::nullopt);

    // Counted before typing begins, as the measure for a partly and a fully typed text.
    const size_t whole = Drawn().Vertices().size();
    // Typing has to advance in real time, as game time stands still.
    Time::SetScale(0);
    label.TypeIn(1);
    RunFor(0.5f);
    EXPECT_THAT(Drawn().Vertices().size(), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(whole)));
    RunFor(0.6f);
    EXPECT_EQ(Drawn().Vertices().size(), whole);

    label.SetText("A good deal longer than it was");
    RunFrames(1);
    // The new text has 30 characters against 10 shown before, and the box grows with it once a
    // frame has run.
    EXPECT_GT(label.CanvasBox().Size().x, 2 * box.Size().x);
}

}  // namespace
}  // namespace kelvarra
