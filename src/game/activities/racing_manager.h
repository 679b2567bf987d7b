#pragma once

#include "engine/core/event.h"
#include "game/activities/race.h"
#include "game/activities/route_goal.h"

class AudioSource;

/// Runs an open map's route events: opens the lobby of the route that the player comes near, times the run through its
/// gates and laps, and pays at the finish.
class RacingManager : public TimedRace, public GateProgress {
public:
    static inline Ref<RacingManager> Instance;

    float CheckpointDetectionDistance = 10;  ///< From the finish line.
    static constexpr float kLobbyReach = 10;
    float EventsDetectionDistance = kLobbyReach;  ///< From a route, for its lobby.
    float LobbyKeptDistance = 30;  ///< From the route of the open lobby, which stays open while within it.

    std::vector<Ref<Route>> AllRoutes;
    Ref<Route> ActiveRoute;  ///< Of the lobby that was opened last, until the player is out of every route's reach.
    bool AnyEventIsNear = false;  ///< A lobby has just opened.
    int CurrentLap = 1;
    int WinchUsedTimes = 0;
    int FlippedOverCount = 0;
    Event<Route&, CustomVP::VehicleType, const RoutePayment&> OnRouteCompleteHandler;

    bool IsPlayerBusy() const { return InRace || AnyEventIsNear; }
    void RegisterRoute(Route& route);
    void HideShowEventMarks(bool Show);
    void CollidedWithCheckpoint(const Checkpoint& gate);
    void FlippedOver() { FlippedOverCount += InRace ? 1 : 0; }

    void StartRace() override;
    void CancelRace() override;
    void Continue() override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    std::optional<WayBack> BackFromHere() const override;

private:
    Route* NearestRoute() const;
    void SetLobby(Route* route);
    void BeginLap(int lap);
    void CheckFinish();
    void Finish();

    Ref<AudioSource> CheckpointSound;
};

/// The number in a route's name, or 0.
int TrailNumber(const std::string& routeName);
