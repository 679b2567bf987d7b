#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/maps/records.h"

class FrameBudget;
class LineRenderer;

/// On the marker that stands at each checkpoint of a `PlayerRoute`.
class PlayerRouteCheckpoint : public Component {
public:
    int checkpointID = 0;
    Ref<Node> checkpointTapTarget;  ///< What the editor's taps hit.

    void ToggleTapTarget(bool on) { checkpointTapTarget->SetActive(on); }
};

/// A course that an author has laid out on a community map: a start, checkpoints and a finish, with their markers.
class PlayerRoute : public Component {
public:
    // What a finish pays. Money and gold are scaled by the route's length.
    static constexpr float completionMoney = 750, completionXP = 10, completionGolds = 5;
    static constexpr float bronzeMoney = 1000, bronzeXP = 20, bronzeGolds = 10;
    static constexpr float silverMoney = 1500, silverXP = 30, silverGolds = 15;
    static constexpr float goldMoney = 2000, goldXP = 40, goldGolds = 20;

    /// An empty route under the routes' parent, with its line.
    static PlayerRoute& Create();

    std::string routeName;
    std::string routeID;  ///< The key of its record time. It is made anew whenever the checkpoints change.
    std::vector<Ref<Node>> checkpoints;
    Ref<LineRenderer> lineRenderer;
    Ref<Node> startCheckpoint;
    Ref<Node> routeIndicator;  ///< The sign at the start, shown while the route is neither raced nor edited.
    float routeRecord = 0;     ///< Seconds; 0 for none.
    std::string routeRecordKeeper;

    void InitializeLineRenderer(MaterialPtr material);
    void UpdateLineRenderer();
    void AddCheckpoint(Vec3 position);
    /// Sets the checkpoints and their markers on whatever is below, facing along the route.
    void AlignCheckpoints();
    void UpdateCheckpointMarkers();
    /// On, all markers show; off, only the sign.
    void ToggleCheckpoints(bool on);
    /// As a driver sees it.
    void BakeRoute() { ShowForEditing(false); }
    void UnBakeRoute() { ShowForEditing(true); }
    float RouteLength() const;

    /// Makes an empty route a stored one, with its markers, baked. Among many props that takes several frames.
    Routine Rebuild(RouteRecord record, FrameBudget& budget);
    RouteRecord Record() const;
    void Apply(const RouteRecord& record);
    std::string Serialize() const { return Record().Serialize(); }
    void Deserialize(std::string_view data) { Apply(Deserialized<RouteRecord>(data)); }

private:
    void Take(const RouteRecord& record);
    void CreateMarkers();
    void AlignCheckpoint(size_t index);
    void ShowForEditing(bool editing);
};
