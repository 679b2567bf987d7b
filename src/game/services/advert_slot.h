#pragma once

#include "platform/adverts/advert.h"

/// Holds one full-screen advert of the first network: loads it, logs what happens to it, and shows it.
class AdvertSlot : public Object {
public:
    /// `name` starts its lines in the log; `loadName`, where given, starts those about loading.
    AdvertSlot(adverts::Kind kind, std::string name, std::string loadName = "");

    Event<> loaded;
    Event<> watched;
    Event<> closed;

    /// What is held stays until the new one has arrived.
    void Load(const std::string& unit);
    bool CanShow() const { return advert_ && advert_->CanShow(); }
    /// Does nothing unless it can be shown.
    void Show();
    /// Destroys what is held, and logs that it did.
    void Destroy();
    const adverts::Advert* Held() const { return advert_.get(); }

private:
    void Hear(adverts::Advert& advert, adverts::Report report);

    adverts::Kind kind_;
    std::string name_;
    std::string loadName_;
    adverts::AdvertPtr advert_;
};

/// Writes the first network's line for a report about an advert of the kind called `name`.
void LogAdvertReport(std::string_view name, const adverts::Advert& advert, adverts::Report report);
