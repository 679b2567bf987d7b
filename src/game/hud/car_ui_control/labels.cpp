// Keeping the other players' name labels.
#include "engine/scene/template.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/name_labels.h"
#include "platform/rooms/network_view.h"

namespace {

std::string OwnerName(const NetworkView& view) {
    return view.Owner().properties.Get<std::string>("DisplayName").value_or("-------");
}

/// A label that is gone leaves the list and ends the pass; those after it are placed on the next one.
template <class Label>
void Place(std::vector<Ref<Label>>& labels, bool shown) {
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        if (!*label) {
            labels.erase(label);
            return;
        }
        (*label)->Place(shown);
    }
}

}  // namespace

PlayerInfoUI& CarUIControl::CreatePlayerInfoBox(NetworkView& v) {
    auto& label = Instantiate("UI/PlayerInfoPanel", labelLayer).Require<PlayerInfoUI>();
    label.Populate(OwnerName(v), v);
    playerInfoBoxes.emplace_back(label);
    PlaceLabels();
    return label;
}

DroneInfoUI& CarUIControl::CreateDroneInfoBox(DroneController& dc, const NetworkView& v) {
    auto& label = Instantiate("UI/DroneInfoPanel", labelLayer).Require<DroneInfoUI>();
    label.Populate(OwnerName(v), dc);
    droneInfoBoxes.emplace_back(label);
    PlaceLabels();
    return label;
}

void CarUIControl::PlaceLabels() {
    Place(playerInfoBoxes, ShowMultiplayerLabels);
    Place(droneInfoBoxes, ShowMultiplayerLabels);
}
