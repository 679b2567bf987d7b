// The 24-hour waits between rewards. They trust the device's clock.
#pragma once

#include "engine/core/calendar.h"
#include "engine/scene/component.h"

namespace ui {
class Text;
}

namespace DateTimeExtension {
void SaveDate(Calendar::Moment date, const std::string& key);
/// Nothing for a date that is missing or cannot be read.
std::optional<Calendar::Moment> GetSavedDate(const std::string& key);
}  // namespace DateTimeExtension

/// One wait, which lives in the preferences. One that was never started is over.
struct DayTimer {
    /// Which of its two ends is stored.
    enum class Stores { End, Start };

    const char* key;
    Stores stores = Stores::End;

    bool Started() const { return DateTimeExtension::GetSavedDate(key).has_value(); }
    std::chrono::seconds Remaining() const;
    bool Over() const { return Remaining().count() <= 0; }
    void Restart() const;
};

/// Shows what is left once a second, until the wait is over.
Routine CountDown(DayTimer timer, Ref<ui::Text> label);
