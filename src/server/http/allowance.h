#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace server {

/// How much of something each key (an address, say) may have: a store that is spent and fills again over time.
class Allowance {
public:
    using Clock = std::chrono::steady_clock;

    /// Each key starts with `most`, and gains `perHour` an hour up to that again.
    Allowance(double most, double perHour) : most_(most), perHour_(perHour) {}

    bool Has(const std::string& key, double amount, Clock::time_point now) { return Left(key, now) >= amount; }
    void Spend(const std::string& key, double amount, Clock::time_point now) { Left(key, now) -= amount; }

private:
    static constexpr size_t kMaxKeys = 1 << 16;

    struct Store {
        double left;
        Clock::time_point at;
    };

    double& Left(const std::string& key, Clock::time_point now) {
        if (stores_.size() >= kMaxKeys && !stores_.contains(key)) Forget(now);
        auto [found, isNew] = stores_.try_emplace(key, Store{most_, now});
        Store& store = found->second;
        const double hours = std::chrono::duration<double, std::ratio<3600>>(now - store.at).count();
        store = {std::min(most_, store.left + std::max(hours, 0.0) * perHour_), std::max(store.at, now)};
        return store.left;
    }

    /// A full store is the same as none. Should that not be enough, everyone starts afresh.
    void Forget(Clock::time_point now) {
        std::erase_if(stores_, [&](const auto& entry) {
            const double hours = std::chrono::duration<double, std::ratio<3600>>(now - entry.second.at).count();
            return entry.second.left + hours * perHour_ >= most_;
        });
        if (stores_.size() >= kMaxKeys) stores_.clear();
    }

    double most_;
    double perHour_;
    std::unordered_map<std::string, Store> stores_;
};

}  // namespace server
