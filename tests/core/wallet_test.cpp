/*
 * Drives the wallet through its static calls and writes the events it raises into one string, so a
 * test can compare which came, with what amounts and in what order. Further tests cover the upper
 * limit of a balance, what a restart keeps, and what reaches analytics.
 */
#include <climits>

#include "core/analytics/kv_analytics.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/enum_names.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

using enum CurrencyType;
using Wallet = CurrencyManager;

class WalletTest : public GameTest {
protected:
    WalletTest() {
        Start();
        Wallet* owner = &Wallet::Instance();
        Wallet::OnCurrencyChanged.Subscribe(owner, [this](int from, int to, CurrencyType type) {
            events += fmt::format("{} {}>{};", EnumName(type), from, to);
        });
        Wallet::OnCurrencyAddedEffect.Subscribe(owner, [this](int value, Wallet::From, CurrencyType type) {
            events += fmt::format("fly {} {};", value, EnumName(type));
        });
        Wallet::OnInsufficientCurrency.Subscribe(
            owner, [this](CurrencyType type) { events += fmt::format("short {};", EnumName(type)); });
    }

    // Taking the text also empties it, so an expectation sees just the events of its own call.
    std::string Adding(int value, CurrencyType type) {
        Wallet::AddCurrency(value, nullptr, type, "gift");
        return std::exchange(events, {});
    }

    // A template, so that a test can pass a CurrencyType or a ShellType and reach the matching
    // UseCurrency.
    template <class Type>
    std::string Using(int value, Type type) {
        Wallet::UseCurrency(value, type, "toy");
        return std::exchange(events, {});
    }

    std::string events;
};

TEST_F(WalletTest, GrantsAnnounceTheBalanceAndThenTheirEffect) {
    EXPECT_EQ(Adding(50, Adapt), "Adapt 2000>2050;fly 50 Adapt;");
    // Energy is already at its cap of 20, so the balance stays put, though the effect still shows
    // the 5 granted.
    EXPECT_EQ(Adding(5, Energy), "Energy 20>20;fly 5 Energy;");
    // Deep shells have a balance of their own but fly as ordinary shells. Gold shells change
    // without an effect, and stars raise no event at all.
    EXPECT_EQ(Adding(10, DeepShell), "DeepShell 0>10;fly 10 Shell;");
    EXPECT_EQ(Adding(1, GoldShell), "GoldShell 0>1;");
    EXPECT_EQ(Adding(5, Star), "");
    EXPECT_THROW(Adding(1, static_cast<CurrencyType>(11)), std::out_of_range);
}

TEST_F(WalletTest, SpendingChecksEachCurrencyAgainstItsOwnBalance) {
    EXPECT_EQ(Using(11, Gem), "short Gem;");
    EXPECT_EQ(Using(2, FriendToken), "short FriendToken;");
    EXPECT_EQ(Using(10, Gem), "Gem 10>0;");
    EXPECT_EQ(Using(1, DeepShell), "short Shell;");
    // Spending more energy than is held is allowed and stops at 0, unlike gems, where 11 against
    // 10 is refused.
    EXPECT_EQ(Using(25, Energy), "Energy 20>0;");
    EXPECT_EQ(Using(1, GoldShell), "");
    // Through ShellType the balance is not checked first, so it goes from 0 to -1.
    EXPECT_EQ(Using(1, ShellType::GemShell), "GemShell 0>-1;");
    EXPECT_THROW(Using(1, static_cast<ShellType>(3)), std::out_of_range);
    EXPECT_FALSE(Wallet::ValidateStars(1, false));
    EXPECT_EQ(events, "");
}

TEST_F(WalletTest, ABalanceStopsAtTheLargestInteger) {
    // 2000 + INT_MAX would overflow, so the sum is held at the maximum.
    Adding(INT_MAX, Adapt);
    // Spending a negative amount adds to the balance, and INT_MIN has no positive counterpart in
    // an int, so this must be held at the maximum too.
    Using(INT_MIN, Gem);
    EXPECT_EQ(Wallet::AdaptPoints(), INT_MAX);
    EXPECT_EQ(Wallet::Gems(), INT_MAX);
}

TEST_F(WalletTest, EveryHeldBalanceSurvivesARestart) {
    for (int i = 0; i < kCurrencyCount; ++i) {
        // Setting i and adding 1 gives the currencies different balances, so two that shared or
        // swapped a storage key would be noticed. Stars are not held here and read 0.
        Wallet::SetCurrency(i, static_cast<CurrencyType>(i));
        Adding(1, static_cast<CurrencyType>(i));
    }
    Start();
    for (int i = 0; i < kCurrencyCount; ++i) {
        const auto type = static_cast<CurrencyType>(i);
        EXPECT_EQ(Wallet::GetCurrency(type), type == Star ? 0 : i + 1) << EnumName(type);
    }
}

TEST_F(WalletTest, AnalyticsHearOfEveryGrantAndSpendOnceTheyAreReady) {
    // Granted before Initialize, so it is absent from the output below: early events are dropped,
    // not queued.
    Adding(1, Gem);
    KVAnalytics::Initialize();
    Adding(5, Star);
    // The gem balance is 11, yet the event carries the 99 that was asked for.
    Using(99, Gem);
    EXPECT_EQ(
        SentAnalytics(),
        R"({"event":"earn_virtual_currency","parameters":{"item_name":"gift","virtual_currency_name":"Star","value":5}}
{"event":"spend_virtual_currency","parameters":{"currency":"NON","item_name":"toy","virtual_currency_name":"Gem","value":99}}
)");
}

}  // namespace
}  // namespace kelvarra
