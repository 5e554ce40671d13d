#pragma once

namespace kelvarra {

/// The names of the values are also the keys in the cloud store.
enum class CurrencyType {
    Adapt,
    Clam,
    Energy,
    Gem,
    Shell,
    Star,
    DeepShell,
    GoldShell,
    GemShell,
    PearlShell,
    FriendToken
};

inline constexpr int kCurrencyCount = static_cast<int>(CurrencyType::FriendToken) + 1;

/// The three rare shells.
enum class ShellType { GemShell, GoldShell, PearlShell };

}  // namespace kelvarra
