/*
 * Loads the career's prices and rewards once and gives every caller the same read-only object.
 */
#include "game/foundation/economy.h"

#include "engine/storage/yaml.h"

const Economy& Economy::Get() {
    // Initialised by the first call, even when threads race for it. If loading throws, the next
    // call tries again; once loaded, later edits to the file have no effect until a restart.
    static const Economy kEconomy = Yaml::Load("career/economy.yaml").As<Economy>();
    return kEconomy;
}

void Read(const Yaml& yaml, Economy& economy) {
    // A new field needs a line here too, or it silently keeps its default of 0.
    yaml.Required("firstCoins", economy.firstCoins);
    yaml.Required("coin", economy.coin);
    yaml.Required("levelGift", economy.levelGift);
    yaml.Required("levelPrice", economy.levelPrice);
    yaml.Required("colorPrice", economy.colorPrice);
    yaml.Required("refillPrice", economy.refillPrice);
    yaml.Required("refillHealth", economy.refillHealth);
    yaml.Required("advertHealth", economy.advertHealth);
    yaml.Required("timeBonus", economy.timeBonus);
    yaml.Required("boostTime", economy.boostTime);
}
