#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "platform/rooms/rooms.h"

namespace ui {
class Image;
}

/// Green for no team.
Color TeamColor(Team team);

/// A flag that the player's vehicle takes for its team by driving into the trigger on its node.
class FlagPoint : public Component {
public:
    int FlagPointID = 0;
    Ref<Node> CurrentRay;   ///< What is drawn on this node takes the colour.
    Ref<ui::Image> mapPin;  ///< So does this, which shows once the flag does.
    /// As the room has been told, which is in the same order for everyone. The colour may be a moment ahead of it.
    Team holder = Team::None;

    Color CurrentColor() const { return color_; }
    void SwitchColor(Color color);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Color color_;
};
