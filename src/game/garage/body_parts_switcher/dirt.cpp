/*
 * Writes dirtiness to the renderers as a colour, and fades it while the vehicle is washed. Alpha
 * runs backwards: `_DirtColor` has alpha 1 on a clean vehicle and 0.25 at a dirtiness of 0.75.
 */
#include "engine/scene/time.h"
#include "game/foundation/game_state.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/vehicle_parts.h"
#include "platform/rooms/rooms.h"

namespace {

constexpr float kCleanEnough = 0.1f;

}  // namespace

void BodyPartsSwitcher::UpdateDirtiness() {
    MeshesMerged ? UpdateMudValuesMerged() : UpdateMudValuesUnmerged();
}

void BodyPartsSwitcher::UpdateMudValuesMerged() {
    // New wheels take the place of renderers that were in the list.
    if (std::ranges::any_of(AllRenderers, std::logical_not())) AllRenderers = GetAllRenderers(false);
    const Color mud = Lerp(VehicleParts::DryMudColor, VehicleParts::WetMudColor, MudWetness);
    for (MeshRenderer* renderer : AllRenderers) renderer->overrides.Set("_DirtColor", mud.WithAlpha(1 - Dirtiness));
}

// Uses the dry colour whatever `MudWetness` is.
void BodyPartsSwitcher::UpdateMudValuesUnmerged() {
    for (MeshRenderer* renderer : GetAllRenderers(false))
        renderer->overrides.Set("_DirtColor", VehicleParts::DryMudColor.WithAlpha(1 - Dirtiness));
}

void BodyPartsSwitcher::OnFrame() {
    if (!Washing) return;
    // `Washing` stays set, so the wash goes on once the meshes are merged or the room is left.
    if (!MeshesMerged && GameState::GameMode == GameMode::Multiplayer && Rooms::InRoom()) return;
    Dirtiness = Lerp(Dirtiness, 0, Time::Delta() * WashingSpeed);
    // Each step takes a share of what is left and would only creep towards 0, so the wash is cut
    // off here. At a speed of 1, a fall from 1 to 0.1 takes about 2.3 seconds.
    if (Dirtiness < kCleanEnough) {
        Dirtiness = 0;
        Washing = false;
    }
    UpdateDirtiness();
}
