#include "game/career/rewards/reward_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/foundation/database_manager.h"

namespace {

constexpr float kCoinDelay = 2;  // game seconds
constexpr int kCoinsPerFrame = 10;

}  // namespace

void RewardManager::OnCreate() {
    GrantDispatcher::OnCreate();
    Instance = this;
}

void RewardManager::OnDisable() {
    StopRoutines();
    if (owed_ > 0) DatabaseManager::AddCoins(std::exchange(owed_, 0));
}

void RewardManager::button(int index) {
    levelnumber = index;
    Log::Info("level{}", index);
}

void RewardManager::OnEndRewardedAds() {
    switch (_ID) {
        case Grant::kCoins500: return GrantCoins(500);
        case Grant::kCoins1000: return GrantCoins(1000);
        default: return GrantInLevel();
    }
}

void RewardManager::GrantCoins(int amount) {
    owed_ += amount;
    Start(IncrementCoinsWithDelay(amount));
}

Routine RewardManager::IncrementCoinsWithDelay(int amount) {
    co_await Seconds(kCoinDelay);
    for (; amount > 0; amount -= kCoinsPerFrame) {
        DatabaseManager::AddCoins(kCoinsPerFrame);
        owed_ -= kCoinsPerFrame;
        co_await NextFrame();
    }
}

RewardManager& AddRewardManager(Node& node) {
    auto& manager = node.Add<RewardManager>();
    node.Add<RewaredAdsEvents>().onRewardedAdsDisplayed.Add([&manager] { manager.OnEndRewardedAds(); });
    return manager;
}
