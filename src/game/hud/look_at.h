// Components that keep their node turned to something.
#pragma once

#include "engine/render/camera.h"

class CameraLookAt : public Component {
public:
    Ref<Node> target;

    void OnFrame() override {
        if (target) node.LookAt(target->Position());
    }
};
using CameraMove = CameraLookAt;

/// Turns its node's front away from the main camera, so that a text on it reads the right way round.
class LookAtCamera : public Component {
public:
    void OnFrame() override {
        if (const Camera* cam = Camera::Main()) node.SetRotation(LookRotation(node.Position() - cam->node.Position()));
    }
};
