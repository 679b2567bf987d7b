#pragma once

#include <set>

#include "engine/core/event.h"
#include "game/editor/ground_snapshot.h"

class Camera;
class LevelBuilder;
class LevelEditorUI;
class LineRenderer;
class PlayerRoute;
class Projector;
class Prop;
struct RaycastHit;

enum class LevelCreationStep { None, Generation, Modifying, PlacingObjects, PlacingRoutes, AddingMud, Finalizing };
enum class TerrainModifyingType { Stamp, Path };
enum class StampState { NotPlaced, Placed };
enum class PathState { NotDrawn, Drawing, FinishedDrawing };
enum class PropPlacementState { NotSelected, Selected, Placed };
enum class RouteCreationStep { None, Selected, ModifyingCheckpoint };
enum class MudStampState { NotSelected, Selected };

/// What the handles on the screen belong to.
enum class InHand { Nothing, Stamp, Path, Stroke, Prop, Checkpoint, MudStamp };

/// The map that is being made, and the tools that make it. Its screen, `LevelEditorUI`, follows it through the events.
/// Nothing is saved but by uploading. It shares a node with the screen and the `LevelBuilder`.
class LevelEditor : public Component {
public:
    static constexpr int kOrder = 10;
    static constexpr int kSpawnPointsToUpload = 8;
    static inline Ref<LevelEditor> Instance;

    Event<> OnCreationStepChanged, OnTerrainGenerated, OnModsResetWarning, OnTerrainValuesRandomized;
    Event<const std::string&> OnProcessingTerrainStarted;
    Event<> OnProcessingTerrainFinished;
    Event<> OnModTypeChanged, OnModActionChanged, OnStampStateChanged, OnPathStateChanged;
    Event<> OnSelectedPropChanged, OnPropStateChanged;
    Event<float> OnPlacedObjectScaleChanged;  ///< Against the prop's default scale.
    Event<> OnRouteCreationStepChanged, OnRouteCreated, OnSelectedMudStampChanged;
    Event<bool> OnLevelUploadFinished, OnLevelRemovalFinished;  ///< True for a failure.

    // ---- The map. Its props are the children of `PropsParent`.
    std::string mapName, mapDescription;
    std::string mapID;  ///< Empty until the first upload.
    int mapRating = 0;
    bool mapUploaded = false;
    bool mapVisible = false;
    MapGround ground;
    std::vector<TerrainStamp> stamps;
    std::vector<TerrainPath> paths;
    std::vector<Ref<PlayerRoute>> routes;
    std::vector<MudStamp> mudStamps;
    std::vector<int> ignoredExtraObjectIDs;  ///< Strewn objects that the author has taken over as props.

    void UploadMap(bool makeVisible);
    void RemoveMap();

    // ---- Steps and generation
    LevelCreationStep levelCreationStep = LevelCreationStep::None;
    /// What the next generation will use. The map keeps its own settings until that really runs.
    MapSettings pendingSettings;

    /// Drops any preview, and lets go of whatever is selected.
    void ChangeLevelCreationStep(LevelCreationStep newStep);
    InHand Holding() const;
    /// Over a map with work in it, this only raises `OnModsResetWarning`, unless told not to.
    void GenerateTerrain(bool dontShowNotification);
    void GenerateRandomTerrain();
    void RemoveAllModsAndProceedGeneratingTerrain();

    // ---- Stamps and paths
    TerrainModifyingType terrainModType = TerrainModifyingType::Stamp;
    ModAction modAction = ModAction::LandscapeRaising;
    float modStrength = 0.5f;
    int modPaintTextureID = 0;
    int addingExtraObjectID = kAddsTrees;

    Ref<Projector> stampProjector;
    StampState stampState = StampState::NotPlaced;
    int stampTextureID = 0;
    Vec3 stampPosition;
    float stampSize = 0;  ///< Half the side.
    float stampRotation = 0;

    MaterialPtr pathMaterial;
    float pathWaypointsDistance = 5;
    int maxPathWaypoints = 100;
    PathState pathState = PathState::NotDrawn;
    int selectedPathPattern = 0;
    float pathWidth = 10;
    std::vector<Vec3> pathPositions;  ///< All at the height of the first, which is there twice.

    void ChangeModType(TerrainModifyingType newType);
    void ChangeModAction(ModAction newAction);
    void ChangeModPaintTextureID(int newID) { modPaintTextureID = newID; }
    void ChangeStampState(StampState newState);
    void PlaceStamp(Vec3 pos);
    void UpdateStampProjector();
    void RemoveStamp();
    void ChangePathState(PathState newState);
    void AddPathPoint(Vec3 point);
    void UpdatePathSettings();
    void RemovePath();
    void PreviewStamp();
    void PreviewPath();
    void ApplyAndSaveStamp();
    void ApplyAndSavePath();
    void CancelModPreviewChanges();
    /// Around a test drive, whose mud must not stay in the map.
    void CacheSplatMaps();
    void RestoreSplatMaps();

    // ---- Props
    PropPlacementState propState = PropPlacementState::NotSelected;
    int selectedPropID = -1;
    Ref<Prop> PlacedProp;  ///< The one in hand.
    bool alignBySlope = false;
    float liftSensevitity = 0.02f;  ///< Metres for a pixel.

    void SelectProp(int propID);
    void ChangePropState(PropPlacementState newState);
    /// The prop in hand, or else a new one of the selected kind.
    void PlaceProp(Vec3 pos);
    void CatchProp(Prop& prop);
    void ApplyProp();
    void RemoveProp();
    void DuplicateProp();
    void ResetPropScale();
    void ResetSelectedProp();
    void SetAlignBySlope(bool align);
    /// Without the spawn points.
    static int CountProps();
    static void PreBakeProps();
    static void CancelPreBakeProps();

    // ---- Routes
    RouteCreationStep routeCreationStep = RouteCreationStep::None;
    int selectedRouteID = -1;
    int selectedCheckpointID = -1;

    PlayerRoute* SelectedRoute() const;
    Node* SelectedCheckpoint() const;
    void CreateNewRoute();
    /// By its index; -1 for none.
    void SelectRoute(int routeID);
    void ChangeRouteCreationStep(RouteCreationStep newStep);
    void ChangeCurrentRouteName(const std::string& name);
    void RemoveCurrentRoute();
    void ApplyRoute() { SelectRoute(-1); }
    void AddRouteWaypoint(Vec3 pos);
    void SelectCheckpoint(int id);
    void ApplyCheckpoint() { ChangeRouteCreationStep(RouteCreationStep::Selected); }
    void RemoveCheckpoint();
    /// Drops the routes that are too short to race.
    void CheckRoutesLenghts();

    // ---- Mud
    Color selectedMudStampColor, deselectedMudStampColor;
    float minMudStampSize = 5;
    float maxMudStampSize = 40;
    MudStampState mudStampState = MudStampState::NotSelected;
    int selectedMudStampID = -1;

    MudStamp* SelectedMudStamp();
    void AddMudStamp(Vec3 pos);
    void SelectMudStamp(int id);
    /// On the ground, and pushed out of the other patches.
    Vec3 FilterMudStampPosition(Vec3 posAttempt, int mudStampID) const;
    void ChangeMudStampPattern(int newPatternID);
    void ChangeMudDepth(float depth);
    void ChangeMudViscosity(float viscosity);
    void RemoveMudStamp();
    void ApplyMudStamp() { SelectMudStamp(-1); }
    void RemoveAllMudStamps();

    // ---- Input and the camera
    Ref<Camera> mainCamera;
    Ref<Node> cameraTarget;  ///< What the camera orbits.
    Vec3 cameraTarget_TargetPos;
    float minDistance = 5;
    float maxDistance = 600;
    float moveSensevitity = 0.2f;
    float rotateSensevitity = 0.2f;
    float zoomSensevitity = 0.1f;
    float camXTarget = 0;  ///< Yaw.
    float camYTarget = 0;  ///< Pitch.
    float distanceTarget = 0;
    // The touch pad sets these two.
    bool draggingScreen = false;
    bool twoFingers = false;  ///< The axes turn and zoom the view, and do not move it.

    void OnTouchTap(Vec2 pos, bool fingerMoved, bool doubleTap);
    /// Whether the handle that feeds this virtual button is moving something.
    bool Dragging(std::string_view button) const { return dragging_.contains(button); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// How the finger has moved in one frame of a drag.
    struct Pull {
        Vec2 pixels;
        Vec3 point;  ///< In the world, under the finger.
        Vec3 shift;  ///< Of that point.
    };
    /// What a drag's finger slides over.
    enum class Surface { Screen, Terrain, Scenery };
    struct Drag;

    Terrain& terrain() const { return *ground.terrain; }
    Vec3 WithinMap(Vec3 point) const;
    bool HasContent() const;
    /// If not, tells the author that a map holds no more of these.
    bool HasRoom(size_t count, int most, const char* things) const;
    /// Shows the text for a frame before the work and a frame after it.
    Routine Process(std::string text, std::function<void()> work);
    Routine GeneratingTerrainCor();
    void Regenerate();
    void StartNewMap();
    void TakeOver(const LevelBuilder& builder);
    LevelData Record() const;

    void InitializeLineRenderer();
    void DrawPathLine(std::optional<Vec3> finger = {});
    int ExtraInt() const;
    void Preview(void (LevelEditor::*apply)(bool previewOnly));
    void ApplyStamp(bool previewOnly);
    void ApplyPath(bool previewOnly);
    void NumberAsTheBuilderWill(int firstNewID);
    static void LeaveStandIn(Node& extraObject);
    void AdoptExtraObject(Node& object);
    void MoveSelectedMudStampTo(Vec3 pos);

    void InitializeCamera();
    void DoCamera();

    static std::span<const Drag> Drags();
    void DoInput();
    /// Nearest first, of what the author can see on the map.
    std::vector<RaycastHit> HitsAt(Vec2 pixel) const;
    std::optional<Vec3> PointAt(Vec2 pixel, Surface surface) const;
    void BeginDrag(const Drag& drag);
    void RunDrag(const Drag& drag);
    /// Where the sizing handle of what is in hand stands.
    Vec3 SizingPoint();
    void DrawPath(const Pull& pull);
    void MoveStamp(const Pull& pull);
    void SizeStamp(const Pull& pull);
    void MoveProp(const Pull& pull);
    void SizeProp(const Pull& pull);
    void LiftProp(const Pull& pull);
    void MoveCheckpoint(const Pull& pull);
    void MoveMudStamp(const Pull& pull);
    void SizeMudStamp(const Pull& pull);

    // Each is true if it has used the tap up.
    bool TapPath(bool fingerMoved);
    bool TapStamp(Vec2 pos);
    bool TapToPlaceProp(Vec2 pos);
    bool TapRoute(Vec2 pos, bool doubleTap);
    bool TapMud(Vec2 pos, bool doubleTap);
    void Pick(Vec2 pos);
    int MudStampOf(const RaycastHit& hit) const;

    std::shared_ptr<const LevelEditorResources> editorResources;
    Ref<LevelEditorUI> ui;
    Ref<LineRenderer> lineRenderer;
    std::optional<GroundSnapshot> beforePreview_;
    std::optional<GroundSnapshot> beforeTestDrive_;

    float camX = 0;
    float camY = 0;
    float distance = 0;
    std::set<std::string_view> dragging_;
    Vec2 lastTouchPos;
    std::optional<Vec3> lastRaycastPos;
    Vec3 lookPos_;  ///< The point that the sizing handle stands for.
};
