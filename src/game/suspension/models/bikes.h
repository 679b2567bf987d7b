// The single-track models: a dirt bike's fork and swing arm, and a snow bike's ski and track. Without physics, their
// steering is the rider's input, -1..1.
#pragma once

#include "game/suspension/suspension.h"

class MeshRenderer;

class DirtBikeSuspension : public SuspensionModel<SuspensionControls> {
public:
    Ref<Node> Dummy;  ///< Follows the wheel's centre. Its parent is upright.

    std::vector<SuspensionValue*> GetControlValues() override;
};

class DirtBikeFrontSuspension : public DirtBikeSuspension {
public:
    Ref<Node> fork;  ///< Its z axis points down the slide.
    Ref<Node> Hub;

    void PoseRig(const PoseInput& input) override;
};

class DirtBikeRearSuspension : public DirtBikeSuspension, public ShockBones {
public:
    Ref<Node> Arm;
    Ref<Node> Body;

    void ApplyValues() override;
    void PoseRig(const PoseInput& input) override;
};

class SnowBikeSuspension : public SuspensionModel<SuspensionControls> {
public:
    std::vector<SuspensionValue*> GetControlValues() override;

protected:
    /// Eases the z axis of a ski or skid towards the ground's normal, as far as 45 degrees about `axle`.
    void LieOnGround(Node& runner, const PoseInput::Wheel& wheel, Vec3 axle, Vec3 ahead) const;
};

class SnowBikeFrontSuspension : public SnowBikeSuspension {
public:
    Ref<Node> fork;  ///< Its y axis points ahead, and z down.
    Ref<Node> hub;
    Ref<Node> ski;

    void PoseRig(const PoseInput& input) override;
};

class SnowBikeRearSuspension : public SnowBikeSuspension {
public:
    Ref<Node> wheel;        ///< Drives the track.
    Ref<Node> trackBottom;  ///< The skid frame.
    float offset = 0;       ///< Of the skid frame above the wheel's centre.
    std::vector<Ref<Node>> ShockUps;
    std::vector<Ref<Node>> ShockDowns;
    Ref<MeshRenderer> renderer;  ///< The track's.
    float offsetSpeed = 0;       ///< Repeats of its texture for each degree that the wheel turns.
    float currentOffset = 0;

    void ApplyValues() override { LinkShocks(); }
    void PoseRig(const PoseInput& input) override;

private:
    void LinkShocks() const;
};
