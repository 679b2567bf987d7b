#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/math/random.h"
#include "support/player.h"

/// Taps and drags whatever is shown, presses any key and resizes the screen, and fails the test at a caught exception,
/// a number that is not finite or a screen that it cannot leave. Without a server, a seed always plays the same game.
/// Links and "Quit" are harmless here: no browser opens without a desktop, and nothing heeds the wish to quit.
class RandomPlayer {
public:
    RandomPlayer(Player& player, int seed);
    ~RandomPlayer();

    /// Whether it draws the screen now and then, which is slow.
    bool looks = false;

    /// Goes straight to a scene, as the --scene option does.
    void StartIn(const std::string& scene);
    /// In real seconds, like the waits.
    void Play(float seconds);
    /// Works the controls, the least tried first, until another scene opens.
    void LeaveScene();

    /// How long it has played in each scene.
    const std::map<std::string, float>& Seconds() const { return seconds_; }
    bool Complained() const { return !complaints_.empty(); }

private:
    void Step(void (RandomPlayer::*action)());
    void Note(const std::string& deed);
    void Complain(const std::string& complaint);
    void CheckNumbers();
    Vec2 AnyPixel();

    void DoAnything();
    void WorkAControl();
    void Work(ui::Control& control, Vec2 place);
    void TouchAnywhere();
    void DragAnywhere();
    void PressAKey();
    void Drive();
    void SkipAhead();
    void MoveMouseAndSticks();
    void Resize();
    void StepAway();
    void Idle();

    Player& player_;
    Random random_;
    std::map<std::string, int> tries_;
    std::string lastControl_;
    std::set<std::string> exits_;  ///< The controls after which another scene opened.
    bool staying_ = true;
    std::map<std::string, float> seconds_;
    std::deque<std::string> lastDeeds_;
    std::set<std::string> complaints_;
};
