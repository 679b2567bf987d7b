/*
 * Stores one moment for each wait and works out the rest from the current time, so a wait goes on
 * while the game is closed.
 */
#include "game/career/rewards/day_timer.h"

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"

namespace {

constexpr std::chrono::hours kDay{24};

}  // namespace

void DateTimeExtension::SaveDate(Calendar::Moment date, const std::string& key) {
    Prefs::SetString(key, Calendar::Format(date));
}

std::optional<Calendar::Moment> DateTimeExtension::GetSavedDate(const std::string& key) {
    return Calendar::Parse(Prefs::GetString(key));
}

std::chrono::seconds DayTimer::Remaining() const {
    const auto saved = DateTimeExtension::GetSavedDate(key);
    // Zero counts as over, which makes a missing or unreadable date end the wait.
    if (!saved) return {};
    // Both forms agree: a wait begun at 10:00 has one hour left at 09:00 the next day, whichever
    // end was stored.
    return (stores == Stores::End ? *saved : *saved + kDay) - Calendar::Now();
}

void DayTimer::Restart() const {
    DateTimeExtension::SaveDate(stores == Stores::End ? Calendar::Now() + kDay : Calendar::Now(), key);
}

Routine CountDown(DayTimer timer, Ref<ui::Text> label) {
    // The stored date is read again on each pass, so a restart or a deleted key takes effect
    // within a second.
    while (!timer.Over()) {
        const std::chrono::hh_mm_ss left(timer.Remaining());
        label->text = fmt::format("Wait For Reward \n{}:{:02}:{:02}", left.hours().count(), left.minutes().count(),
                                  left.seconds().count());
        co_await Seconds(1);
    }
}
