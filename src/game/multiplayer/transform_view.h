#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"

class DroneController;
class DroneInfoUI;
class PlayerInfoUI;
class Rigidbody;
class TrailerController;

/// Where the owner last said it was, and the way there for one physics step.
struct VantorTransformViewPositionControl {
    Vec3 m_NetworkPosition;

    /// Jumps when it is far behind, as after a respawn.
    Vec3 UpdatePosition(Vec3 current) const;
};

struct VantorTransformViewRotationControl {
    Quat m_NetworkRotation;

    Quat GetRotation(Quat current) const;
};

/// Keeps a vehicle, with its trailer and drone, in step between the players of a room, and carries every call between
/// them. A player sends through the view of its own vehicle, so a handler runs on the sender's copy. Outside a room it
/// is switched off and sends nothing.
class VantorTransformView : public Component {
public:
    int vehicleStatusInterval = 4;  ///< Frames.

    // ---- On a copy: this machine's copies of what the owner has
    Ref<TrailerController> trailer;
    Ref<Node> carOnTrailer;
    Ref<DroneController> drone;
    bool droneMode = false;
    bool onOtherPlayerTrailer = false;
    Ref<TrailerController> trailerImOn;

    /// That of the player's vehicle. Null outside a room, and until the vehicle is loaded.
    static VantorTransformView* Mine();
    /// Null for null, and for a view on something else.
    static VantorTransformView* Of(const NetworkView* view);
    /// The first whose owner has that number.
    static VantorTransformView* FindVantorViewByID(std::string_view ownerId);

    NetworkView& View() const { return node.Require<NetworkView>(); }
    /// The owner's number in the room, as text.
    std::string OwnerID() const;
    std::string OwnerName() const;

    // ---- The vehicle, its drone and the chat
    void SendLightsChangingEvent(float state) const;
    void SendDisableMyCollidersEvent(const RoomPlayer& player) const;
    void RiderKnockOut(Vec3 force) const;
    void SpawnDrone(int id) const;
    void SendDroneModeChanged(bool mode) const;
    void SendChatMessage(const std::string& text) const;
    /// Lets everything pass through this vehicle on this machine, for good.
    void DisableMyColliders();

    // ---- Weather. The scene's weather hears the room through these events; a scene without one lets them pass.
    void ChangeWeather(bool rainy) const;
    void RequestCurrentWeather() const;
    void SendCurrentWeatherResponse(bool rainy, int requesterViewId) const;
    static inline Event<bool> rainSet;                                  ///< What to fade towards.
    static inline Event<bool> rainSetAtOnce;                            ///< The master's answer to this player.
    static inline Event<const VantorTransformView&, int> weatherAsked;  ///< On the master: the view to answer through,
                                                                        ///< and the id of the view that asks.

    // ---- Trailers
    void SpawnTrailer(const std::string& name) const;
    void SpawnTraileredCar(const std::string& record) const;
    void ChangeTrailerMpConnectedState(bool connected) const;
    void SendTraileringRequest(const VantorTransformView& trailerOwner) const;
    void AcceptTraileringRequest();
    void DeclineTraierlingRequest() const;
    void TellEveryoneImOnTrailer(int ownerViewId) const;
    void TellEveryoneImOuttaTrailer(int ownerViewId) const;

    // ---- The winch
    void SendWinchRequest(const VantorTransformView& target) const;
    void SendWinchAcceptation(const VantorTransformView& requester) const;
    void SendWinchDeclination(const VantorTransformView& requester) const;
    void SendWinchAttachEvent(const VantorTransformView& target) const;
    void SendWinchDetachEvent(const VantorTransformView& target) const;
    void SendDynamicCableCreationEvent(const std::string& cableId, const std::string& targetCarId) const;
    void SendStaticCableCreationEvent(const std::string& cableId, Vec3 target) const;
    void SendCableDestroyingEvent(const std::string& cableId) const;

    // ---- A trail race. The race hears the opponent's calls through these events.
    void ImTotallyLoaded() const;
    void ImReadyToRace() const;
    void iFinishedTrailRace(float time) const;
    void SendRestartOffering() const;
    void SendRestartAcceptation() const;
    static inline Event<const std::string&> otherPlayerTotallyLoaded;  ///< With the opponent's name.
    static inline Event<> otherPlayerReady, restartOffered, restartAccepted;
    static inline Event<float> opponentFinished;  ///< With the opponent's time, in seconds.

    // ---- Capture the flag. The game hears the room's calls through these events.
    void SendFlagCapturedBlue(int flagId) const;
    void SendFlagCapturedRed(int flagId) const;
    void SendGameOverReport() const;
    void SendCTFGameOn() const;
    static inline Event<int, Team> flagCaptured;              ///< The flag's id, and the team that has it now.
    static inline Event<const RoomPlayer&> gameOverReported;  ///< By that player.
    static inline Event<> ctfGameOn;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    // ---- calls.cpp: the one table that says how each call travels and from whom it counts
    struct CallRule;
    static const CallRule* FindCall(std::string_view name);
    void Send(std::string_view name, std::vector<NetValue> arguments = {}) const;
    void SendTo(const RoomPlayer& player, std::string_view name, std::vector<NetValue> arguments = {}) const;
    void Receive(const RemoteCall& call);

    // ---- stream.cpp
    void WritePacket(StreamWriter& stream) const;
    void ReadPacket(StreamReader& stream);
    void UpdatePosition();
    void UpdateRotation();
    void UpdateRigidbody() const;
    void PoseWheels();
    void PoseDrone() const;

    // ---- vehicle.cpp
    void BecomeCopy();
    void SendStatus() const;
    void SendVehicleData();
    /// Applies a record, which may be shortened or empty, and paints the vehicle.
    static void Dress(Node& vehicle, const std::string& data);
    void UpdateVehicleStatus(const std::string& text);
    void UpdateVehicleData(const std::string& data);
    void UpdateLights(const std::string& state);
    void OtherPlayerKnockedOut(Vec3 force);
    void SpawnDroneRPC(int id);
    void SendDroneModeChangedRPC(bool mode);

    // ---- room.cpp
    void ReceiveChatMessage(const std::string& text);
    void ChangeWeatherRPC(bool rainy);
    void RequestCurrentWeatherRPC(int requesterViewId);
    void SendCurrentWeatherResponseRPC(bool rainy, int requesterViewId);

    // ---- trailers.cpp
    /// The real one on the player's own vehicle, and the copy on another's.
    TrailerController* TrailerHere() const;
    const VantorTransformView* TakeTraileringRequester() const;
    void LeaveTrailer();
    void SpawnTrailerRpc(const std::string& name);
    void SpawnTraileredCarRPC(const std::string& data);
    void ChangeTrailerMpConnectedStateRPC(bool connected);
    void SendTraileringRequestRPC(int requesterViewId);
    void AcceptTraileringRequestRPC();
    void DeclineTraileringRequestRPC();
    void TellEveryoneImOnTrailerRPC(int ownerViewId);
    void TellEveryoneImOuttaTrailerRPC(int ownerViewId);

    // ---- winch.cpp
    void GetWinchRequest(const std::string& requesterId);
    void WinchRequestAccepted(const std::string& acceptingId);
    void WinchRequestDeclined();
    void OtherCarAttachedToUs(const std::string& attachingId);
    void OtherCarDetachedFromUs();
    void DynamicCableCreated(const std::string& cable);
    void StaticCableCreated(const std::string& cable);
    void CableDestroyed(const std::string& cableId);

    // ---- contests.cpp
    void OtherPlayerTotallyLoaded(const std::string& name);
    void OtherPlayerReadyToRace();
    void OpponentFinishedTrailRace(float time);
    void RestartOffered();
    void RestartAccepted();
    void SetFlagCapturedBlue(int flagId);
    void SetFlagCapturedRed(int flagId);
    void ReportGameOver();
    void CTFGameOn();

    // On the owner's vehicle.
    bool haveSentVehicleData = false;
    Ref<const VantorTransformView> acceptedRider;  ///< May now load itself on the trailer, once.

    // On a copy: what was last received.
    bool m_firstTake = true;
    VantorTransformViewPositionControl m_PositionControl;
    VantorTransformViewRotationControl m_RotationControl;
    std::optional<Pose> trailerPose;
    std::optional<Pose> dronePose;
    Vec3 wantedPosOnTrailer;
    float lastSteeringAngle = 0;
    float lastWheelsRPM = 0;

    float steeringAngle = 0;
    float smoothWheelsRPM = 0;
    Ref<PlayerInfoUI> myInfoBox;
    Ref<DroneInfoUI> myDroneInfoBox;
};

/// Gives a drivable vehicle's root what it needs in a room.
void AddNetworkViews(Node& vehicle);
/// Takes that off again, from one that is only a load.
void RemoveNetworkViews(Node& vehicle);
