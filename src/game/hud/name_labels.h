// The names that float over other players' vehicles and drones. Each goes when what it follows is gone.
#pragma once

#include "engine/scene/node.h"

class DroneController;
class NetworkView;
namespace ui {
class Text;
}  // namespace ui

class NameLabel : public Component {
public:
    Ref<ui::Text> PlayerName;
    float alpha = 1;

    void OnFrame() override;

protected:
    /// Moves and fades it. Gives how near its subject is: 1 at the camera, 0 where it can no longer be seen.
    float Follow(float heightAbove, bool shown);
    void Resize(float share);

    Ref<Component> subject_;
};

class PlayerInfoUI : public NameLabel {
public:
    Ref<Node> NormalBadge;
    Ref<Node> droneBadge;
    bool inDrone = false;

    void Populate(const std::string& name, NetworkView& view);
    void ToggleDroneBadge(bool drone);
    void Place(bool shown);
    /// For a tap, which it takes only while the player flies the drone.
    void OfferToFollow() const;
};

class DroneInfoUI : public NameLabel {
public:
    void Populate(const std::string& name, DroneController& drone);
    void Place(bool shown);
};
