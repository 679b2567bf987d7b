#pragma once

#include "game/suspension/setup_record.h"
#include "game/suspension/suspension.h"

/// Owns a vehicle's suspension models and wheels. It fits one model to each axle, binds that model's wheels to the car
/// controller, loads and sizes rims and tyres, and poses the rigs of a vehicle that has no physics.
class SuspensionController : public Component {
public:
    /// Created after the rest of the vehicle, which it calls as it fits the first models.
    static constexpr int kOrder = 10;

    Ref<CustomVP::CarController> carController;  ///< Empty on a vehicle that is only shown.
    bool UpdateSuspensionInUpdate = false;       ///< Poses the rigs in each frame while there is no car controller.
    bool multiplayerTraileredCar = false;        ///< Poses them in each frame regardless.
    bool multiplayerCar = false;                 ///< See `TurnToMultiplayerCar`.

    // ---- Models
    std::vector<Ref<Suspension>> FrontSuspensions;
    std::vector<Ref<Suspension>> RearSuspensions;
    int frontSuspension = 0;
    int rearSuspension = 0;
    Ref<Suspension> CurrentFrontSuspension;
    Ref<Suspension> CurrentRearSuspension;

    // ---- Wheels
    WheelsControls FrontWheelsControls;
    WheelsControls RearWheelsControls;  ///< The spare wheels follow it too.
    std::vector<Ref<Node>> SpareWheelHolders;
    std::vector<Ref<Node>> FrontRims;  ///< Or track units, as are `RearRims`.
    std::vector<Ref<Node>> FrontTires;
    std::vector<Ref<Node>> FrontTireSizeBones;
    std::vector<Ref<Node>> RearRims;
    std::vector<Ref<Node>> RearTires;
    std::vector<Ref<Node>> RearTireSizeBones;
    std::vector<Ref<Node>> SpareRims;
    std::vector<Ref<Node>> SpareTires;

    // ---- Choosing models
    std::vector<Ref<Suspension>> getAllSuspensions() const;
    /// Lists the models afresh, and fits the first of each axle.
    void FindSuspensions();
    /// An index outside the list is ignored.
    void SetFrontSuspension(int ID);
    void SetRearSuspension(int ID);
    void NextFrontSuspension() { SetFrontSuspension(frontSuspension + 1); }
    void PrevFrontSuspension() { SetFrontSuspension(frontSuspension - 1); }
    void NextRearSuspension() { SetRearSuspension(rearSuspension + 1); }
    void PrevRearSuspension() { SetRearSuspension(rearSuspension - 1); }
    /// Gives the car controller exactly that many wheel slots.
    void SetupCarController(int WheelsNumber);
    /// Replaces each model that has a template under "Suspensions/" with a fresh copy, keeping its values.
    void UpdatePrefabs();
    /// Destroys the node in the next frame.
    static Routine ForcedDestroy(Ref<Node> go);

    // ---- Without physics
    /// `rpm` is the degrees that the wheels have turned since the last call.
    void UpdateSuspensions(float SteerAngle, float rpm);
    /// Strips the physics from another player's vehicle, for good.
    void TurnToMultiplayerCar();

    // ---- Wheels. After a change to a wheel set call `LoadWheels`, or `DoWheelsSize` if only sizes changed.
    std::vector<Ref<Node>> GetAllWheels() const;
    void LoadWheels();
    void LoadFrontWheels() { LoadRimsAndTires(AxleAt(Side::Front)); }
    void LoadRearWheels() { LoadRimsAndTires(AxleAt(Side::Rear)); }
    void LoadFrontTankTracks() { LoadTankTracks(AxleAt(Side::Front)); }
    void LoadRearTankTracks() { LoadTankTracks(AxleAt(Side::Rear)); }
    void LoadSpareWheels();
    void DoWheelsSize();
    void SetStockWheels();
    void SetRandomWheels();

    // ---- The set-up record
    SuspensionControllerData getSuspensionControllerData() const;
    /// Clamps the record to the limits and applies it. A damaged one changes nothing and gives false.
    bool SetSuspensionControllerData(const SuspensionControllerData& sData);
    /// The same, from `SuspensionControllerData::ToText`.
    bool ImportData(const std::string& xmlString);
    /// Resets whatever the player can change.
    void SetStockSuspensionsValues();
    static std::vector<SuspensionValue> ClampSuspensionValues(std::vector<SuspensionValue> input,
                                                              std::string_view suspensionName);
    static WheelsControls& ClampWheelSizes(WheelsControls& wheelControls, std::string_view suspensionName);

    /// Shows the chosen model of each axle and gives it wheels. Works on a dormant vehicle too, as for a picture.
    void FitChosenModels();

    void OnCreate() override;
    void OnFrame() override;

private:
    /// The fields of one axle.
    struct Axle {
        std::vector<Ref<Suspension>>& models;
        int& index;
        Ref<Suspension>& model;
        WheelsControls& wheels;
        std::vector<Ref<Node>>& rims;
        std::vector<Ref<Node>>& tires;
        std::vector<Ref<Node>>& sizeBones;
    };
    Axle AxleAt(Side side);
    std::array<Axle, 2> Axles() { return {AxleAt(Side::Front), AxleAt(Side::Rear)}; }

    void ListModels();
    static bool Select(const Axle& axle, int index);
    void BindFrontWheels();
    void BindRearWheels();
    bool IsBike() const;

    static void RemoveWheels(const Axle& axle);
    Node& AddPart(const std::string& asset, Node& parent) const;
    void LoadRimsAndTires(const Axle& axle);
    void LoadTankTracks(const Axle& axle);
    void SizeRimsAndTires(const Axle& axle) const;

    bool Accepts(const SuspensionControllerData& record) const;
};
