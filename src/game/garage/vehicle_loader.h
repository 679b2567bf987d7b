#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

class BodyPartsSwitcher;
class DroneController;
class EngineController;
class IKDriverController;
class Rigidbody;
class SuspensionController;
class TrailerController;
class VantorTransformView;
class VehicleDataManager;
namespace CustomVP {
class CarController;
}

/// Which of the driving screen's buttons the player's vehicle is fitted for.
struct FittedButtons {
    bool ebrake = false;
    bool gearShifter = false;  ///< A manual gearbox.
    bool winch = false;
    bool repair = false;  ///< A repair pack.
};

/// Places the player's vehicle in a free-roam scene, with its drone and trailer, and holds it for the rest of the game.
/// It also runs drone mode and the swap with the vehicle on the trailer.
class VehicleLoader : public Component {
public:
    static inline Ref<VehicleLoader> Instance;

    std::vector<Pose> SpawnPoints;
    bool levelEditor = false;
    bool customMap = false;
    Ref<Node> car;            ///< A vehicle of the scene's own, to be driven in place of the chosen one.
    bool loadVehicle = true;  ///< A load is due. It waits for spawn points.

    Ref<Node> playerVehicle;
    Ref<CustomVP::CarController> playerCarController;
    Ref<BodyPartsSwitcher> playerPartsSwitcher;
    Ref<SuspensionController> playerSuspensionController;
    Ref<Rigidbody> playerRigidbody;
    Ref<VantorTransformView> playerTView;  ///< Sends nothing outside a room.
    Ref<VehicleDataManager> playerDataManager;
    Ref<IKDriverController> playerDriver;
    Ref<EngineController> playerEngine;
    Ref<DroneController> playerDrone;
    Ref<Node> carOnTrailer;
    Ref<Node> carToFollow;  ///< By the drone.
    bool droneMode = false;
    bool loadingComplete = false;
    // What the loader tells the screen, the camera and the races, which listen; a scene may lack any of them.
    static inline Event<bool> loadingShown;
    static inline Event<int> swapWaitShown;  ///< Whole seconds until the vehicles may be swapped, each frame.
    static inline Event<const FittedButtons&> buttonsFitted;
    /// The drone that the player flies from now on, or null when back in the vehicle.
    static inline Event<DroneController*> droneFlown;
    /// At each load of the player's vehicle, a swap's too, once it stands in place: the camera shows its driver.
    static inline Event<> vehiclePlaced;
    /// Right after, for a race that is running.
    static inline Event<> vehicleLoaded;

    /// A random one that no other player is near, or any if there is none such.
    Pose GetAvailableSpawnPoint() const;
    /// Has the screen show the buttons for what the vehicle is fitted with.
    void UpdateUiAccordingToCar() const;
    /// Not a vehicle of the scene's own.
    void SaveVehicle() const;
    void SwapTrailerVehicles();
    void EnterDroneMode();
    void ExitDroneMode();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool WaitsForEarlierPlayers();
    void LoadVehicle(bool swapping);
    void AdoptSceneVehicle();
    void CreateChosenVehicle(bool swapping);
    void CachePlayerComponents();
    void CreateDrone();
    bool WantsTrailer(bool swapping) const;
    void ParkTrailer();
    void LoadTrailer();
    void SetupTeam();

    Ref<TrailerController> trailer_;
    Task teamSetup_;
    float waitedForPlayers = 0;
    float swapTimer = 0;
    float nextResourcesUnloadTime = 0;
    bool teamSetupComplete = false;
};

/// A vehicle of the fleet as its stored record has it, with its body merged and painted.
Node& CreateStoredVehicle(const std::string& id, const Pose& pose);
