#pragma once

#include "engine/render/line_renderer.h"

/// A level ring about its node, to mark what is selected.
class CircleDrawer : public Component {
public:
    int pointsCount = 20;
    float radius = 3;
    float width = 0.5f;
    MaterialPtr mat;
    Ref<LineRenderer> lineRenderer;

    void UpdateCircle();

    void OnCreate() override;
    void OnEnable() override { lineRenderer->SetEnabled(true); }
    void OnFrame() override { UpdateCircle(); }
    void OnDisable() override;
};
