#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kelvarra {
namespace enum_detail {

inline constexpr int kValueLimit = 48;

// The compiler spells the value out at the end of the function's own name, as "Kind::Name]" or, for a number that
// has no name, "(Kind)7]".
template <auto Value>
constexpr std::string_view NameOf() {
    std::string_view spelling = __PRETTY_FUNCTION__;
    spelling.remove_suffix(1);
    const size_t start = spelling.find_last_of(":) ");
    return spelling[start] == ')' ? std::string_view() : spelling.substr(start + 1);
}

template <class Enum, int... Values>
constexpr auto NamesOf(std::integer_sequence<int, Values...>) {
    return std::array{NameOf<static_cast<Enum>(Values)>()...};
}

}  // namespace enum_detail

/// The names of a scoped enumeration by value, from 0 to 47; empty where a value has none.
template <class Enum>
inline constexpr auto kEnumNames =
    enum_detail::NamesOf<Enum>(std::make_integer_sequence<int, enum_detail::kValueLimit>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < kEnumNames<Enum>.size(); ++i) {
        if (!name.empty() && kEnumNames<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace kelvarra
