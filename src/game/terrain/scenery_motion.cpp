/*
 * Behaviours that move their node, or the texture on it, a little each frame. The water, the waves
 * and the scrolling texture take their state straight from the clock, so a missed frame leaves no
 * drift. The turning ones and the waypoint walk add a step scaled by the frame's length instead,
 * which keeps their pace the same at any frame rate.
 */
#include "game/terrain/scenery_motion.h"

#include "engine/render/drawable.h"
#include "engine/scene/time.h"

void WaterMovement::OnFrame() {
    constexpr float kSwing = 100;
    constexpr float kTilesPerUnit = 0.15f;
    auto& renderer = node.Require<Drawable>();
    // The swing covers 0..100, which is 0..15 tiles. At the default speed of 0.7, one way takes
    // about 143 seconds.
    renderer.overrides.SetTextureOffset("_MainTex", Vec2(PingPong(Time::Now() * speed, kSwing) * kTilesPerUnit));
    renderer.overrides.SetTextureScale("_MainTex", Vec2(waveScale));
    renderer.overrides.Set("_Color", renderer.material->Get("_Color", kWhite).WithAlpha(alpha));
}

void Waves::OnFrame() {
    node.SetPosition(startPos + kUp * (scale * std::sin(Time::Now() / 2)));
}

void EnvManager::OnCreate() {
    for (const Ref<Node>& environment : EnvsList) environment->SetActive(true);
}

void WaypointsMovement::OnFrame() {
    constexpr float kReached = 1;
    if (currentWaypoint >= waypoints.size()) return;
    const Vec3 target = waypoints[currentWaypoint]->Position();
    if (Distance(node.Position(), target) <= kReached) {
        // Arriving takes a frame without movement; the next one turns to the new target.
        ++currentWaypoint;
        return;
    }
    node.LookAt(target);
    node.Move(node.Forward() * (float(speed) * Time::Delta()));
}

void texturesoffset::OnFrame() {
    node.Require<Drawable>().OwnMaterial().SetTextureOffset("_MainTex", {Time::Now() * scrollSpeed, 0});
}

void rotate::OnLateFrame() {
    node.RotateLocal(Euler(axis * Time::Delta()));
}

void Rotate::OnFrame() {
    node.RotateLocal(AngleAxis(speed * Time::Delta(), kUp));
}
