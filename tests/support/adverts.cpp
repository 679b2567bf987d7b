/*
 * Plays through or skips an advert by polling the scene for its card, first until it appears and
 * then until it is gone.
 */
#include "support/adverts.h"

#include "engine/scene/scene.h"

namespace {

bool WaitUntilGone(Player& player) {
    const bool gone = player.WaitFor(std::not_fn(AdvertOnScreen));
    player.Frames(1);
    return gone;
}

}  // namespace

bool AdvertOnScreen() {
    return Scene::Find("HouseCard") != nullptr;
}

bool TipBesideOnScreen() {
    return Scene::Find("HouseTip") != nullptr;
}

bool WatchAdvert(Player& player, float seconds) {
    return player.WaitFor(AdvertOnScreen, seconds) && WaitUntilGone(player);
}

bool SkipAdvert(Player& player, float seconds) {
    // The tap below dereferences the card, so a timeout has to return first.
    if (!player.WaitFor(AdvertOnScreen, seconds)) return false;
    player.Tap(*Scene::Find("HouseCard")->FindDeep("Skip"));
    return WaitUntilGone(player);
}
