/*
 * Stands in for both advert networks by moving an `Advert` from Loading to Ready to Spent. `Load`
 * returns it while it is still Loading, and `FinishLoad` settles it in a later frame. `Show`
 * spends it, holds it in `showing_` and suspends the game, until `OnFrame` finds it watched or
 * `Skip` cuts it short; both end in `Close`. Reports are put off to a later frame through `Tell`,
 * so a caller can subscribe to the advert it has just been given.
 */
#include "platform/adverts/provider.h"

#include <array>

#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace adverts {
namespace {

constexpr float kRewardedSeconds = 4;
/// Of a card that nobody asked for. The start-up screen that one of them covers lasts no longer than this.
constexpr float kUnaskedSeconds = 3;
constexpr Int2 kStandardBanner{320, 50};
constexpr Int2 kMediumRectangle{300, 250};
constexpr const char* kUnavailable = "the network is unavailable";

// `call` is taken by value because the routine must own it across the wait; a reference to the
// caller's temporary would dangle.
Routine InNextFrame(std::function<void()> call) {
    co_await NextFrame();
    call();
}

}  // namespace

// The names stand in the order of `Kind`, which indexes them: `Kind::Rewarded` is 2 and gives
// "test/rewarded". A kind added without a name makes `at` throw.
std::string TestUnit(Kind kind) {
    constexpr std::array kNames{"banner", "interstitial", "rewarded", "rewarded-interstitial", "app-open"};
    return std::string("test/") + kNames.at(static_cast<int>(kind));
}

// Smart and Adaptive banners span the screen: 1920 pixels across gives 1920 by 50.
Int2 Advert::PixelSize() const {
    if (size == BannerSize::Standard) return kStandardBanner;
    if (size == BannerSize::MediumRectangle) return kMediumRectangle;
    return {Screen::Size().x, kStandardBanner.y};
}

Provider& Provider::Get() {
    if (!instance_) {
        instance_ = Node::Create("AdvertProvider").Add<Provider>();
        instance_->node.KeepAcrossScenes();
    }
    return *instance_;
}

// Whether the network is failing is looked up after the wait, so a `SetFailing` made in between
// still counts. The setup is recorded even if the owner has gone; a failed start leaves an earlier
// setup in place.
void Provider::StartNetwork(Network network, Setup setup, const Object& owner,
                            std::function<void(const std::string&)> done) {
    Start(InNextFrame([this, network, setup, done, listener = Ref(owner)] {
        const bool works = !failing_.contains(network);
        if (works) started_[network] = setup;
        if (listener && done) done(works ? "" : kUnavailable);
    }));
}

const Provider::Setup* Provider::Started(Network network) const {
    const auto found = started_.find(network);
    return found == started_.end() ? nullptr : &found->second;
}

void Provider::SetFailing(Network network, bool failing) {
    if (failing) {
        failing_.insert(network);
    } else {
        failing_.erase(network);
    }
}

AdvertPtr Provider::Load(Network network, Kind kind, const std::string& unit) {
    const auto advert = std::make_shared<Advert>(network, kind, unit);
    Start(FinishLoad(advert));
    return advert;
}

AdvertPtr Provider::LoadBanner(Network network, const std::string& unit, BannerSize size, BannerPosition position) {
    AdvertPtr banner = Load(network, Kind::Banner, unit);
    banner->size = size;
    banner->position = position;
    // Banners that were destroyed or failed to load are dropped only here; until then
    // `NewestBanner` passes over them.
    std::erase_if(banners_, [](const AdvertPtr& old) { return old->state == Advert::State::Spent; });
    banners_.push_back(banner);
    return banner;
}

Routine Provider::FinishLoad(AdvertPtr advert) {
    co_await NextFrame();
    // `Destroy` during the wait has already made it Spent, and such an advert must neither come
    // back as Ready nor report anything.
    if (advert->state != Advert::State::Loading) co_return;
    const bool filled = !failing_.contains(advert->network);
    advert->state = filled ? Advert::State::Ready : Advert::State::Spent;
    advert->detail = filled ? "house card for " + advert->unit : kUnavailable;
    if (filled && advert->network == Network::Second) loadedPlacements_.insert(advert->unit);
    advert->reports(*advert, filled ? Report::Loaded : Report::LoadFailed);
    if (filled && advert->kind == Kind::Banner) Tell(advert, Report::Impression);
}

void Provider::Show(const AdvertPtr& advert) {
    // The first reason that applies wins. A refusal leaves the state alone, so an advert turned
    // away because another is up can still be shown later.
    const char* error = failing_.contains(advert->network) ? kUnavailable
                        : !advert->CanShow()               ? "the advert is not ready"
                        : showing_                         ? "another advert is showing"
                                                           : nullptr;
    if (error) {
        advert->detail = error;
        Tell(advert, Report::ShowFailed);
        return;
    }
    advert->state = Advert::State::Spent;
    showing_ = advert;
    // Real time, since the game's own is suspended while the card is up.
    shownAt_ = Time::Real();
    Time::SetSuspended(true);
    Tell(advert, Report::Opened);
    Tell(advert, Report::Impression);
}

AdvertPtr Provider::ShowPlacement(Kind kind, const std::string& placement) {
    const auto advert = std::make_shared<Advert>(Network::Second, kind, placement);
    // Without a load of that placement the new advert stays Loading, and `Show` refuses it as not
    // ready.
    if (loadedPlacements_.contains(placement)) advert->state = Advert::State::Ready;
    Show(advert);
    return advert;
}

// Two seconds into a card this is 0.5 for a Rewarded one and about 0.67 for other kinds. It is 0
// with no card up, which is what keeps `OnFrame` from using an empty `showing_`.
float Provider::Watched() const {
    if (!showing_) return 0;
    return Clamp01((Time::Real() - shownAt_) / (showing_->kind == Kind::Rewarded ? kRewardedSeconds : kUnaskedSeconds));
}

void Provider::Skip() {
    if (showing_) Close();
}

void Provider::OnFrame() {
    if (Watched() < 1) return;
    // Told before `Close`, which empties `showing_`. `Skip` goes straight to `Close`, so a skipped
    // card never reports Watched.
    Tell(showing_, Report::Watched);
    Close();
}

void Provider::Close() {
    Time::SetSuspended(false);
    Tell(std::exchange(showing_, nullptr), Report::Closed);
}

// Searches from the newest back. While a new banner is still loading, the previous one that is
// Ready goes on showing.
const Advert* Provider::NewestBanner() const {
    const auto found = std::find_if(banners_.rbegin(), banners_.rend(), std::mem_fn(&Advert::CanShow));
    return found == banners_.rend() ? nullptr : found->get();
}

// The captured pointer keeps the advert alive until its report is out, even when `Close` gave up
// the last other reference.
void Provider::Tell(AdvertPtr advert, Report report) {
    Start(InNextFrame([advert, report] { advert->reports(*advert, report); }));
}

}  // namespace adverts
