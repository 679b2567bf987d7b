// The list of props. Its order, the props' joints and debris areas, and how objects are strewn are file format.
#include "content/maps/props.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/snapshot.h"
#include "game/editor/placement_settings.h"

namespace map_props {
namespace {

using Build = std::function<void(Prop&)>;

// Exact keeps hollows open, such as the gap under the arch and the dips of the whoops, which a
// hull would fill in.
enum class Solid { Hull, Exact };

/// A model and how it stands in a prop.
struct Model {
    std::string name;  ///< Of a mesh among the assets.
    Solid solid = Solid::Hull;
    float scale = 1;
    Mesh (*make)() = nullptr;   ///< For one that is not registered.
    Mesh (*stops)() = nullptr;  ///< What stops a vehicle, where that is less than what is seen.

    // The prefix alone decides both the look and the physics material, so a mesh made in code,
    // such as "Rocks/Bed", counts as stone through its name.
    bool IsStone() const { return name.starts_with("Rocks/"); }
    // A made mesh is cached under its name, so two models with one name but different makers would
    // end up sharing a mesh.
    MeshPtr Load() const { return make ? Assets::Cached<Mesh>(name, make) : Assets::Require<Mesh>(name); }
    MeshPtr LoadSolid() const { return stops ? Assets::Cached<Mesh>(name + "/Solid", stops) : Load(); }
};

// The scale sits on the child, which leaves the root's own free. What is added under the returned
// node, such as the highlight, takes the model's scale with it.
Node& AddModel(Node& root, const Model& model) {
    Node& body = root.AddChild("Model");
    body.SetLocalScale(Vec3(model.scale));
    AddMesh(body, model.Load(), model.IsStone() ? StoneMaterial() : nullptr);
    body.Add<MeshCollider>().Set(model.LoadSolid(), model.solid == Solid::Hull).material =
        Assets::Require<PhysicsMaterial>(model.IsStone() ? "Physics/Rock" : "Physics/Hard");
    return body;
}

// The closure holds the model by copy, because it outlives the temporary that AddProps passes in.
Build Rigid(Model model, float maxScale = 3) {
    return [=](Prop& prop) {
        constexpr float kRingRadius = 3;  // Metres, of the editor's ring about an unscaled prop.
        prop.highlightedObject = AddModel(prop.node, model).AddChild("Highlight");
        AddMesh(*prop.highlightedObject, model.Load(), HighlightMaterial());
        const Bounds& box = model.Load()->LocalBounds();
        // The bounds are those of the bare mesh, so the model's scale has to come in here. Extents
        // of 3 by 4 metres at a scale of 1.2 give 5 * 1.2 / 3 = 2.
        prop.circleDrawerSizeMultiplier = std::max(Length(XZ(box.Extents())) * model.scale / kRingRadius, 0.6f);
        prop.minScale = 0.5f;
        prop.maxScale = maxScale;
        prop.minLift = -2;
    };
}

/// Stands tilted to the slope, a little way into it.
void Lean(Node& root, float depth) {
    auto& settings = root.Add<PlacementSettings>();
    settings.randomY = settings.alignByNormal = true;
    settings.verticalOffset = -depth;
}

/// Stands upright, and sinks until a foot of that radius is under the ground.
void Sink(Node& root, float radius, float showing) {
    auto& settings = root.Add<PlacementSettings>();
    settings.randomY = settings.HideLowerPartUnderTerrain = true;
    settings.verticalOffset = showing;
    constexpr float kJustBelow = -0.01f;
    // Each way is used together with its opposite, which makes eight points around the foot. The
    // diagonals are 0.99 long, near enough to 1.
    for (const Vec2& way : {Vec2(1, 0), {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}}) {
        settings.vertices.push_back(AtHeight(way * radius, kJustBelow));
        settings.vertices.push_back(AtHeight(-way * radius, kJustBelow));
    }
}

Build Leaning(Model model, float depth = 0.05f) {
    return [=](Prop& prop) {
        Rigid(model)(prop);
        Lean(prop.node, depth);
    };
}

// The radius is measured at the prop's root, outside the model's own scale, so it must be that of
// the scaled model: 1.3 for a boulder drawn at 1.6.
Build Sinking(Model model, float radius) {
    return [=](Prop& prop) {
        Rigid(model)(prop);
        Sink(prop.node, radius, 0);
    };
}

void RockGarden(Prop& prop) {
    Rigid({"Rocks/Bed", Solid::Exact, 1, RockBed})(prop);
    Node& root = prop.node;
    // Three corners fix the rectangle: 6.4 metres wide and 14 long, at 0.3 above the root.
    prop.debrisRects = {{root.AddChild("FL", {-3.2f, 0.3f, 7}), root.AddChild("FR", {3.2f, 0.3f, 7}),
                         root.AddChild("RL", {-3.2f, 0.3f, -7})}};
    prop.debrisParent = root.AddChild("Debris");
    prop.maxDebrisCount = 40;
    prop.minDebrisScale = 0.25f;
    prop.maxDebrisScale = 0.6f;
    for (const char* stone : {"Rocks/Granite/Boulder", "Rocks/Granite/Block"})
        prop.debrisTemplates.push_back(MakeTemplate("Stone", [stone](Node& piece) { AddModel(piece, {stone}); }));
}

template <class Kind = Prop, class Fill>
TemplatePtr Enter(LevelEditorResources& resources, const std::string& name, PropType type, Fill fill) {
    // Taken before the entry is pushed, so the ID equals the entry's index. An entry put in
    // between others would shift the ID of each one after it.
    const auto id = static_cast<int>(resources.propsDictionary.size());
    const TemplatePtr source = MakeTemplate(name, [=](Node& root) {
        auto& prop = root.Add<Kind>();
        prop.propID = id;
        prop.propType = type;
        prop.propName = name;
        prop.physicMaterial = Assets::Require<PhysicsMaterial>("Physics/Hard");
        // The common fields are set first, so that a fill can read them, as Crossing does with the
        // physics material, or replace them, as DirtTrack does.
        fill(prop);
        // These have to follow the fill, since it is the fill that sets the highlight and the
        // extras to be switched off.
        prop.Highlight(false);
        prop.ToggleExtra0(false);
        prop.ToggleExtra1(false);
    });
    resources.propsDictionary.push_back({source, type, name, Snapshot::OfTemplate(source, {.pitch = 28})});
    return source;
}

// Not a prop: it gets no ID and no entry in the dictionary, only a model and the settings that
// place it.
TemplatePtr Cliff(Model model, float radius) {
    return MakeTemplate("Cliff", [=](Node& root) {
        AddModel(root, model);
        Sink(root, radius, 0.5f);
    });
}

}  // namespace

MaterialPtr StoneMaterial() {
    return Assets::Cached<Material>("Maps/Stone", [] { return Material::Lit(kWhite); });
}

MaterialPtr HighlightMaterial() {
    return Assets::Cached<Material>("Maps/Highlight", [] {
        MaterialPtr material = Material::Unlit(Color::Hex(0xffb020, 0.35f));
        // The highlight repeats the very mesh it lies on, so both surfaces are at the same depth.
        material->decal = true;
        material->doubleSided = false;
        return material;
    });
}

void AddProps(LevelEditorResources& resources) {
    using enum PropType;
    const auto add = [&](const char* name, PropType type, const Build& build) {
        return Enter(resources, name, type, build);
    };
    Enter<SystemProp>(resources, "SpawnPoint", General, SpawnPoint);
    // Only the list's entry gets the spaced name; the prop's own stays "SpawnPoint". This must
    // come right after Enter, while the entry is still the last one.
    resources.propsDictionary.back().propName = "Spawn point";
    // The enumerator hides the function of the same name in this scope, so the function is named
    // in full. The same goes for Bridge.
    add("Road", Road, map_props::Road);
    add("Short road", Road, ShortRoad);
    add("Bend", Road, RoadBend);
    add("Crossing", Road, Crossing);
    add("Dirt track", Road, DirtTrack);
    add("Bridge", Bridge, map_props::Bridge);
    add("Bridge ramp", Bridge, BridgeRamp);
    add("Rock garden", Crawl, RockGarden);
    add("Log steps", Crawl, Rigid({"Maps/LogSteps", Solid::Exact, 1, LogSteps}));
    // The templates kept in variables serve twice: as props here, and among the extra objects
    // below.
    const auto boulder = add("Boulder", Crawl, Sinking({"Rocks/Granite/Boulder", Solid::Hull, 1.6f}, 1.3f));
    const auto block = add("Block", Crawl, Sinking({"Rocks/Granite/Block", Solid::Hull, 1.3f}, 1));
    const auto slab = add("Slab", Crawl, Leaning({"Rocks/Granite/Slab", Solid::Hull, 1.4f}));
    const auto log = add("Log", Crawl, Leaning({"Trail/Log", Solid::Hull, 1.2f}));
    add("Kicker", Stunt, Rigid({"Trail/Ramp"}));
    add("Big ramp", Stunt, Rigid({"Maps/BigRamp", Solid::Exact, 1, BigRamp}));
    // The stakes along their tops are markers that give way.
    add("Table top", Stunt, Rigid({"Maps/TableTop", Solid::Exact, 1, TableTop, TableTopBank}));
    add("Whoops", Stunt, Rigid({"Maps/Whoops", Solid::Exact, 1, Whoops, WhoopsBank}));
    add("Cabin", Building, Rigid({"Landmarks/Cabin"}, 2));
    add("Lookout", Building, Rigid({"Landmarks/Lookout"}, 2));
    add("Water tower", Building, Rigid({"Landmarks/WaterTower"}, 2));
    const auto logPile = add("Log pile", General, Leaning({"Trail/LogPile"}));
    const auto tyres = add("Tyre stack", General, Leaning({"Trail/TyreStack", Solid::Hull, 1.3f}));
    const auto wreck = add("Wreck", General, Leaning({"Landmarks/Wreck"}));
    const auto crag = add("Crag", General, Sinking({"Rocks/Granite/Crag", Solid::Exact}, 2.8f));
    const auto spire = add("Spire", General, Sinking({"Rocks/Granite/Spire", Solid::Exact}, 2));
    add("Arch", General, Rigid({"Rocks/Granite/Arch", Solid::Exact}));
    add("Fence", General, Rigid({"Trail/Fence"}));

    // A template named twice holds two of its kind's three places, as the log does against the log
    // pile.
    resources.extraObjectsDictionary = {{"Boulders", {boulder, block, slab}, 5, 260},
                                        {"Logs", {log, log, logPile}, 8, 120},
                                        {"Crags", {crag, crag, spire}, 16, 60},
                                        {"Junk", {tyres, tyres, wreck}, 14, 60}};
    // The same rocks as among the props, only larger. The radius grows with the scale: the block
    // goes from 1.3 and 1 to 5.5 and 4.
    resources.cliffTemplates = {Cliff({"Rocks/Granite/Crag", Solid::Exact, 2.2f}, 5),
                                Cliff({"Rocks/Granite/Block", Solid::Hull, 5.5f}, 4),
                                Cliff({"Rocks/Granite/Boulder", Solid::Hull, 6}, 4.5f)};
    resources.baseCliffsCount = 40;
    resources.minHillAngle = 32;
}

}  // namespace map_props
