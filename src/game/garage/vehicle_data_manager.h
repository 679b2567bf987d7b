#pragma once

#include "engine/scene/node.h"
#include "game/vehicle/vehicle_type.h"

class Joint;
class TrailerController;

enum class TeamSide { none, red, blue };

struct VehicleData {
    std::string VehicleName;
    std::vector<std::string> PurchasedPartsList;
    bool equippedTrailer = false;
};

/// Says what a vehicle is, saves and loads its record, and carries it onto a trailer.
class VehicleDataManager : public Component {
public:
    CustomVP::VehicleType vehicleType{};
    std::string VehicleID;  ///< Also the key of the stored record.
    std::vector<std::string> PurchasedPartsList;
    TeamSide Team = TeamSide::blue;
    bool equipped = false;  ///< Of a trailer: the player's vehicle tows it.

    // ---- The record: parts, looks, tuning, health and suspension as one XML text
    VehicleData GetVehicleData() const;
    /// The vehicle as it is now. A dummy's lacks the sections of the components it has lost.
    std::string RecordText() const;
    /// A vehicle without its car controller saves nothing, since it would lose its tuning.
    void SaveVehicleData() const;
    /// Each changes that one thing in the stored record, if there is a sound one.
    void SaveOnlyGlossinessData() const;
    void SaveDualliesData() const;
    /// Applies the stored record; call it before the body is merged. Where there is none, stores the vehicle as it is.
    void LoadVehicleData();
    /// For a text from anywhere. A bad one is logged, changes nothing and gives false.
    bool LoadVehicleDataFromString(std::string_view vehicleDataString);

    // ---- Trailers
    Ref<TrailerController> trailerImOn;
    float massOnTrailerModifier = 1;  ///< The share of its mass that a dummy keeps.
    float startMass = 0;
    Ref<Joint> joint;

    void LoadOnTrailer(TrailerController& trailer, bool turnToDummy);
    /// Undoes the ties, and leaves it standing on the deck.
    void UnloadFromTrailer();
    /// Sets the vehicle down on the deck, and gives its position in the trailer's space.
    Vec3 AlignOnTrailer(TrailerController& trailer);
    /// Strips it to a passive load, for good.
    void TurnIntoDummyCar();
};
