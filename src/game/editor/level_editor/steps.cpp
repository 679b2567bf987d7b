// The editor's start, its steps, and the generation of the ground.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "game/editor/level_builder.h"
#include "game/editor/level_editor.h"
#include "game/editor/level_editor_ui.h"

using namespace LevelEditorTools;

namespace {

constexpr float kFirstStampSize = 35;

MapSettings RandomSettings(int kindsOfObject) {
    Random& random = Random::Shared();
    // What is not drawn below keeps the default of `MapSettings`.
    MapSettings map;
    map.terrainSize = float(random.Int(int(MapSettings::kMinSize), int(MapSettings::kMaxSize)));
    map.seed = random.Int(0, MapSettings::kSeeds);
    map.bumpsStrength = random.Float(0.3f, 1);
    map.flatCenter = random.Chance(0.5f);
    map.treesDensity = random.Value();
    map.treesByEdgesOnly = true;
    map.mainTextureID = random.Int(0, LevelEditorResources::kBaseLayers);
    map.waterEnabled = random.Chance(0.2f);
    map.waterHeight = random.Float(0.45f, 0.52f);
    map.frozenWater = random.Chance(0.3f);
    for (ExtraObjectReference& slot : map.usedExtraObjects)
        slot = {random.Int(-1, kindsOfObject), random.Value(), random.Chance(0.5f)};
    return map;
}

}  // namespace

// The first editor to be created stays `Instance`. The builder sits on the same node and reports
// through its events: either a new map is wanted, or a stored one has been built and is taken
// over.
void LevelEditor::OnCreate() {
    if (!Instance) Instance = this;
    editorResources = LevelEditorTools::editorResources();
    ground = MapGround::OfScene();
    ui = node.Require<LevelEditorUI>();
    auto& builder = node.Require<LevelBuilder>();
    builder.processingStarted.Add(*this, [this](const std::string& text) { OnProcessingTerrainStarted(text); });
    builder.newMapWanted.Add(*this, [this] { StartNewMap(); });
    builder.removingIgnoredObject.Add(*this, LeaveStandIn);
    builder.built.Add(*this, [this, &builder] { TakeOver(builder); });
}

void LevelEditor::OnStart() {
    InitializeLineRenderer();
    InitializeCamera();
    ChangeLevelCreationStep(LevelCreationStep::None);
    ChangeModType(TerrainModifyingType::Stamp);
}

// Only the seed is drawn anew; the other pending settings stay. The generation waits for a frame
// before it works, so the step has already changed when the ground is remade.
void LevelEditor::StartNewMap() {
    pendingSettings.seed = Random::Shared().Int(0, MapSettings::kSeeds);
    ui->InitializeUI();
    GenerateTerrain(true);
    ChangeLevelCreationStep(LevelCreationStep::Generation);
}

// Everything in hand is let go before the new step is announced. An unfinished stamp or path is
// removed while the old step is still set, and resetting `beforePreview_` ends a preview.
// `OnCreationStepChanged` comes last, so that it finds the new step with nothing selected.
void LevelEditor::ChangeLevelCreationStep(LevelCreationStep newStep) {
    if (levelCreationStep == LevelCreationStep::Modifying) {
        RemoveStamp();
        RemovePath();
    }
    stampSize = kFirstStampSize;
    UpdateStampProjector();
    beforePreview_.reset();
    // Before `SelectRoute`, whose loop goes through every route left in the list.
    CheckRoutesLenghts();
    levelCreationStep = newStep;
    SelectRoute(-1);
    SelectMudStamp(-1);
    ApplyProp();
    OnCreationStepChanged();
}

// The order is the precedence: if a stamp is placed and a prop is held as well, the answer is the
// stamp.
InHand LevelEditor::Holding() const {
    if (stampState == StampState::Placed) return InHand::Stamp;
    if (pathState == PathState::Drawing) return InHand::Stroke;
    if (pathState == PathState::FinishedDrawing) return InHand::Path;
    if (PlacedProp) return InHand::Prop;
    if (routeCreationStep == RouteCreationStep::ModifyingCheckpoint) return InHand::Checkpoint;
    return mudStampState == MudStampState::Selected ? InHand::MudStamp : InHand::Nothing;
}

// Clamps x and z and keeps the height. On a map with its corner at 0, 0 and sides of 200, the
// point (-5, 12, 250) becomes (0, 12, 200).
Vec3 LevelEditor::WithinMap(Vec3 point) const {
    const Vec2 corner = XZ(terrain().node.Position());
    return AtHeight(glm::clamp(XZ(point), corner, corner + XZ(terrain().data->Size())), point.y);
}

// `count` is the number before adding: with a limit of 5, a count of 4 passes and 5 is refused
// with a message. `std::cmp_less` compares the unsigned count with the signed limit without
// converting either.
bool LevelEditor::HasRoom(size_t count, int most, const char* things) const {
    if (std::cmp_less(count, most)) return true;
    ui->ShowMessage("No more room", fmt::format("There can be at most {} {}.", most, things));
    return false;
}

// The work blocks its frame, so a frame is let through first for the message to be drawn. Text and
// work are taken by value, because the routine outlives the caller's arguments once it has been
// suspended.
Routine LevelEditor::Process(std::string text, std::function<void()> work) {
    OnProcessingTerrainStarted(text);
    co_await NextFrame();
    work();
    co_await NextFrame();
    OnProcessingTerrainFinished();
}

// Ignored IDs count too: they refer to the numbering of the present ground, which a new generation
// does afresh.
bool LevelEditor::HasContent() const {
    return !stamps.empty() || !paths.empty() || !routes.empty() || !ignoredExtraObjectIDs.empty() ||
           PropsParent().ChildCount() > 0;
}

// With content on the map and no leave to skip the question, this only raises the warning.
// `RemoveAllModsAndProceedGeneratingTerrain` then comes back here with nothing left to ask about.
void LevelEditor::GenerateTerrain(bool dontShowNotification) {
    if (!dontShowNotification && HasContent()) return OnModsResetWarning();
    Start(GeneratingTerrainCor());
}

Routine LevelEditor::GeneratingTerrainCor() {
    const std::function work = [this] { Regenerate(); };
    co_await Process("Generating terrain...", work);
    OnTerrainGenerated();
}

void LevelEditor::Regenerate() {
    const Stopwatch watch;
    const Vec3 corner = terrain().node.Position();
    // The camera's target is kept as a share of the map's width, so that it stays over the same
    // part when the size changes. With the corner at 0, a target at 50 on a map of 200 gives 0.25,
    // which is 100 on a map of 400. It must be taken before `Generate`.
    const Vec3 share = (cameraTarget_TargetPos - corner) / terrain().data->Size().x;
    // These are the settings that `Record` later writes, so the ground is generated from the same
    // values that are stored.
    ground.settings = pendingSettings.AsStored();
    Generate(ground);
    // Stamps are numbered between generation and paths. None has strewn anything on the fresh
    // ground, so the paths' numbers would start right here.
    ground.firstPathObjectID = ground.lastPlacedExtraObjectID;
    cameraTarget_TargetPos = corner + share * terrain().data->Size().x;
    SelectMudStamp(selectedMudStampID);
    Log::Info("Terrain generated for {:.2f}", watch.Seconds());
}

// The pending settings are replaced even if the warning then holds the generation back;
// `ground.settings` stays as it was until `Regenerate`.
void LevelEditor::GenerateRandomTerrain() {
    pendingSettings = RandomSettings(static_cast<int>(editorResources->extraObjectsDictionary.size()));
    OnTerrainValuesRandomized();
    GenerateTerrain(false);
}

// Whatever `HasContent` looks at must be emptied here, or `GenerateTerrain` would warn again
// instead of generating. The two roots are destroyed with their children and made anew when next
// asked for.
void LevelEditor::RemoveAllModsAndProceedGeneratingTerrain() {
    stamps.clear();
    paths.clear();
    routes.clear();
    ignoredExtraObjectIDs.clear();
    RemoveAllMudStamps();
    PropsParent().DestroyNow();
    RoutesParent().DestroyNow();
    GenerateTerrain(false);
}
