/*
 * Gathers both kinds of wheel into one list; turning a road wheel into its CastWheel base needs
 * the full type, which the header only declares.
 */
#include "game/vehicle/wheel/wheel_view.h"

#include "game/vehicle/wheel/tank_wheel_collider.h"

WheelView::WheelView(TankWheelCollider& roadWheel) : roadWheel_(&roadWheel) {}

std::vector<WheelView> WheelView::AllUnder(Node& vehicle) {
    std::vector<WheelView> all;
    for (const auto& wheel : vehicle.GetAllInChildren<CustomVP::WheelComponent>()) all.emplace_back(*wheel);
    for (const auto& wheel : vehicle.GetAllInChildren<TankWheelCollider>()) all.emplace_back(*wheel);
    return all;
}
