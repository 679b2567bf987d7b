/*
 * Looks up, paints and positions the exchangeable parts, skipping empty references in the lists.
 */
#include "game/garage/part_groups.h"

#include "engine/render/mesh_renderer.h"

Node* PartGroup::Installed() const {
    return InstalledPart >= 0 && InstalledPart < std::ssize(Parts) ? Parts[InstalledPart].Get() : nullptr;
}

void PartGroup::PaintPart() const {
    if (!Paintable || IsUnset(color)) return;
    for (Node* part : Parts) {
        if (!part || !part->ActiveSelf()) continue;
        for (MeshRenderer* renderer : part->GetAllInChildren<MeshRenderer>())
            renderer->OwnMaterial().Set("_BaseColor", color);
    }
}

void DynamicPositionPart::UpdatePosition() const {
    // The loop does not stop at a match: with places 0 and 2 shown, the part ends at 2. With none
    // shown, it stays put.
    for (const Node* place : Positions) {
        if (place && place->ActiveInHierarchy()) part->SetPosition(place->Position());
    }
}
