/*
 * Reads the fields whose written form needs checking or has several shapes: vectors, colours,
 * named choices and event bindings. Input of the wrong shape is rejected with a description of
 * what is accepted. The `Channel` functions return a pointer into the value they are given, which
 * must outlive it, or null for an unknown part.
 */
#include "engine/data/codec.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace kelvarra {
namespace {

constexpr std::string_view kColorForms = "a colour: rrggbb, rrggbbaa, white, black, clear or [r, g, b, a]";

Color ReadHexColor(const Node& node) {
    std::string digits = node.Text().substr(node.Text().starts_with('#') ? 1 : 0);
    // Six digits mean opaque: `ff8000` becomes `ff8000ff`, which unpacks to 1, about 0.5, 0 and an
    // alpha of 1.
    if (digits.size() == 6) digits += "ff";
    uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops quietly at the first character it can't use, so the end is compared too:
    // `12345g78` has eight characters but stops after five.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) node.Reject(kColorForms);
    const auto channel = [&](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Codec<Vec2>::Read(const Node& node, Vec2& value, Reader&) {
    if (node.IsScalar()) {
        value = Vec2(node.Float());
        return;
    }
    if (!node.IsList() || node.Items().size() != 2) node.Reject("[x, y]");
    value = {node.Items()[0].Float(), node.Items()[1].Float()};
}

float* Codec<Vec2>::Channel(Vec2& value, std::string_view part) {
    return part == "x" ? &value.x : part == "y" ? &value.y : nullptr;
}

void Codec<Color>::Read(const Node& node, Color& value, Reader&) {
    if (node.IsList()) {
        const std::vector<Node>& items = node.Items();
        if (items.size() != 3 && items.size() != 4) node.Reject(kColorForms);
        value = {items[0].Float(), items[1].Float(), items[2].Float(), items.size() == 4 ? items[3].Float() : 1};
    } else if (node.Is("white")) {
        value = Color::White();
    } else if (node.Is("black")) {
        value = Color::Black();
    } else if (node.Is("clear")) {
        value = Color::Clear();
    } else {
        value = ReadHexColor(node);
    }
}

float* Codec<Color>::Channel(Color& value, std::string_view part) {
    return part == "r" ? &value.r : part == "g" ? &value.g : part == "b" ? &value.b : part == "a" ? &value.a : nullptr;
}

size_t ReadChoice(const Node& node, std::span<const std::string_view> names) {
    std::vector<std::string_view> choices;
    for (size_t i = 0; i < names.size(); ++i) {
        // An unnamed value can't be chosen and is left out of the message, but still counts
        // towards the index, which the enum codec casts straight to the enum.
        if (names[i].empty()) continue;
        if (node.Is(names[i])) return i;
        choices.push_back(names[i]);
    }
    node.Reject(fmt::format("one of {}", fmt::join(choices, ", ")));
}

// Lists may nest, so that a template can put a parameter's calls among its own.
std::vector<Binding> ReadBindings(const Node& node, std::span<const ArgumentType> payload, Reader& reader) {
    // Nested lists come out flat and in written order: `[a, [b, c]]` gives a, b, c.
    if (node.IsScalar()) return {reader.ReadBinding(node, payload)};
    std::vector<Binding> bindings;
    for (const Node& item : node.Items())
        std::ranges::move(ReadBindings(item, payload, reader), back_inserter(bindings));
    return bindings;
}

}  // namespace kelvarra
