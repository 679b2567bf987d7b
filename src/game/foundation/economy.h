// What the career pays and charges, and what a few of its pickups give, as career/economy.yaml says.
#pragma once

class Yaml;

struct Economy {
    // Coins.
    int firstCoins = 0;
    int coin = 0;
    int levelGift = 0;
    int levelPrice = 0;
    int colorPrice = 0;
    int refillPrice = 0;
    // Health, of 100.
    float refillHealth = 0;
    float advertHealth = 0;
    // Seconds of game time.
    float timeBonus = 0;
    float boostTime = 0;

    /// Read at the first use.
    static const Economy& Get();
};

/// Every key is required.
void Read(const Yaml& yaml, Economy& economy);
