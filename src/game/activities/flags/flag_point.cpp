/*
 * Turns a drive into the trigger into a capture for the vehicle's team. The flag recolours here at
 * once and the room is told, while holder waits for the manager to hear the room's answer.
 */
#include "game/activities/flags/flag_point.h"

#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/multiplayer/transform_view.h"

Color TeamColor(Team team) {
    switch (team) {
        case Team::Red: return {1, 0, 0, 1};
        case Team::Blue: return {0, 0, 1, 1};
        default: return {0, 1, 0, 1};
    }
}

void FlagPoint::OnCreate() {
    mapPin->node.SetActive(true);
    SwitchColor(TeamColor(holder));
}

void FlagPoint::SwitchColor(Color color) {
    // Keeps the colour as well as showing it, because OnTriggerEnter compares against it.
    color_ = mapPin->color = color;
    for (Drawable* part : CurrentRay->GetAll<Drawable>()) part->overrides.Set("_Color", color);
}

void FlagPoint::OnTriggerEnter(Collider& other) {
    const VantorTransformView* view = VantorTransformView::Mine();
    // Other players' vehicles are ignored, so a capture is sent by the machine whose player made
    // it.
    if (!view || !other.node.IsUnder(view->node)) return;
    const TeamSide side = view->node.Require<VehicleDataManager>().Team;
    const Color color = TeamColor(side == TeamSide::blue ? Team::Blue : Team::Red);
    // Each of a vehicle's colliders reports, and the room keeps every capture.
    if (color == color_) return;
    // Recoloured before sending, so the vehicle's next collider finds the colour already matching
    // and sends nothing.
    SwitchColor(color);
    if (side == TeamSide::blue) view->SendFlagCapturedBlue(FlagPointID);
    if (side == TeamSide::red) view->SendFlagCapturedRed(FlagPointID);
}
