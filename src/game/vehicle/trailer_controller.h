#pragma once

#include "engine/physics/joint.h"
#include "game/vehicle/wheel/trailer_wheel_collider.h"
#include "game/vehicle/wheel/wheel_component.h"

class LineRenderer;
class VehicleDataManager;

/// Hitches a trailer to the player's vehicle, brakes and turns its wheels, and straps down the vehicle on its deck.
class TrailerController : public Component {
public:
    // Of their templates, under "Vehicles/".
    static constexpr const char* kHitchName = "HitchTrailer";
    static constexpr const char* kGooseneckName = "GooseneckTrailer";
    static constexpr float kMass = 200;

    // ---- Build
    std::vector<Ref<CustomVP::TrailerWheelCollider>> wc;
    std::vector<Ref<Node>> wheels;  ///< What is seen of each of `wc`. The even ones face backwards.
    std::vector<Ref<LineRenderer>> straps;
    std::vector<Ref<Node>> strapsMounts;
    Ref<Collider> supportCollider;  ///< The stand, which is hidden while hitched.
    Vec3 connectPoint;              ///< In the trailer's space, as is `center`.
    Vec3 center;                    ///< Where the middle of a carried vehicle's wheels goes.
    bool gooseneck = false;

    bool connected = false;
    Ref<VehicleDataManager> loadedVehicle;

    // ---- As the copy of another player's trailer
    bool multiplayerTrailer = false;
    Ref<Component> playerView;  ///< The owner's network view. The copy goes when that does.
    bool mpConnected = false;
    Ref<Node> mpCarOnMe;

    Rigidbody& rb() const { return node.Require<Rigidbody>(); }

    /// Lines it up behind the player's vehicle and hitches it. Does nothing without a vehicle that has the right mount.
    void Attach();
    void Detach();
    void VehicleLoadedOnMe(Node& vehicle);
    /// The copy of another player's vehicle that rides on it, or null.
    void SetRider(Node* vehicle);

    /// Makes it another player's, which the network poses.
    void MakeMultiplayer(Component& view);
    void SetMpConnected(bool hitched);

    /// Whether the player is offered to hitch it, and to swap vehicles with the one it carries.
    bool CanAttach() const;
    bool CanSwap() const;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// Where it hitches to the player's vehicle; null if there is no such place.
    Node* Mount() const;
    void AlignByVehicle(const Node& mount, const Node& vehicle);
    void ConnectToCar(const Node& mount, Rigidbody& vehicle);
    void SetConnected(bool hitched);
    bool Available() const;
    void DrawStraps() const;
    void UpdateWheels() const;

    Ref<Joint> joint;
    std::vector<Ref<CustomVP::WheelComponent>> loadedVehicleWheelColliders;
};
