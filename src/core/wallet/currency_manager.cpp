/*
 * Holds the player's balances in memory and mirrors each change to a saved setting. A table of
 * accounts ties a held currency to its setting and to the functions that grant and spend it, so
 * the entry points look up a row instead of branching on the type. Grants and spends end in
 * Adjust, which goes through SetCurrency, where a balance is bounded, stored, saved and announced.
 * Reads come from memory, which OnServiceWake fills from the settings.
 */
#include "core/wallet/currency_manager.h"

#include <algorithm>
#include <climits>

#include "core/analytics/kv_analytics.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"

namespace kelvarra {

namespace {

// Maps by name because the two enums are ordered differently: GemShell is 0 in ShellType but 8 in
// CurrencyType, so a cast would pick the wrong balance.
CurrencyType AsCurrency(ShellType type) {
    switch (type) {
        case ShellType::GemShell: return CurrencyType::GemShell;
        case ShellType::GoldShell: return CurrencyType::GoldShell;
        case ShellType::PearlShell: return CurrencyType::PearlShell;
    }
    // Reached by a value outside the enum, such as one cast from an integer.
    throw std::out_of_range("type");
}

CurrencyType Displayed(CurrencyType type) {
    return type == CurrencyType::DeepShell ? CurrencyType::Shell : type;
}

// Other balances pass through unchanged and may go below zero: spending 5 rare shells out of 3
// leaves -2.
int Bounded(CurrencyType type, int balance) {
    return type == CurrencyType::Energy ? std::clamp(balance, 0, GameSettings::MaxEnergy) : balance;
}

void ReportSpending(int value, CurrencyType type, std::string_view itemName) {
    KVAnalytics::LogEvent(KVAnalytics::SpendVirtualCurrency, {{KVAnalytics::Currency, "NON"},
                                                              {KVAnalytics::ItemName, itemName},
                                                              {KVAnalytics::VirtualCurrencyName, EnumName(type)},
                                                              {KVAnalytics::Value, value}});
}

}  // namespace

/// How one held currency is stored, granted and spent.
struct CurrencyManager::Account {
    CurrencyType type;
    Setting<int> stored;
    void (*add)(int, From);
    // Null for the rare shells, which are spent through the ShellType overload instead.
    // UseCurrency tests it before the call.
    void (*use)(int) = nullptr;
};

KV_REGISTER(CurrencyManager, Component);

// Null means that the wallet does not hold the type, as with Star. Rows are found by their type,
// so their order need not follow the enum.
const CurrencyManager::Account* CurrencyManager::AccountOf(CurrencyType type) {
    using Stored = Setting<int>;
    // Static, so the returned pointers stay valid between calls.
    static const Account accounts[] = {
        {CurrencyType::Adapt, Stored("ADAPT_POINTS", 2000), AddAdapts, UseAdapts},
        {CurrencyType::Clam, Stored("CLAMS"), AddClams, UseClams},
        {CurrencyType::Energy, Stored("ENERGY_POINTS", GameSettings::MaxEnergy), AddEnergy, UseEnergy},
        {CurrencyType::Gem, Stored("GEMS", 10), AddGems, UseGems},
        {CurrencyType::Shell, Stored("SHELLS"), AddShells, UseShells},
        {CurrencyType::DeepShell, Stored("DEEP_SHELLS"), AddDeepShells, UseDeepShells},
        {CurrencyType::GoldShell, Stored("GOLD_SHELL"), AddGoldShells},
        {CurrencyType::GemShell, Stored("GEM_SHELL"), AddGemShells},
        {CurrencyType::PearlShell, Stored("PEARL_SHELL"), AddPearlShells},
        {CurrencyType::FriendToken, Stored("FRIEND_TOKENS"), AddFriendToken, UseFriendTokens},
    };
    const Account* found = std::ranges::find(accounts, type, &Account::type);
    return found == std::end(accounts) ? nullptr : found;
}

void CurrencyManager::OnServiceWake() {
    for (int index = 0; index < kCurrencyCount; ++index) {
        const Account* account = AccountOf(static_cast<CurrencyType>(index));
        // Bounds the copy in memory but leaves the setting as it is until the next SetCurrency.
        if (account) balances_[index] = Bounded(account->type, account->stored);
    }
}

int CurrencyManager::GetCurrency(CurrencyType type) {
    // Must come before the lookup, since Star has no account and would read as 0.
    if (type == CurrencyType::Star) return PlayerStats::GetTotalStars();
    // The lookup also guards the array index: a value outside the enum has no row.
    return AccountOf(type) ? Instance().balances_[static_cast<int>(type)] : 0;
}

void CurrencyManager::SetCurrency(int newValue, CurrencyType type) {
    const Account* account = AccountOf(type);
    if (!account) return;
    const int balance = Bounded(type, newValue);
    // Memory and setting are both updated before the event, so a listener that reads the balance
    // back gets the new one. The event is raised even if the balance stays the same.
    const int oldBalance = std::exchange(Instance().balances_[static_cast<int>(type)], balance);
    account->stored = balance;
    OnCurrencyChanged.Raise(oldBalance, balance, type);
}

void CurrencyManager::AddCurrency(int addedValue, From fromGUI, CurrencyType type, std::string_view itemName) {
    // Checked first, so an unknown type is neither granted nor logged. Stars have a name but no
    // account, so they pass and are just logged.
    if (EnumName(type).empty()) throw std::out_of_range("type");
    if (const Account* account = AccountOf(type)) account->add(addedValue, fromGUI);
    KVAnalytics::LogEvent(KVAnalytics::EarnVirtualCurrency, {{KVAnalytics::ItemName, itemName},
                                                             {KVAnalytics::VirtualCurrencyName, EnumName(type)},
                                                             {KVAnalytics::Value, addedValue}});
}

void CurrencyManager::UseCurrency(int usedValue, CurrencyType type, std::string_view itemName) {
    if (const Account* account = AccountOf(type); account && account->use) account->use(usedValue);
    ReportSpending(usedValue, type, itemName);
}

int CurrencyManager::GetRareShellValue(ShellType type) {
    return GetCurrency(AsCurrency(type));
}

int CurrencyManager::UseRareShellValue(ShellType type, int amount) {
    // Widened before the minus sign, because negating INT_MIN as an int would overflow.
    Adjust(AsCurrency(type), -std::int64_t{amount});
    return GetRareShellValue(type);
}

void CurrencyManager::UseCurrency(int usedValue, ShellType type, std::string_view itemName) {
    UseRareShellValue(type, usedValue);
    ReportSpending(usedValue, AsCurrency(type), itemName);
}

bool CurrencyManager::ValidateCurrency(CurrencyType type, int cost, bool notify) {
    // Energy is let through even when short, and SetCurrency then stops it at 0: spending 5 out of
    // 3 gives -2, which is stored as 0.
    if (type == CurrencyType::Energy || GetCurrency(type) >= cost) return true;
    if (notify && OnInsufficientCurrency.HasSubscribers()) {
        SoundManager::PlayFailSFX();
        OnInsufficientCurrency.Raise(Displayed(type));
    }
    return false;
}

void CurrencyManager::Adjust(CurrencyType type, std::int64_t change) {
    // The sum is made in 64 bits and then clamped, so 2147483647 plus 1 stays at 2147483647
    // instead of overflowing.
    SetCurrency(static_cast<int>(std::clamp<std::int64_t>(GetCurrency(type) + change, INT_MIN, INT_MAX)), type);
}

void CurrencyManager::Grant(CurrencyType type, int value, From from) {
    Adjust(type, value);
    // Raised after the balance has changed, and with the amount granted rather than the
    // difference: energy one below its maximum rises by 1 on a grant of 3, while the effect gets
    // 3.
    OnCurrencyAddedEffect.Raise(value, from, Displayed(type));
}

void CurrencyManager::Spend(CurrencyType type, int value) {
    if (ValidateCurrency(type, value, true)) Adjust(type, -std::int64_t{value});
}

}  // namespace kelvarra
