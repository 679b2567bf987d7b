// What every kind of race does alike: the countdown, the gates, the pay-out and the way home.
#pragma once

#include <optional>

#include "engine/scene/node.h"

class Checkpoint;
class Route;

namespace Race {

/// Calls `show` with 3, 2 and 1, and waits a second of game time after each.
Routine CountDown(std::function<void(int)> show);
/// Turns the HUD's arrow to the next target, and tells the player why.
void Announce(const std::string& notice, Node* nextTarget);
/// The same, for what went wrong: it stays on the screen long enough to be read.
void Warn(const std::string& notice, Node* nextTarget);

// These act on the player's vehicle, and do nothing without one.
/// An inactive vehicle stands on its brakes.
void SetVehicleActive(bool active);
/// Stops it dead there. A hitched trailer comes along.
void PlaceVehicle(const Pose& pose);
bool VehicleWithin(float metres, const Node& place);
void SaveVehicleData();

/// Stops it dead there, set on the ground. A hitched trailer comes along.
void PutBack(const Pose& pose);

/// Saves the vehicle and loads the menu.
void GetToGarage();
/// A prize, which the online service hears of too.
void Pay(int money, int gold, int xp);

}  // namespace Race

/// How far round the gates of a `Route` the player is.
struct GateProgress {
    int CurrentCheckpoint = 0;  ///< The next gate; after the last one, their number.
    bool AllCheckpointsPassed = false;

    /// Moves on if this is the gate that is due, and shows the way to the next. False for any other gate.
    bool PassGate(const Checkpoint& gate, Route& route);
    void ResetGates() { *this = {}; }
    /// Past every gate, and within that many metres of the line.
    bool ReachedFinish(const Route& route, float metres) const;
};

/// Tells the player once when they drive on past the gate that is due without going through it.
class MissWatch {
public:
    /// For each frame of a run, with the gate that is due; none after the last.
    void Follow(Node* gate);

private:
    Ref<Node> gate_;
    float nearest_ = kInfinity;
    bool told_ = false;
};

/// Where Home puts the vehicle during a run, and what the player is told of it.
struct WayBack {
    Pose pose;
    const char* notice;
};

/// A run against the clock. The HUD's Start, Cancel and Continue buttons reach every one in the scene, so each does
/// nothing unless it has a route at hand.
class TimedRace : public Component {
public:
    bool InRace = false;  ///< From Start to Cancel or Continue: the countdown and the finish window count.
    bool RaceTimerEnabled = false;
    float RaceTime = 0;  ///< Seconds.

    virtual void StartRace() = 0;
    virtual void CancelRace() = 0;
    virtual void Continue() = 0;

    /// Presses one of those three on each race of the scene.
    static void TellAll(void (TimedRace::*button)());
    static bool AnyRunning();
    /// Puts the vehicle back on the course of the run that is on, if one is, and gives what to tell the player.
    static std::optional<std::string> TakeWayBack();

protected:
    /// At the last gate passed facing the next, or at the start: none while no run is on.
    virtual std::optional<WayBack> BackFromHere() const = 0;
    /// From Start to the finish or a cancel.
    bool Running() const { return InRace && !finished_; }

    /// Swaps the lobby for the race panel, holds the vehicle for the countdown and then starts the clock.
    void BeginRun(Node* firstTarget);
    /// For each frame of a run.
    void TickClock();
    /// At the finish: stops the clock and holds the vehicle.
    void StopRun();
    /// From any stage: clears the screen of the race, and gives the vehicle back.
    void EndRun();

private:
    Routine CountDownToStart();

    Task countdown_;
    bool finished_ = false;

protected:
    MissWatch missWatch_;
};
