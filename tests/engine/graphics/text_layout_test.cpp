/*
 * Lays out short texts and checks their extent, line count, font size, character count, links and
 * drawn quads. Expected widths are measured with the layout itself, so the wrapping and link tests
 * hold whatever the widths of the font's letters are.
 */
#include "engine/graphics/text/text_layout.h"

#include "engine/graphics/draw_list.h"

namespace kelvarra {
namespace {

constexpr Bounds kBox{{0, 0}, {200, 100}};

float WidthOf(std::string_view text) {
    return TextLayout(text, {}).Extent().Size().x;
}

TEST(TextLayout, AlignsInItsBox) {
    const Bounds first = TextLayout("Pip", {.align = TextAlign::Left, .anchor = TextAnchor::Top}, kBox).Extent();
    // Y points up, so the top of the box is its larger y, 100.
    EXPECT_EQ(Vec2(first.min.x, first.max.y), Vec2(0, 100));
    const Bounds last = TextLayout("Pip ", {.align = TextAlign::Right, .anchor = TextAnchor::Bottom}, kBox).Extent();
    EXPECT_LT(glm::distance(Vec2(last.max.x, last.min.y), Vec2(200, 0)), 0.01f);
    EXPECT_LT(glm::distance(TextLayout("Pip\nand Lumi", {}, kBox).Extent().Center(), kBox.Center()), 0.01f);
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyAWordThatCannotFit) {
    const auto lines = [](std::string_view text, float width) {
        return TextLayout(text, {.wrap = true}, {{0, 0}, {width, 0}}).LineCount();
    };
    EXPECT_EQ(lines("eat three sprats", WidthOf("eat three sprats")), 1);
    // The width has room for part of the last word, which must still move down whole. A word is
    // split only when a line of its own is too narrow, as with 0.1, where six letters make six
    // lines.
    EXPECT_EQ(lines("eat three sprats", WidthOf("eat three spr")), 2);
    EXPECT_EQ(lines("eat three sprats", WidthOf("sprats")), 3);
    EXPECT_EQ(lines("eat\n\nsprats", 500), 3);
    EXPECT_EQ(lines("sprats", 0.1f), 6);
}

TEST(TextLayout, ShrinksUntilItFitsWithoutSplittingWords) {
    const TextStyle style{.size = 60, .wrap = true, .shrink = true};
    EXPECT_EQ(TextLayout("Go", style, kBox).FontSize(), 60);
    EXPECT_EQ(TextLayout("Congratulations", style, kBox).LineCount(), 1);
    const Bounds extent = TextLayout("Eat what is smaller and flee from all the rest", style, kBox).Extent();
    // The intersection equals the extent only if the text lies within the box, give or take half a
    // unit.
    EXPECT_EQ(extent.Intersection(kBox.Expanded(0.5f)), extent);
}

TEST(TextLayout, CountsCharactersNotBytesOrTags) {
    // Text that is no valid tag counts letter by letter, so the colour name gives 11. A UTF-8
    // sequence cut off after two bytes counts as one character.
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"é€🐟", 3}, {"<color=#ff0000>a</color>b", 2}, {"1 < 2 > 0", 9}, {"a\xe2\x82", 2}, {"<color=red>", 11},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(TextLayout(text, {}).CharacterCount(), count) << text;
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    const TextLayout layout("see <link=\"terms\">this</link> now", {.align = TextAlign::Left});
    EXPECT_EQ(layout.LinkAt({WidthOf("see th"), 0}), "terms");
    EXPECT_EQ(layout.LinkAt({WidthOf("se"), 0}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({WidthOf("see this no"), 0}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({WidthOf("see th"), 30}), std::nullopt);
}

TEST(TextLayout, TypesInLetterByLetter) {
    DrawList list;
    list.Begin({200, 100}, Color::Black());
    // The three visible characters are a, a space and b. The space draws nothing, which leaves two
    // quads of four vertices.
    TextLayout("a bcd", {}, kBox).Draw(list, {}, {.outline = 0, .visibleCharacters = 3});
    EXPECT_EQ(list.Vertices().size(), 2 * 4);
}

}  // namespace
}  // namespace kelvarra
