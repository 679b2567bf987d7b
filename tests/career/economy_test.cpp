/*
 * Holds the economy's loaded values against the expected prices and rewards, then feeds the parser
 * faulty texts to see that its errors say where the fault is.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/yaml.h"
#include "game/foundation/economy.h"

namespace {

TEST(Economy, PaysAndChargesWhatTheCareerAsks) {
    const Economy& economy = Economy::Get();
    const std::pair<int, int> coins[] = {
        {economy.firstCoins, 1000}, {economy.coin, 25},         {economy.levelGift, 5000},
        {economy.levelPrice, 500},  {economy.colorPrice, 1000}, {economy.refillPrice, 1200},
    };
    for (const auto& [read, given] : coins) EXPECT_EQ(read, given);
    EXPECT_EQ(std::tuple(economy.refillHealth, economy.advertHealth, economy.timeBonus, economy.boostTime),
              std::tuple(25.0f, 60.0f, 5.0f, 10.0f));
}

TEST(Economy, ABadFileIsNamedWithItsLineAndKey) {
    // Valid keys that each case appends after its own, so that the line numbers in the expected
    // messages depend on the first lines alone.
    const std::string rest =
        "levelPrice: 500\ncolorPrice: 1000\nrefillPrice: 1200\nrefillHealth: 25\n"
        "advertHealth: 60\ntimeBonus: 5\nboostTime: 10\n";
    const std::pair<std::string, const char*> cases[] = {
        {"firstCoins: 1000\ncoin: 25\n" + rest, "economy.yaml:1: \"levelGift\" is missing"},
        {"firstCoins: 1000\ncoin: 2.5\nlevelGift: 5000\n" + rest, "economy.yaml:2: coin: expected a whole number"},
        {"firstCoins: 1000\ncoin: 25\nlevelGift: lots\n" + rest, "economy.yaml:3: levelGift: expected a whole number"},
    };
    for (const auto& [text, message] : cases) {
        // The matcher has to make the call itself to catch what it throws, hence the lambda.
        EXPECT_THAT([&] { Yaml::Parse(text, "economy.yaml").As<Economy>(); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)))
            << text;
    }
}

}  // namespace
