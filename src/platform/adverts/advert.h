#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/math/math.h"

namespace adverts {

/// The first network hands out adverts; the second shows them by the name of a placement.
enum class Network { First, Second };
enum class Kind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class BannerSize { Standard, Smart, MediumRectangle, Adaptive };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// What can happen to an advert. `Watched` comes just before `Closed`, unless the advert was skipped.
enum class Report { Loaded, LoadFailed, Opened, Impression, Watched, Closed, ShowFailed };

// What a rewarded advert reports as earned. The game decides what it is worth.
inline constexpr int kRewardAmount = 1;
inline constexpr const char* kRewardType = "reward";

// The first network's identifiers for a game in test mode.
inline constexpr const char* kTestApplication = "test/application";
std::string TestUnit(Kind kind);

/// One advert, made by the `Provider`. A full-screen one shows once; a banner shows from its load until it is
/// destroyed.
struct Advert : std::enable_shared_from_this<Advert> {
    enum class State { Loading, Ready, Spent };

    Advert(Network network, Kind kind, std::string unit) : network(network), kind(kind), unit(std::move(unit)) {}

    Network network;
    Kind kind;
    std::string unit;  ///< Or the placement.
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Bottom;

    State state = State::Loading;
    std::string detail;  ///< The response to its load, or the last error.
    /// Raised in a later frame than the call that causes it.
    Event<Advert&, Report> reports;

    bool CanShow() const { return state == State::Ready; }
    void Destroy() { state = State::Spent; }
    /// The room that a banner may take up.
    Int2 PixelSize() const;
};
using AdvertPtr = std::shared_ptr<Advert>;

}  // namespace adverts
