#pragma once

#include <map>

#include "engine/math/curve.h"
#include "engine/scene/node.h"
#include "game/vehicle/vehicle_type.h"

class LineRenderer;
namespace ui {
class Chart;
}
namespace CustomVP {
class CarController;
}

/// Runs a vehicle up on rollers and charts its power: the shape of its kind, scaled to its own peak.
class DynoRoomController : public Component {
public:
    static inline Ref<DynoRoomController> Instance;

    /// A kind's relative power by engine speed, and its horsepower for each unit of the power model's peak.
    struct PowerShape {
        Curve curve;
        float HPMultiplier = 2;
    };

    Ref<ui::Chart> graph;  ///< Its two series are horsepower and torque.
    Ref<Node> CarPos;
    Ref<Node> FrontDynoStand;
    Ref<Node> RearDynoStand;
    std::vector<Ref<Node>> Rollers;
    std::vector<Ref<LineRenderer>> FStraps;
    std::vector<Ref<LineRenderer>> RStraps;
    std::map<CustomVP::VehicleType, PowerShape> shapes;
    Curve DieselTruckCurve;
    float TorqueCurveMultiplier = 0.5f;

    float DynoRatio = 0;  ///< 0 at idle, 1 at full power.
    std::vector<Vec2> HPCurve;
    std::vector<Vec2> TQCurve;

    void InitializeDyno(Node& Vehicle);
    /// Begins anew if a run is on.
    void StartDyno();
    bool Running() const { return dynoRoutine.Running(); }
    void BuildCurve(float PeakHP);

    void OnCreate() override { Instance = this; }
    void OnFrame() override;

private:
    Routine DoDyno();
    void Strap(const std::vector<Ref<LineRenderer>>& straps, const Node* winchPoint, size_t axle) const;

    Ref<CustomVP::CarController> car;
    Task dynoRoutine;
};
