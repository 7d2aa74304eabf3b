/*
 * Checks the coin wallet, which keeps its balance in the prefs key CoinsEarned and shows it in two
 * labels. Each test starts a world on its own temporary directory, optionally with a stored
 * balance, calls CoinsEarned with positive or negative amounts, and compares the stored value with
 * the label texts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/CoinsHandler.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

struct Wallet {
    // Declared before the world, so it is destroyed after it and the directory outlives the prefs
    // that use it.
    testing_support::TempDir dir;
    World world;
    Text* label1 = nullptr;
    Text* label2 = nullptr;
    CoinsHandler* wallet = nullptr;

    explicit Wallet(std::optional<int> stored = std::nullopt) {
        // The directory must be set before the balance is stored, and both before the wallet's
        // first frame reads it.
        prefs().Configure(dir.path());
        if (stored) prefs().SetInt("CoinsEarned", *stored);
        label1 = &world.Create("CoinsTxt").AddComponent<Text>();
        label2 = &world.Create("CoinsTxtShop").AddComponent<Text>();
        wallet = &world.Create("CoinsHandler").AddComponent<CoinsHandler>();
        wallet->txt_1 = *label1;
        wallet->txt_2 = *label2;
        world.Step();  // Start publishes the wallet and shows the balance
    }
    Prefs& prefs() { return world.Service<Prefs>(); }
};

}  // namespace

TEST(CoinsHandler, ShowsTheStoredBalanceInBothLabelsFromTheStart) {
    Wallet fresh;
    EXPECT_EQ(CoinsHandler::instance.get(), fresh.wallet);
    EXPECT_EQ(fresh.label1->text, "0");
    EXPECT_EQ(fresh.label2->text, "0");

    Wallet returning(350);
    EXPECT_EQ(returning.label1->text, "350");
    EXPECT_EQ(returning.label2->text, "350");
}

TEST(CoinsHandler, CreditsAndDebitsAddToTheStoredBalanceAndAreShownAndLogged) {
    Wallet w(300);
    LogCapture log;
    w.wallet->CoinsEarned(200);
    w.wallet->CoinsEarned(-500);
    EXPECT_EQ(w.prefs().GetInt("CoinsEarned"), 0);
    // 300 + 200 = 500, then 500 - 500 = 0.
    EXPECT_EQ(w.label1->text, "0");
    EXPECT_EQ(w.label2->text, "0");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "500"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "0"));

    // The end-of-case credits in a row, then a debit below zero.
    for (int amount : {100, 50, 50}) w.wallet->CoinsEarned(amount);
    EXPECT_EQ(w.label1->text, "200");
    w.wallet->CoinsEarned(-500);
    // 200 - 500 = -300: the wallet does not stop at zero, so a caller that must not overspend has
    // to check the balance first.
    EXPECT_EQ(w.label2->text, "-300");
}

TEST(CoinsHandler, ReadsTheBalanceFreshOnEveryCall) {
    Wallet w(100);
    w.prefs().SetInt("CoinsEarned", 1000);  // another component spent or earned meanwhile
    w.wallet->CoinsEarned(5);
    // 1000 + 5. A balance remembered from the start would give 105.
    EXPECT_EQ(w.prefs().GetInt("CoinsEarned"), 1005);
    EXPECT_EQ(w.label1->text, "1005");
}

TEST(CoinsHandler, ABalanceAtTheLimitIsHeldThereInsteadOfWrapping) {
    // Only 10 below the largest int, so a credit of 200 would overflow by 190.
    Wallet w(std::numeric_limits<int>::max() - 10);
    LogCapture log;
    w.wallet->CoinsEarned(200);
    EXPECT_EQ(w.prefs().GetInt("CoinsEarned"), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Coin balance held at its limit instead of wrapping around"));
}

TEST(CoinsHandler, TheLastWalletToStartIsTheLiveOne) {
    Wallet w;
    auto& second = w.world.Create("CoinsHandler2").AddComponent<CoinsHandler>();
    LogCapture log;
    w.world.Step();
    EXPECT_EQ(CoinsHandler::instance.get(), &second);
    // This one was given no labels: it says so and carries on.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CoinsHandler: txt_1 is not set in the scene"));
    second.CoinsEarned(10);
    EXPECT_EQ(w.prefs().GetInt("CoinsEarned"), 10);
    // Both wallets share the stored balance, but only the one that was called refreshes its
    // labels.
    EXPECT_EQ(w.label1->text, "0");
}
