// A board that opens a day whenever the day of the month has changed, and a countdown to its claim button.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace ui {
class Text;
}

class DailyReward : public Component {
public:
    enum State { kLocked, kAvailable, kClaimed };
    struct Day {
        int state = kLocked;
        std::array<Ref<Node>, 3> faces;  ///< One for each state.
    };

    static inline Ref<DailyReward> intance;

    std::array<Day, 7> days;
    int LastDate = 0;  ///< The day of the month of the last claim.
    Ref<Node> claimbutton;

    void OnStart() override;

    void DailyDeward() const;
    /// Only the first day can be claimed.
    void GetReward_1();
};

class TimerScript : public Component {
public:
    float TimeLeft = 0;
    bool TimerOn = false;
    Ref<ui::Text> TimerTxt;

    void OnStart() override { TimerOn = true; }
    void OnFrame() override;

    void updateTimer(float seconds) const;
};
