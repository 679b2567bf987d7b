/*
 * Keeps one advert ready for showing and passes its reports on. Load only sends a request; the
 * advert becomes the held one when Hear receives its Loaded report. Hear logs first and then
 * raises the matching event, so the owner's handlers run after the log line.
 */
#include "game/services/advert_slot.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/adverts/provider.h"

using adverts::Report;

void LogAdvertReport(std::string_view name, const adverts::Advert& advert, Report report) {
    const char* loaded = advert.kind == adverts::Kind::Banner ? "loaded an ad" : "loaded";
    switch (report) {
        case Report::Loaded: return Log::Detail("{} {} with response : {}", name, loaded, advert.detail);
        case Report::LoadFailed: return Log::Error("{} failed to load an ad with error : {}", name, advert.detail);
        case Report::Opened: return Log::Detail("{} full screen content opened.", name);
        case Report::Impression: return Log::Detail("{} recorded an impression.", name);
        // Not logged here, as the handlers of the watched event write their own line about the
        // reward.
        case Report::Watched: return;
        case Report::Closed: return Log::Detail("{} full screen content closed.", name);
        case Report::ShowFailed:
            return Log::Error("{} failed to open full screen content with error : {}", name, advert.detail);
    }
}

// The fallback reads name_ because the parameter has been moved from by then. This relies on name_
// being declared before loadName_, as members are initialised in that order.
AdvertSlot::AdvertSlot(adverts::Kind kind, std::string name, std::string loadName)
    : kind_(kind), name_(std::move(name)), loadName_(loadName.empty() ? name_ : std::move(loadName)) {}

void AdvertSlot::Load(const std::string& unit) {
    // Not stored yet: a failed load leaves the held advert untouched, and of two overlapping loads
    // the last to arrive is kept.
    const adverts::AdvertPtr request = adverts::Provider::Get().Load(adverts::Network::First, kind_, unit);
    request->reports.Add(*this, std::bind_front(&AdvertSlot::Hear, this));
}

void AdvertSlot::Show() {
    if (CanShow()) adverts::Provider::Get().Show(advert_);
}

void AdvertSlot::Destroy() {
    if (!advert_) return;
    Log::Detail("Destroying {}.", text::Lower(name_));
    // The slot is emptied before the call, so anything that Destroy sets off already finds it
    // empty.
    std::exchange(advert_, nullptr)->Destroy();
}

void AdvertSlot::Hear(adverts::Advert& advert, Report report) {
    LogAdvertReport(report == Report::Loaded || report == Report::LoadFailed ? loadName_ : name_, advert, report);
    if (report == Report::Loaded) {
        advert_ = advert.shared_from_this();
        loaded();
    }
    if (report == Report::Watched) watched();
    // Comes last because a handler may destroy the held advert, as the app-open one does through
    // LoadAd.
    if (report == Report::Closed) closed();
}
