#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/services/service.h"
#include "core/wallet/currency_type.h"

namespace kelvarra {

/// The wallet. Every change is saved at once and then announced. Stars are not held but counted from the stored levels.
///
/// The fly-in effect and a shortage of `DeepShell` are announced as `Shell`, because the two share their display.
class CurrencyManager : public Service<CurrencyManager> {
public:
    /// Where the icons that fly to a counter start; may be empty.
    using From = Ref<SceneObject>;

    /// The old balance and the new one.
    static inline Event<int, int, CurrencyType> OnCurrencyChanged;
    /// Follows a grant of anything but stars and rare shells.
    static inline Event<int, From, CurrencyType> OnCurrencyAddedEffect;
    static inline Event<CurrencyType> OnInsufficientCurrency;

    static int GetCurrency(CurrencyType type);
    /// Does nothing for stars. Energy is kept within 0 and its maximum.
    static void SetCurrency(int newValue, CurrencyType type);
    /// `itemName` labels the grant for analytics. Throws std::out_of_range for an unknown type.
    static void AddCurrency(int addedValue, From fromGUI, CurrencyType type, std::string_view itemName);
    /// Subtracts nothing from a balance that is short, nor from stars and rare shells.
    static void UseCurrency(int usedValue, CurrencyType type, std::string_view itemName);

    // Rare shells are spent unchecked. An unknown type throws std::out_of_range.
    static int GetRareShellValue(ShellType type);
    /// Returns the new balance.
    static int UseRareShellValue(ShellType type, int amount);
    static void UseCurrency(int usedValue, ShellType type, std::string_view itemName);

    /// Whether the balance covers `cost`, which energy always does. With `notify`, a shortage that anyone listens for
    /// plays the failure sound and is announced.
    static bool ValidateCurrency(CurrencyType type, int cost, bool notify);
    static bool ValidateAdapts(int cost, bool notify) { return ValidateCurrency(CurrencyType::Adapt, cost, notify); }
    static bool ValidateClams(int cost, bool notify) { return ValidateCurrency(CurrencyType::Clam, cost, notify); }
    static bool ValidateEnergy(int cost, bool notify) { return ValidateCurrency(CurrencyType::Energy, cost, notify); }
    static bool ValidateGems(int cost, bool notify) { return ValidateCurrency(CurrencyType::Gem, cost, notify); }
    static bool ValidateShells(int cost, bool notify) { return ValidateCurrency(CurrencyType::Shell, cost, notify); }
    static bool ValidateDeepShells(int cost, bool notify) {
        return ValidateCurrency(CurrencyType::DeepShell, cost, notify);
    }
    static bool ValidateFriendTokens(int cost, bool notify) {
        return ValidateCurrency(CurrencyType::FriendToken, cost, notify);
    }
    static bool ValidateStars(int cost, bool notify) { return ValidateCurrency(CurrencyType::Star, cost, notify); }

    static int AdaptPoints() { return GetCurrency(CurrencyType::Adapt); }
    static int Clams() { return GetCurrency(CurrencyType::Clam); }
    static int EnergyPoints() { return GetCurrency(CurrencyType::Energy); }
    static int Gems() { return GetCurrency(CurrencyType::Gem); }
    static int Shells() { return GetCurrency(CurrencyType::Shell); }
    static int DeepShells() { return GetCurrency(CurrencyType::DeepShell); }
    static int FriendTokens() { return GetCurrency(CurrencyType::FriendToken); }
    static int GoldShell() { return GetCurrency(CurrencyType::GoldShell); }
    static int GemShell() { return GetCurrency(CurrencyType::GemShell); }
    static int PearlShell() { return GetCurrency(CurrencyType::PearlShell); }

private:
    struct Account;

    static const Account* AccountOf(CurrencyType type);
    /// The balance stops at the ends of an int's range.
    static void Adjust(CurrencyType type, std::int64_t change);
    static void Grant(CurrencyType type, int value, From from);
    static void Spend(CurrencyType type, int value);

    static void AddAdapts(int value, From from) { Grant(CurrencyType::Adapt, value, from); }
    static void AddClams(int value, From from) { Grant(CurrencyType::Clam, value, from); }
    static void AddEnergy(int value, From from) { Grant(CurrencyType::Energy, value, from); }
    static void AddGems(int value, From from) { Grant(CurrencyType::Gem, value, from); }
    static void AddShells(int value, From from) { Grant(CurrencyType::Shell, value, from); }
    static void AddDeepShells(int value, From from) { Grant(CurrencyType::DeepShell, value, from); }
    static void AddFriendToken(int value, From from) { Grant(CurrencyType::FriendToken, value, from); }
    static void AddGoldShells(int value, From) { Adjust(CurrencyType::GoldShell, value); }
    static void AddGemShells(int value, From) { Adjust(CurrencyType::GemShell, value); }
    static void AddPearlShells(int value, From) { Adjust(CurrencyType::PearlShell, value); }

    static void UseAdapts(int value) { Spend(CurrencyType::Adapt, value); }
    static void UseClams(int value) { Spend(CurrencyType::Clam, value); }
    static void UseEnergy(int value) { Spend(CurrencyType::Energy, value); }
    static void UseGems(int value) { Spend(CurrencyType::Gem, value); }
    static void UseShells(int value) { Spend(CurrencyType::Shell, value); }
    static void UseDeepShells(int value) { Spend(CurrencyType::DeepShell, value); }
    static void UseFriendTokens(int value) { Spend(CurrencyType::FriendToken, value); }

    void OnServiceWake() override;

    std::array<int, kCurrencyCount> balances_{};
};

}  // namespace kelvarra
