// The crates of money and gold that lie about on a community map.
#pragma once

#include "engine/math/random.h"
#include "engine/scene/node.h"

/// Picked up by tapping it.
class CustomMapCrate : public Component {
public:
    // Each roll stays below its upper bound.
    int minMoney = 300, maxMoney = 1000;
    int minGold = 0, maxGold = 10;
    int m_money = 0;
    int m_gold = 0;

    void OnCreate() override;
};

/// Shows a few of the scene's crates, and pays for them.
class CustomMapStashManager : public Component {
public:
    static inline Ref<CustomMapStashManager> Instance;

    std::vector<Ref<CustomMapCrate>> crates;
    int activeCratesCount = 3;

    void RegisterCrate(CustomMapCrate& crate) { crates.emplace_back(crate); }
    /// Chooses anew among all crates, those that were picked up too.
    void Initialize();
    static void PickupCrate(CustomMapCrate& crate);

    /// Swaps each element with any other, which favours some orders a little.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (T& element : list) std::swap(element, Random::Shared().Pick(list));
    }

    void OnCreate() override { Instance = this; }
};
