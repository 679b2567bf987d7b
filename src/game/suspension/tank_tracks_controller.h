#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace CustomVP {
class WheelComponent;
}

/// Makes a track unit follow the wheel that it stands in for. It is only seen; the wheel does the driving.
class TankTracksController : public Component {
public:
    Ref<Node> MasterWheel;  ///< The sprocket, which hangs under the wheel's holder.
    Ref<Node> Body;
    std::vector<Ref<Node>> littleWheels;
    Ref<Node> SteeringHelper;
    MaterialPtr TracksMaterial;  ///< Materials whose names hold this one's scroll.
    Ref<CustomVP::WheelComponent> wc;
    Ref<Node> wheelHolder;
    float xAngle = 0;  ///< The body's pitch.

    /// Puts the unit in the place of a wheel, at that wheel's size.
    void Attach(CustomVP::WheelComponent* wheel, Node& holder);

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    float GroundPitch() const;
    float Camber() const;

    std::vector<MaterialPtr> tracksMats;
};

/// Slides a track's texture and its dirt to `offset` along the track.
void SetTrackOffset(Material& track, float offset);
float TrackOffset(const Material& track);
