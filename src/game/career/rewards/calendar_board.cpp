/*
 * Opens the next day of a seven-day board when today's day of the month differs from the stored
 * one, and runs a countdown that reveals the claim button. Day states are read from the
 * preferences once, at start, and from then on the board draws from its own copy, so a change
 * shows only after a redraw. The countdown reaches the board through the static pointer that the
 * board sets when it starts.
 */
#include "game/career/rewards/calendar_board.h"

#include <fmt/format.h>

#include "engine/core/calendar.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/career/progress.h"
#include "game/career/saved_keys.h"

namespace {

int DayOfMonth() {
    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Calendar::Now()));
    return int(unsigned(today.day()));
}

}  // namespace

void DailyReward::OnStart() {
    intance = this;
    for (size_t i = 0; i < days.size(); ++i)
        days[i].state = Career::StoredIndex(fmt::format(CareerKeys::kCalendarDay, i + 1), kClaimed + 1);
    LastDate = Prefs::GetInt(CareerKeys::kCalendarDate);
    if (LastDate != DayOfMonth()) {
        // `last` is both the end of the search and its answer for nothing found, so it must not be
        // opened.
        const auto last = days.end() - 1;
        const auto next = std::ranges::find(days.begin(), last, kLocked, &Day::state);
        if (next != last) next->state = kAvailable;
    }
    DailyDeward();
}

void DailyReward::DailyDeward() const {
    for (const Day& day : days) {
        for (int state = kLocked; state <= kClaimed; ++state) day.faces[state]->SetActive(state == day.state);
    }
}

void DailyReward::GetReward_1() {
    Prefs::SetInt(CareerKeys::kCalendarDate, LastDate = DayOfMonth());
    Prefs::SetInt(fmt::format(CareerKeys::kCalendarDay, 1), days.front().state = kClaimed);
    DailyDeward();
}

void TimerScript::OnFrame() {
    if (!TimerOn) return;
    if (TimeLeft > 0) return updateTimer(TimeLeft -= Time::Delta());
    if (DailyReward::intance) DailyReward::intance->claimbutton->SetActive(true);
    TimerOn = false;
    TimeLeft = 0;
}

void TimerScript::updateTimer(float seconds) const {
    // Adding one before rounding down keeps a partial second on show: 59.5 left gives 01:00, and
    // 0.2 gives 00:01.
    const int shown = FloorToInt(seconds + 1);
    TimerTxt->text = fmt::format("{:02}:{:02}", shown / 60, shown % 60);
}
