#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/winch/winch_pull.h"

class LineRenderer;
class VantorTransformView;

/// The marker on something that the winch can be tied to.
class WinchTarget : public Component {
public:
    bool DynamicTarget = false;  ///< It rides on another player's vehicle.
};

/// Another player's cable.
struct WinchCable {
    CableType cableType = CableType::CarToStatic;
    Ref<LineRenderer> lineRenderer;
    std::string CableID;
    Ref<const VantorTransformView> owner;
    Ref<Node> t1;  ///< The ends of a cable between two vehicles.
    Ref<Node> t2;
    Ref<Node> Car;  ///< The ends of a cable to a fixed point.
    Vec3 CarTargetPos;

    bool IsCarMissing() const { return cableType == CableType::CarToCar ? !t1 || !t2 : !Car; }
    void UpdateCable() const;
};

/// The winch of a driving scene: the choice of a tree, a land anchor or another vehicle, the cable, and its pull on the
/// player's vehicle.
class WinchManager : public Component {
public:
    static inline Ref<WinchManager> Instance;

    float WinchRadius = 20;
    float ropeDamping = 5000;
    float ropeForce = 3000;

    // ---- The player's own cable
    bool WinchMode = false;  ///< From the choice of a target until the cable is let go.
    bool LandAnchorMode = false;
    bool WinchAttached = false;
    bool WinchTowing = false;
    CableType myCableType = CableType::CarToStatic;
    float MinCableLength = 0;
    Ref<Node> CurrentWinchTarget;
    Ref<Node> LandAnchor;
    std::vector<Ref<WinchTarget>> AvailableWinchTargets;  ///< Those in reach when winch mode began.
    int SelectedTargetIndex = 0;

    // ---- With other players
    std::string MyCableID;
    std::string CarThatSentWinchRequest;  ///< Its owner's number, until the question is answered.
    Ref<const VantorTransformView> CarWeWantToAttachTo;
    bool WaitingForResponse = false;
    bool BeingWinchTarget = false;
    Ref<const VantorTransformView> CarAttachedToUs;
    Ref<Node> WinchOfCarAttachedToUs;
    Ref<Node> MyCurrentWinchPoint;  ///< Where that vehicle's cable holds ours.
    std::vector<WinchCable> OtherPlayersCables;

    /// Makes a target of each tree in reach, in place of those it made before. Winch mode begins with this, so trees
    /// that arrive after the scene's start count too.
    void CreateWinchTargets();
    WinchTarget& AddWinchTarget(Vec3 Pos, Node& Parent, bool DynamicTarget);
    /// Null when there is none in reach.
    WinchTarget* SelectedTarget() const;

    void ToggleWinch();
    void SwitchToLeftTarget() { StepTarget(-1); }
    void SwitchToRightTarget() { StepTarget(1); }
    /// To the anchor, if given, or else to the selected target. Either withdraws a request.
    void AttachWinch(Node* landAnchor = nullptr);
    /// The next tap on the ground drops a land anchor.
    void TurnToLandAnchor();
    /// `pos` is in screen pixels.
    void CheckLandAnchorTap(Vec2 pos);

    // The exchange with another player. What comes from anyone but the partner in it is ignored.
    void SendWinchRequest();
    void GetWinchRequest(const std::string& RequestingCarID) { CarThatSentWinchRequest = RequestingCarID; }
    void AcceptWinchRequest();
    void DeclineWinchRequest();
    void OnWinchRequestAccepted(const VantorTransformView& AcceptingCar);
    void OnWinchRequestDeclined(const VantorTransformView& sender);
    void OnOtherCarAttachedToUs(const VantorTransformView& AttachingCar);
    void OnOtherCarDetachedFromUs(const VantorTransformView& sender);
    void StopBeingWinchTarget();
    /// Lets go of the vehicle that winches this one.
    void DetachAttachedCar();

    void OnDynamicCableCreated(const std::string& CableID, const VantorTransformView& car1,
                               const VantorTransformView& car2);
    void OnStaticCableCreated(const std::string& CableID, const VantorTransformView& car, Vec3 Target);
    void OnCableDestroyed(const std::string& CableID, const VantorTransformView& sender);
    static std::string GenerateRandomID();
    static LineRenderer& CreateLineRenderer(const std::string& name);
    /// `t1` only if it is nearer.
    static Node& GetClosestTransform(Node& t1, Node& t2, Vec3 origin);

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void ReadButtons();
    void WatchForAnchorTap();
    void EnterWinchMode();
    void LeaveWinchMode();
    void StepTarget(int step);
    void ShowWinchState() const;
    static void ReturnCamera();
    void ShowHideWinchTargets(bool Show);
    void ShowHideWinchZoneProjector(bool Show) const;
    bool InReach(Vec3 point) const;
    void TieCable(Node& end, CableType type);
    void AnnounceCable();
    void AnnounceRelease();
    void WithdrawRequest();
    const VantorTransformView* TakeRequester();
    void AddCable(WinchCable cable);
    void RemoveCables(const std::function<bool(const WinchCable&)>& goes);
    void PullOwnCable();
    void ApplyTug(Vec3 targetPos, Vec3 winchPos, bool ManualTowing) const;
    void UpdateOtherPlayersCables();

    std::vector<Ref<WinchTarget>> WinchTargets;
    Ref<const VantorTransformView> acceptedWinch;  ///< May now attach, once.
    Ref<Node> treeMarkers;
    Ref<Node> WinchZoneProjector;
    Ref<LineRenderer> lineRenderer;
    bool tapping = false;  ///< A touch has begun since the anchor was chosen, and has not moved.
};
