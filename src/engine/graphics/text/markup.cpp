/*
 * Turns tagged text into letters that carry the colour and link in force at their place. Each
 * round of the parser either applies a tag, which changes the state for later letters, or takes
 * one character, so the text always gets shorter. Colours nest on a stack, while a new link simply
 * replaces the current one.
 */
#include "engine/graphics/text/markup.h"

#include <bit>
#include <charconv>

namespace kelvarra {
namespace {

constexpr char32_t kUnreadable = '?';

// Needs a text that is not empty; malformed bytes become kUnreadable.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 0x82 0xAC has three, and its
    // payload bits join to 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;
    char32_t character = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kUnreadable;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> ReadColor(std::string_view text) {
    unsigned rgb = 0;
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    // Stopping early means a digit was not hexadecimal, as in #12345g.
    if (std::from_chars(text.data() + 1, text.data() + 7, rgb, 16).ptr != text.data() + 7) return std::nullopt;
    return Color{(rgb >> 16) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f};
}

class Parser {
public:
    Markup Parse(std::string_view text) && {
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.find('>') : text.npos;
            // When a tag is refused, only its opening bracket is taken as a letter, and the rest
            // is read again as text.
            if (end != text.npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                markup_.letters.push_back({TakeCharacter(text), colors_.back(), link_});
            }
        }
        return std::move(markup_);
    }

private:
    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        if (name == "color" && ReadColor(value)) {
            colors_.push_back(ReadColor(value));
        } else if (tag == "/color" && colors_.size() > 1) {
            // The bottom entry, which stands for no colour, must stay, since Parse reads back()
            // for every letter.
            colors_.pop_back();
        } else if (name == "link" && !value.empty()) {
            link_ = static_cast<int>(markup_.links.size());
            markup_.links.emplace_back(value);
        } else if (tag == "/link") {
            link_ = Markup::kNoLink;
        } else {
            return false;
        }
        return true;
    }

    Markup markup_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    int link_ = Markup::kNoLink;
};

}  // namespace

Markup Markup::Parse(std::string_view text) {
    return Parser().Parse(text);
}

}  // namespace kelvarra
