// Small behaviours that keep water and scenery moving.
#pragma once

#include "engine/scene/node.h"

/// Slides the texture of its node's renderer to and fro.
struct WaterMovement : Component {
    float speed = 0.7f;
    float alpha = 0.5f;
    float waveScale = 3;

    void OnFrame() override;
};

/// Bobs up and down by `scale` metres.
struct Waves : Component {
    float scale = 10;
    Vec3 startPos;

    void OnCreate() override { startPos = node.Position(); }
    void OnFrame() override;
};

/// Shows its list of nodes as it is created.
struct EnvManager : Component {
    std::vector<Ref<Node>> EnvsList;

    void OnCreate() override;
};

/// Travels from one waypoint to the next, and stops at the last.
struct WaypointsMovement : Component {
    std::vector<Ref<Node>> waypoints;
    size_t currentWaypoint = 0;
    int speed = 0;  ///< Metres a second.

    void OnFrame() override;
};

/// Scrolls the texture of its node's renderer along u.
struct texturesoffset : Component {
    float scrollSpeed = 0.5f;

    void OnFrame() override;
};

/// Turns about its own three axes.
struct rotate : Component {
    Vec3 axis;  ///< Degrees a second.

    void OnLateFrame() override;
};

/// Turns about its own up axis.
struct Rotate : Component {
    float speed = 10;  ///< Degrees a second.

    void OnFrame() override;
};
