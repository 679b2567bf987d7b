#pragma once

#include "game/activities/race.h"

class LevelWebHandler;
class PlayerRoute;

/// What a finish on a `PlayerRoute` earns.
struct PlayerRouteAward {
    enum Level { Completion, Bronze, Silver, Gold };

    /// The time to beat for a medal; 0 without a record.
    static float TimeFor(Level medal, float record);
    /// Gold where there is no record.
    static Level LevelFor(float time, float record);
    /// Money and gold grow with the route's length, up to 2000 m.
    static PlayerRouteAward At(Level level, float routeLength);

    const char* name;
    int money;
    int golds;
    int xp;
};

/// Races the routes of a community map, against the records that the map server keeps.
class PlayerRouteRacingManager : public TimedRace {
public:
    static inline Ref<PlayerRouteRacingManager> Instance;

    static constexpr float kLobbyReach = 15;
    float routeDetectionRadius = kLobbyReach;  ///< Metres from a route's start at which its lobby opens.
    float checkpointDetectionRadius = 8;       ///< Metres from a checkpoint at which it is reached.

    std::vector<Ref<PlayerRoute>> routes;
    Ref<PlayerRoute> currentRoute;  ///< The one whose start the vehicle is at, or that is being raced.
    int currentCheckpointID = 0;    ///< The next to reach.

    /// Takes the routes that the scene has now. Until then nothing happens.
    void Initialize();
    void StartRace() override;
    void CancelRace() override;
    void Continue() override { CancelRace(); }
    static void GetToGarage() { Race::GetToGarage(); }

    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void OnDisable() override;

protected:
    std::optional<WayBack> BackFromHere() const override;

private:
    PlayerRoute* RouteAtVehicle() const;
    void SetCurrentRoute(PlayerRoute* route);
    void OnRecordLoaded(const std::string& reply);
    void CheckNextCheckpoint();
    void Finish();
    LevelWebHandler& webHandler();

    Task recordRequest_;  ///< Always for `currentRoute`.
};
