#pragma once

#include <map>
#include <set>

#include "engine/scene/component.h"
#include "platform/adverts/advert.h"

namespace adverts {

/// Serves both advert networks from this machine: every advert is a house card, which needs no connection and never
/// runs out. The game is suspended while a card is up. Whoever draws the cards watches `Showing` and `NewestBanner`.
class Provider : public Component {
public:
    /// Made on first use; it outlives scenes.
    static Provider& Get();

    struct Setup {
        std::string application;
        bool testMode = false;
    };
    /// `done(error)` is called in the next frame, if `owner` is still there; the error is empty on success.
    void StartNetwork(Network network, Setup setup, const Object& owner, std::function<void(const std::string&)> done);
    /// Null until the network has started.
    const Setup* Started(Network network) const;
    /// What the game has told the networks of the player's choices, by "category.key".
    std::map<std::string, std::string> privacyMetadata;

    AdvertPtr Load(Network network, Kind kind, const std::string& unit);
    AdvertPtr LoadBanner(Network network, const std::string& unit, BannerSize size, BannerPosition position);
    /// Fails when the advert is not ready, or while another is up.
    void Show(const AdvertPtr& advert);
    /// Shows what the second network has loaded for that placement.
    AdvertPtr ShowPlacement(Kind kind, const std::string& placement);

    /// From now on that network starts, loads and shows nothing. For tests.
    void SetFailing(Network network, bool failing);

    // ---- For the cards

    const Advert* Showing() const { return showing_.get(); }
    /// How much of the card that is up has been watched, 0..1.
    float Watched() const;
    void Skip();
    const Advert* NewestBanner() const;

    void OnFrame() override;

private:
    void Tell(AdvertPtr advert, Report report);
    Routine FinishLoad(AdvertPtr advert);
    void Close();

    static inline Ref<Provider> instance_;
    std::map<Network, Setup> started_;
    std::set<Network> failing_;
    std::set<std::string> loadedPlacements_;
    std::vector<AdvertPtr> banners_;
    AdvertPtr showing_;
    float shownAt_ = 0;  ///< In real time.
};

}  // namespace adverts
