// What the menu's games pay, from assets/career/prizes.yaml.
#pragma once

#include <string>
#include <vector>

struct FleetEntry;

struct Prize {
    int coins = 0;
    const FleetEntry* vehicle = nullptr;
    bool spin = false;        ///< Of the wheel.
    bool everything = false;  ///< Every vehicle and colour, and every level beyond training.
    int chance = 1;
    std::string text;
    std::string picture;

    void Pay() const;
    /// Its own text, or else the name of the vehicle it unlocks, or else "You `verb` 500 Coins".
    std::string Announcement(std::string_view verb) const;
};

struct PrizeTables {
    static const PrizeTables& Get();

    std::vector<Prize> daily;
    std::vector<Prize> wheel;
    std::vector<Prize> slots;
    std::vector<int> gifts;
    std::vector<int> adverts;
};

/// Spins of the wheel in hand.
namespace FreeSpins {
int Count();
void Add(int spins);
}  // namespace FreeSpins
