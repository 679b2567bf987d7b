// The courses of an open map's route events and trail races.
#pragma once

#include "engine/math/grid.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/activities/route_goal.h"

class LightTree;
class Terrain;

/// On a gate's trigger.
class Checkpoint : public Component {
public:
    int ID = 0;  ///< The gate's place in its route.
};

/// Stands above a map's routes: names the map, and switches off the routes that the game type has no use for.
class RouteManager : public Component {
public:
    static constexpr int kOrder = -1;  ///< A route that it switches off must not have started.
    static inline Ref<RouteManager> Instance;

    std::string mapName;
    int RefreshInterval = 20;  ///< Minutes for which a fetched record is fresh.

    void OnStart() override;
};

/// Posts and ropes along both sides of the leg that begins at a waypoint.
struct RopeFencedSegment {
    float SegmentWidth = 10;    ///< From the waypoint to each post.
    TemplatePtr FenceTemplate;  ///< The ropes are tied at its pivot.
    int StartWaypoint = 0;
};

/// One course, with its goals and its record. Its node stands where its lobby opens.
class Route : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    std::string RouteName;  ///< "Route" and a number. Stored keys and leaderboards are named by it.
    Nodes Waypoints;
    bool Circuit = false;
    int LapsNumber = 1;
    bool AlwaysShowCheckpoints = false;  ///< Every gate still to come shows, not only the next.
    Color RouteColor;
    Ref<RouteManager> Manager;
    bool Completed = false;

    // ---- As a trail for two
    bool MultiplayerTrail = false;
    std::string MultiplayerName;
    Ref<Node> Player1StartPos, Player2StartPos;
    Ref<LightTree> lightTree;

    // ---- What stands on it. Any marker may be absent.
    Ref<Node> CheckpointsHolder, SpawnedStart, SpawnedFinish, SpawnedEventMark;
    Nodes SpawnedCheckpoints, SpawnedFences, SpawnedRopes;

    void HideShowAllCheckpoints(bool Show);
    void HideShowStartAndFinish(bool Show);
    void HideShowEventMark(bool Show);
    /// All but the event mark.
    void HideShowCourse(bool Show);
    void ShowCheckpoint(int ID);
    /// The finish marker, or the start marker where there is none.
    Node* FinishLine() const { return SpawnedFinish ? SpawnedFinish : SpawnedStart; }
    /// That gate, or the finish line after the last one.
    Node* Target(int gate) const;

    // ---- Laying it out, while the scene is built
    int CheckpointsNumber = 0;
    TemplatePtr StartTemplate, FinishTemplate, EventMarkTemplate;
    std::vector<TemplatePtr> CheckpointsTemplates;
    std::vector<RopeFencedSegment> RopeFencedSegments;

    /// The next six, in their order.
    void UpdateRoute();
    /// Lifts the waypoints a metre off the ground, each facing across the course to its right.
    void RedrawRoute();
    void PlaceStartMarker();
    void PlaceFinishMarker();
    void PlaceCheckpointGates();
    void PlaceEventMark();
    void PlaceRopeFence();
    /// Fences every leg like the first fenced one.
    void CreateFenceForAllWaypoints();

    int LegCount() const { return std::max(static_cast<int>(Waypoints.size()) - (Circuit ? 0 : 1), 0); }
    /// Counts round from the last waypoint to the first.
    Node& Waypoint(int index) const;
    float Length() const;
    Vec3 PointAt(float distance) const;

    // ---- Painting it on the terrain
    TexturePtr RouteTexture;
    TexturePtr StampTexture;  ///< Its red is the brush.
    int StampDiameter = 8;    ///< In cells.
    float StampStep = 2;      ///< Metres.
    bool RandomStep = false;
    float MinStep = 1, MaxStep = 3;
    float TargetOpacity = 1;
    bool RandomOpacity = false;

    void DrawTexture();
    void UndoDrawingTexture();
    void ClearUndo() { undoWeights_.reset(); }

    // ---- Goals and records. Times are hundredths of a second.
    int64_t RouteRecord = 0;           ///< As fetched; 0 for none.
    bool TrailblazerEligible = false;  ///< The leaderboard was found empty.
    std::vector<RouteGoal> RouteGoals;

    /// The leaderboard's name for the player's kind of vehicle, and the key of the stored record.
    std::string StatisticKey() const;
    /// The route's own goal for that kind of vehicle, or else the default one for that record.
    RouteGoal GoalFor(CustomVP::VehicleType type, int64_t record) const;
    RoutePayment GetRoutePayment(CustomVP::VehicleType type, int completionTime, int winchCount, int flipCount) const;
    /// Keeps the time, and sends it to the leaderboard, unless the player has done better.
    void SubmitTime(int time);
    /// Fetches the record, and then fills the HUD's lobby.
    void RefreshRecord();
    std::optional<std::string> GetRecordKeeper() const;

    void OnStart() override;

private:
    Node& Holder();
    void SetOnGround(Node& object) const;
    /// The thing itself, and then each of its children.
    void SetPartsOnGround(Node& object) const;
    void ReplaceMarker(Ref<Node>& marker, const TemplatePtr& source, Vec3 place, Vec3 heading, Node& parent);
    void FenceLeg(const RopeFencedSegment& segment);
    Terrain* TerrainBelow() const;
    void Stamp(Terrain& terrain, Vec3 point, int layer) const;

    std::optional<Grid<float>> undoWeights_;
    std::string recordKey_;  ///< The statistic that `RouteRecord` and `TrailblazerEligible` speak of.
};
