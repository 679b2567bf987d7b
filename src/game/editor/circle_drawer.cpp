#include "game/editor/circle_drawer.h"

void CircleDrawer::OnCreate() {
    node.name = "CircleDrawer";
    lineRenderer = node.Add<LineRenderer>();
    lineRenderer->loop = true;
    lineRenderer->facing = LineRenderer::Facing::Up;
    UpdateCircle();
}

void CircleDrawer::OnDisable() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

void CircleDrawer::UpdateCircle() {
    lineRenderer->width = width;
    if (mat) lineRenderer->material = mat;
    lineRenderer->points.clear();
    // The line closes itself, so the point that would repeat the first is left out.
    for (int i = 1; i < pointsCount; ++i) {
        const float angle = 2 * kPi * float(i) / float(pointsCount - 1);
        lineRenderer->points.push_back(node.Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    }
}
