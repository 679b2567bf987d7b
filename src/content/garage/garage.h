// "Garage": the work bay with its tabs, the dyno and the suspension test room.
#pragma once

#include "content/screens/kit/kit.h"
#include "game/garage/rooms/workshop.h"

class AdjustmentSlider;
class DynoRoomController;
class SuspensionTestRoomController;

void RegisterGarage();

namespace garage {

inline constexpr float kHallSize = 22;

// ---- Rooms. Each is a hall whose floor has its middle at `place`.
Node& AddHall(Vec3 place);
/// Sets the scene's light for the halls.
void LightHalls();
DynoRoomController& AddDynoRoom(Vec3 place);
SuspensionTestRoomController& AddTestRoom(Vec3 place);

// ---- Rows
/// One of a list of things to fit.
struct Option {
    std::string label;
    Offer offer;
};

/// The rows that the tabs are made of. Each saves the vehicle after a change, and takes payment where there is a price.
class Rows {
public:
    Rows(const kit::Parent& list, Workshop& workshop) : list(list), workshop(workshop) {}

    template <class T>
    T& Part() const {
        return workshop.vehicle->Require<T>();
    }

    void Choice(const std::string& label, std::vector<Option> options, int current, std::function<void(int)> fit) const;
    void Switch(const std::string& label, bool on, std::function<void(bool)> set, const Offer& offer = {}) const;
    void Action(const std::string& label, kit::Action act) const;
    AdjustmentSlider& Slider(const std::string& label, float min, float max, float value,
                             std::function<void(float)> set) const;
    void WholeSlider(const std::string& label, int min, int max, int value, std::function<void(float)> set) const;
    void Colors(std::function<void(Color)> picked) const;
    /// False, with a notice, when the player cannot pay.
    bool Pay(const Offer& offer) const;
    /// With its price, unless it is free.
    std::string Priced(const std::string& label, const Offer& offer) const;

    kit::Parent list;
    Workshop& workshop;
    kit::Action refill;  ///< Builds the tab anew, for a change that alters its rows.
};

// ---- Tabs
void FillParts(const Rows& rows);
void FillPaint(const Rows& rows);
void FillWraps(const Rows& rows);
void FillWheels(const Rows& rows);
void FillPower(const Rows& rows);
void FillSuspension(const Rows& rows);

/// "RoofLights2_Long" as "Roof lights 2 long".
std::string Spoken(std::string_view name);

}  // namespace garage
