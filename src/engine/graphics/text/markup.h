#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace kelvarra {

/// UTF-8 text with its tags taken out: `<color=#rrggbb>...</color>` and `<link=id>...</link>`. Values may be quoted,
/// and what is not one of these tags is plain text.
struct Markup {
    static constexpr int kNoLink = -1;

    struct Letter {
        char32_t character = 0;
        std::optional<Color> color;
        /// An index into `links`.
        int link = kNoLink;
    };

    std::vector<Letter> letters;
    std::vector<std::string> links;

    static Markup Parse(std::string_view text);
};

}  // namespace kelvarra
