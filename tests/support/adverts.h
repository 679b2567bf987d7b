// What a player does about an advert. Each waits for the card to come up, and returns once the game has heard of its
// closing; false if none came within that many real seconds.
#pragma once

#include "support/player.h"

bool AdvertOnScreen();
/// The small form of a card, which stands below a window over a game that stands still.
bool TipBesideOnScreen();
[[nodiscard]] bool WatchAdvert(Player& player, float seconds = 8);
[[nodiscard]] bool SkipAdvert(Player& player, float seconds = 8);
