// Making a prop solid, to be driven on.
#include "engine/physics/physics.h"
#include "engine/render/skinned_mesh.h"
#include "game/editor/prop.h"

namespace {

void DestroyIfAny(Node* node) {
    if (node) node->DestroyNow();
}

}  // namespace

std::vector<Ref<SkinnedMesh>> Prop::BendingMeshes() {
    std::vector<Ref<SkinnedMesh>> skins = node.GetAllInChildren<SkinnedMesh>();
    std::erase_if(skins, [this](const SkinnedMesh* skin) { return &skin->node == highlightedObject; });
    return skins;
}

// Freezes the skin in its present bend as a plain mesh that is both drawn and driven on. The
// result hangs on the prop and not on the skin, so it doesn't go when the skin's node does.
Node& Prop::Solidify(SkinnedMesh& skin) {
    const auto mesh = std::make_shared<Mesh>(skin.Baked());
    Node& solid = skin.node.AddChild("PreBakedMesh:" + skin.node.name);
    solid.SetParent(&node);
    AddMesh(solid, mesh, skin.material).castShadows = skin.castShadows;
    solid.Add<MeshCollider>().Set(mesh).material = physicMaterial;
    skin.SetEnabled(false);
    return solid;
}

std::vector<Ref<Node>> Prop::DropDebris() {
    constexpr float kRaise = 1;
    constexpr float kDeepestDrop = 1000;
    std::vector<Ref<Node>> adrift;
    if (!debrisParent) return adrift;
    // Hidden meanwhile, or each would land on itself or a neighbour, and climb with every test drive.
    debrisParent->SetActive(false);
    for (Node* piece : debrisParent->Children()) {
        // Lifted first, so that a piece level with the ground or a little way into it is above it
        // when the ray starts.
        piece->Move(kUp * kRaise);
        const auto hit = Physics::Raycast({piece->Position(), kDown}, kDeepestDrop);
        hit ? piece->SetPosition(hit->point) : adrift.push_back(piece);
    }
    debrisParent->SetActive(true);
    return adrift;
}

void Prop::PreBakeProp() {
    CancelPreBake();
    for (SkinnedMesh* skin : BendingMeshes()) preBakedMeshes.emplace_back(Solidify(*skin));
    // Off before the debris drops, or pieces could land on the picking shape instead of the solid
    // meshes made above.
    if (placementCollider) placementCollider->SetEnabled(false);
    DropDebris();
}

void Prop::CancelPreBake() {
    for (Node* solid : std::exchange(preBakedMeshes, {})) DestroyIfAny(solid);
    for (SkinnedMesh* skin : BendingMeshes()) skin->SetEnabled(true);
    if (placementCollider) placementCollider->SetEnabled(true);
}

void Prop::BakeProp() {
    // Takes away the meshes of a test drive; the ones made next aren't listed in preBakedMeshes
    // and so stay.
    CancelPreBake();
    for (SkinnedMesh* skin : BendingMeshes()) Solidify(*skin);
    // Hidden skins go with their whole node, visible ones lose just the component. Destroying a
    // node can take other skins in the list along, hence the test of each reference.
    for (const Ref<SkinnedMesh>& skin : node.GetAllInChildren<SkinnedMesh>(Hidden::Include)) {
        if (skin) skin->node.ActiveSelf() ? skin->DestroyNow() : skin->node.DestroyNow();
    }
    // The joints' corners may go only now that their bend is held in the solid meshes.
    for (const SnapPoint& point : snapPoints) {
        for (const Ref<Node>& part : {point.leftAffector, point.rightAffector, point.transform}) DestroyIfAny(part);
    }
    for (const Ref<Node>& part : {frontSupport, rearSupport, highlightedObject}) DestroyIfAny(part);
    if (placementCollider) placementCollider->DestroyNow();
    for (Node* piece : DropDebris()) piece->DestroyNow();
    DestroyNow();
}
