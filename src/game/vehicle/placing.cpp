/*
 * Casts a ray from above the vehicle, takes the first hit that is not the vehicle itself and that
 * a filter accepts, and moves the vehicle there by the average height of its hanging wheels. The
 * two public functions differ in the axis, the filter and the wheels they count.
 */
#include "game/vehicle/placing.h"

#include "game/garage/vehicle_data_manager.h"
#include "game/vehicle/trailer_controller.h"
#include "game/vehicle/vehicle_type.h"
#include "game/vehicle/wheel/wheel_view.h"

namespace {

constexpr float kLookFrom = 2;  // Metres above the vehicle.
constexpr float kCustomMapLookFrom = 10;
constexpr float kLookRange = 50;

/// How far above the ground the vehicle's origin is when its wheels hang at full travel.
float StandingHeight(const Node& vehicle, const std::vector<WheelView>& wheels) {
    float sum = 0;
    for (const WheelView& wheel : wheels) {
        // Scaling turns the mount's local height into world units. A radius of 0.4, a travel of
        // 0.3 and a mount 0.5 above the origin give 0.2.
        const float mount = vehicle.InverseTransformPoint(wheel.Mount().Position()).y * vehicle.LocalScale().y;
        sum += wheel.Radius() + wheel.Travel() - mount;
    }
    // Needs at least one wheel, which SetDown makes sure of.
    return sum / float(wheels.size());
}

void SetDown(Node& vehicle, const std::vector<WheelView>& wheels, Vec3 up, float lookFrom, bool (*carries)(Node&)) {
    if (wheels.empty()) return;
    for (const RaycastHit& hit : Physics::RaycastAll({vehicle.Position() + up * lookFrom, -up}, kLookRange)) {
        Node& below = hit.collider->node;
        if (!below.IsUnder(vehicle) && carries(below))
            return vehicle.SetPosition(hit.point + up * StandingHeight(vehicle, wheels));
    }
}

bool IsGround(Node& below) {
    const auto* data = below.Root().Get<VehicleDataManager>();
    // Scenery has no vehicle data and counts as ground. Other vehicles are passed through, except
    // trailers.
    return !data || data->vehicleType == CustomVP::VehicleType::Trailer;
}

bool IsTrailer(Node& below) {
    return below.GetInParents<TrailerController>() != nullptr;
}

}  // namespace

void Utility::AlignVehicleByGround(Node& vehicle, bool customMap) {
    SetDown(vehicle, WheelView::AllUnder(vehicle), kUp, customMap ? kCustomMapLookFrom : kLookFrom, IsGround);
}

void Utility::AlignHeightOnTrailer(Node& vehicle) {
    std::vector<WheelView> wheels = WheelView::AllUnder(vehicle);
    // Other wheels would skew the average height, but a vehicle without road wheels keeps its
    // whole list.
    if (std::ranges::any_of(wheels, &WheelView::IsRoadWheel))
        std::erase_if(wheels, [](const WheelView& wheel) { return !wheel.IsRoadWheel(); });
    SetDown(vehicle, wheels, vehicle.Up(), kLookFrom, IsTrailer);
}
