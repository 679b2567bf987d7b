/*
 * Picks the main camera and converts between world points and screen pixels, using the same
 * projection in both directions.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // On equal depth the later one in the list wins.
        if (!camera->target && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

Int2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 seen = View() * Vec4(point, 1);
    const Vec4 clip = Projection() * seen;
    return {(Vec2(clip) / (clip.w == 0 ? 1e-6f : clip.w) * 0.5f + 0.5f) * Vec2(PixelSize()), seen.z};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Mat4 projection = Projection();
    // Undoes the scaling in WorldToScreen: pixel 400 of 800 across gives 0, the middle.
    const Vec2 across = (pixel / Vec2(PixelSize()) * 2.0f - 1.0f) / Vec2(projection[0][0], projection[1][1]);
    if (orthographicSize) return {node.WorldPose() * Vec3(across, 0), node.Forward()};
    return {node.Position(), node.Rotation() * Normalized(Vec3(across, 1))};
}
