// What stands on a map: where it is kept in the scene, and how it is set on the ground.
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "game/editor/placement_settings.h"
#include "game/editor/tools/actions.h"

namespace {

// Gives the first root of that name, or null. Unlike RootNamed it leaves the scene as it was.
Node* FindRoot(std::string_view name) {
    const auto found = std::ranges::find(Node::Roots(), name, &Node::name);
    return found == Node::Roots().end() ? nullptr : *found;
}

// Creates the root when it is missing, so the parent getters below always have a node to return,
// but even a mere read through them can add an empty root to the scene.
Node& RootNamed(const char* name) {
    Node* root = FindRoot(name);
    return root ? *root : Node::Create(name);
}

void SetChildrenOnGround(const Node& parent, const Terrain& terrain) {
    for (Node* object : parent.Children()) {
        auto* settings = object->Get<PlacementSettings>();
        // An object with PlacementSettings decides its own pose. Any other is only moved to the
        // ground at its position and keeps its rotation.
        settings ? settings->Align(terrain) : object->SetPosition(terrain.OnGround(object->Position()));
    }
}

}  // namespace

MapGround MapGround::OfScene() {
    // waterPlane is null on a map without such a root, so test it, or the map's water settings,
    // before using it.
    return {.terrain = Terrain::Active(), .waterPlane = FindRoot("WaterPlane")};
}

namespace LevelEditorTools {

std::shared_ptr<const LevelEditorResources> editorResources() {
    // Keep the returned pointer in a local while using references into the resources, as
    // ApplyMudStamps does for its brushes.
    return Assets::Require<LevelEditorResources>("LevelEditorResources");
}

std::string RandomName() {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string name(10, ' ');
    // Ten independent picks from 52 letters. Nothing checks the name against those already in use.
    for (char& letter : name) letter = Random::Shared().Pick(kLetters);
    return name;
}

Node& PropsParent() {
    return RootNamed("PropsParent");
}

Node& ExtraObjectsParent() {
    return RootNamed("ExtraObjects");
}

Node& RoutesParent() {
    return RootNamed("Routes");
}

Node& CliffsParent() {
    return RootNamed("CliffsParent");
}

Node& MudStampsParent() {
    return RootNamed("MudStamps");
}

// Returns a copy of the list, so a caller can destroy children while looping over it, as
// RemoveIgnoredExtraObjects does.
std::vector<Ref<Node>> GetAllChildren(const Node& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

std::vector<Ref<Node>> GetSpawnPoints() {
    std::vector<Ref<Node>> props = GetAllChildren(PropsParent());
    // The text may stand anywhere in the name, so numbered or prefixed spawn points are kept too.
    std::erase_if(props, [](const Node* prop) { return !text::Contains(prop->name, "SpawnPoint"); });
    return props;
}

void CorrectExtraObjectsTransforms(const Terrain& terrain) {
    SetChildrenOnGround(ExtraObjectsParent(), terrain);
}

void CorrectCliffsPositions(const Terrain& terrain) {
    SetChildrenOnGround(CliffsParent(), terrain);
}

void RemoveIgnoredExtraObjects(const std::vector<int>& ignoredExtraObjectsList,
                               const std::function<void(Node&)>& going) {
    for (Node* object : GetAllChildren(ExtraObjectsParent())) {
        // Every child of this parent is expected to carry an ExtraObject. An ID listed twice does
        // no harm, since any count above 0 is a match.
        if (!std::ranges::count(ignoredExtraObjectsList, object->Require<ExtraObject>().ID)) continue;
        // Called before the node is destroyed, so the callback can still read it. The callback
        // must not be empty, as calling an empty std::function throws.
        going(*object);
        object->DestroyNow();
    }
}

void AlignByNormal(const Terrain& terrain, Node& obj, const Node* frontSupport, const Node* rearSupport) {
    if (!frontSupport || !rearSupport) {
        // With either support missing, the ground normal at the node's own position becomes its up
        // direction. The cross product with the node's right axis gives a forward that lies along
        // the ground and keeps the heading.
        const Vec3 normal = terrain.SampleNormal(obj.Position());
        return obj.SetRotation(LookRotation(Cross(obj.Right(), normal), normal));
    }
    // Only the ground heights under the two supports count, not the bumps between them. If the
    // front point lies 4 m ahead and 1 m higher, the node is pitched up by about 14 degrees.
    const Vec3 along =
        Normalized(terrain.OnGround(frontSupport->Position()) - terrain.OnGround(rearSupport->Position()));
    // The cross product is at right angles to both the support line and the right axis, so the
    // projection tilts forward onto the slope without turning it aside.
    obj.SetRotation(LookRotation(ProjectOnPlane(obj.Forward(), Cross(along, obj.Right()))));
}

void ApplyMudStamps(const std::vector<MudStamp>& mudStamps, Terrain& terrain) {
    const auto resources = editorResources();
    // Stamps are painted in list order, and each one scales down what lies beneath it, so
    // reordering overlapping stamps changes the ground. A texture ID out of range throws after the
    // earlier stamps have already been painted.
    for (const MudStamp& stamp : mudStamps) {
        const StampBrush brush(*resources->mudStampTextures.at(stamp.stampTextureID), XZ(stamp.stampPosition),
                               stamp.stampRotation, stamp.stampSize);
        ApplyPaint(terrain, brush, resources->mudTextureID);
    }
}

Node& CreateMudIndicator(const MudStamp& stamp, const Terrain& terrain) {
    Node& indicator = Instantiate(editorResources()->mudIndicatorTemplate, &MudStampsParent());
    // New and edited indicators are posed by the same code, so they can't drift apart.
    UpdateMudIndicator(indicator, stamp, terrain);
    return indicator;
}

void UpdateMudIndicator(Node& indicator, const MudStamp& stamp, const Terrain& terrain) {
    constexpr float kTemplateSize = 5;  // Half the side of an unscaled marker.
    indicator.SetWorldPose({terrain.OnGround(stamp.stampPosition), Euler(0, stamp.stampRotation, 0)});
    // stampSize is half a side, like the template's 5: a stamp of size 10 gives scale 2 and a
    // marker 20 across. The scale is local, so this holds while the parent is unscaled.
    indicator.SetLocalScale(Vec3(stamp.stampSize / kTemplateSize));
    auto& projector = indicator.Require<Projector>();
    // The projector has a size of its own besides the node's scale, so both are set from stampSize
    // and must stay in step.
    projector.orthographicSize = stamp.stampSize;
    projector.material->Set("_ShadowTex", editorResources()->mudStampTextures.at(stamp.stampTextureID));
}

void ToggleMudIndicators(bool enable) {
    for (Node* indicator : MudStampsParent().Children()) indicator->SetActive(enable);
}

}  // namespace LevelEditorTools
