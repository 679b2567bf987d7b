#pragma once

#include <optional>

#include "engine/scene/node.h"

/// What is remembered of another player's vehicle that has run into this one.
struct RammingVehicle {
    int viewId = 0;
    std::string playerName;
    int RammingCount = 1;
    float TimeSinceLastRamming = 0;
    bool AllowCollisions = false;
};

/// On the player's own vehicle in a room: counts the blows from the side and from behind, and offers to let someone who
/// keeps it up pass through.
class RammingChecker : public Component {
public:
    std::vector<RammingVehicle> rammingVehicles;

    bool ShowingRammingMessage() const { return currentRammingVehicle.has_value(); }
    void BlockCollisions();
    void AllowCollisions();

    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

private:
    RammingVehicle* FindRecord(std::optional<int> viewId);
    void ShowBlockCollisionMessage(const RammingVehicle& rammer);
    void CloseQuestion();

    std::optional<int> currentRammingVehicle;  ///< The view that the question on the screen is about.
};
