/*
 * Turns a vehicle's record into XML text and back. One set of Fields overloads serves both
 * directions: the writer or reader passed in as xml decides whether a field is stored or filled.
 * Reading gathers failures in a single flag, then checks the name and the ranges, so a caller gets
 * either a complete record or an exception.
 */
#include "game/garage/vehicle_record.h"

#include "game/foundation/xml_fields.h"
#include "game/garage/fleet.h"

using CustomVP::CarControllerData;

// The element names here and below are the stored format. Rename one, and text written under the
// old name no longer reads.
static void Fields(auto& xml, Color& color) {
    xml("r", color.r);
    xml("g", color.g);
    xml("b", color.b);
    xml("a", color.a);
}

namespace glm {
// It stands in glm so that argument-dependent lookup finds it: the serializer's templates reach an
// overload through the namespace of the field's type.
static void Fields(auto& xml, Vec4& vector) {
    xml("x", vector.x);
    xml("y", vector.y);
    xml("z", vector.z);
    xml("w", vector.w);
}
}  // namespace glm

static void Fields(auto& xml, VehicleData& data) {
    xml("VehicleName", data.VehicleName);
    xml("PurchasedPartsList", data.PurchasedPartsList, "string");
    xml("equippedTrailer", data.equippedTrailer);
}

static void Fields(auto& xml, PartGroupData& group) {
    xml("GroupName", group.GroupName);
    xml("InstalledPart", group.InstalledPart);
    xml("color", group.color);
}

static void Fields(auto& xml, Wrap& wrap) {
    xml("ID", wrap.ID);
    xml("Coords", wrap.Coords);
    xml("color", wrap.color);
}

static void Fields(auto& xml, BodyPartsData& body) {
    xml("Dirtiness", body.Dirtiness);
    xml("partGroupsData", body.partGroupsData, "PartGroupData");
    xml("Wraps", body.Wraps, "Wrap");
    xml("BodyColor", body.BodyColor);
    xml("WrapColor", body.WrapColor);
    xml("FRimsColor", body.FRimsColor);
    xml("FBeadlocksColor", body.FBeadlocksColor);
    xml("RRimsColor", body.RRimsColor);
    xml("RBeadlocksColor", body.RBeadlocksColor);
    xml("WrapID", body.WrapID);
    xml("WrapCoords", body.WrapCoords);
    xml("GlossyPaint", body.GlossyPaint);
}

namespace CustomVP {
static void Fields(auto& xml, TransmissionType& type) {
    xml.Choice(type, {"0", "1"});
}

static void Fields(auto& xml, CarControllerData& car) {
    xml("EngineBlockStage", car.EngineBlockStage);
    xml("HeadStage", car.HeadStage);
    xml("ValvetrainStage", car.ValvetrainStage);
    xml("GripStage", car.GripStage);
    xml("WeightStage", car.WeightStage);
    xml("DurabilityStage", car.DurabilityStage);
    xml("TurboStage", car.TurboStage);
    xml("BlowerStage", car.BlowerStage);
    xml("DieselStage", car.DieselStage);
    xml("TransmissionType", car.transmissionType);
    xml("GearingStage", car.GearingStage);
    xml("Ebrake", car.Ebrake);
    xml("GearRatios", car.GearRatios, "float");
    xml("LowGearRatio", car.LowGearRatio);
    xml("FuelRatio", car.FuelRatio);
    xml("TimingRatio", car.TimingRatio);
    xml("PerfectFuelRatio", car.PerfectFuelRatio);
    xml("PerfectTimingRatio", car.PerfectTimingRatio);
    xml("CarHealth", car.CarHealth);
}
}  // namespace CustomVP

namespace {

constexpr const char* kRoot = "Vehicle";
constexpr const char* kVehicle = "VehicleData";
constexpr const char* kBody = "BodyPartsData";
constexpr const char* kCar = "CarControllerData";
constexpr const char* kSuspension = "SuspensionControllerData";

// The message is a clause that says what is wrong, and it becomes the text of the exception.
void Demand(bool holds, const char* otherwise) {
    if (!holds) throw std::invalid_argument(otherwise);
}

// NaN fails both comparisons and so counts as out of range. An empty list passes, so a car without
// gear ratios is accepted.
bool AllWithin(const std::vector<float>& values, float low, float high) {
    return std::ranges::all_of(values, [=](float value) { return value >= low && value <= high; });
}

void CheckColor(Color color) {
    Demand(AllWithin({color.r, color.g, color.b, color.a}, 0, 1), "a colour is out of range");
}

void CheckWrap(const Wrap& wrap) {
    constexpr float kFarthest = 1000;
    const Vec4 coords = wrap.Coords;
    Demand(wrap.ID >= 0 && AllWithin({coords.x, coords.y, coords.z, coords.w}, -kFarthest, kFarthest),
           "a wrap is out of range");
    CheckColor(wrap.color);
}

void Check(const BodyPartsData& body) {
    Demand(AllWithin({body.Dirtiness}, 0, 1), "the dirt is out of range");
    for (const Color color :
         {body.BodyColor, body.FRimsColor, body.FBeadlocksColor, body.RRimsColor, body.RBeadlocksColor})
        CheckColor(color);
    for (const PartGroupData& group : body.partGroupsData) CheckColor(group.color);
    // The single wrap kept beside the list is put together as a Wrap, in the order ID,
    // coordinates, colour, so that it meets the same limits as the layers.
    CheckWrap({body.WrapID, body.WrapCoords, body.WrapColor});
    std::ranges::for_each(body.Wraps, CheckWrap);
}

void Check(const CarControllerData& car) {
    constexpr int kTopStage = 4;
    constexpr float kTuneReach = 10;
    // The least and the greatest ratio. The lower bound lies above 0, so zero and negative ratios
    // are refused.
    constexpr Vec2 kRatios{0.01f, 100};
    // Ebrake is held to the same 0 to 4 as the upgrade stages. A new stage field must be added to
    // this list, or it is read without a range check.
    for (const int stage :
         {car.EngineBlockStage, car.HeadStage, car.ValvetrainStage, car.GripStage, car.WeightStage, car.DurabilityStage,
          car.TurboStage, car.BlowerStage, car.DieselStage, car.GearingStage, car.Ebrake})
        Demand(stage >= 0 && stage <= kTopStage, "a stage is out of range");
    Demand(AllWithin(car.GearRatios, kRatios.x, kRatios.y) && AllWithin({car.LowGearRatio}, kRatios.x, kRatios.y),
           "a gear ratio is out of range");
    Demand(AllWithin({car.FuelRatio, car.TimingRatio, car.PerfectFuelRatio, car.PerfectTimingRatio}, -kTuneReach,
                     kTuneReach),
           "the tune is out of range");
    Demand(AllWithin({car.CarHealth}, 0, 100), "the health is out of range");
}

}  // namespace

std::string VehicleRecord::ToText() const {
    // The Fields overloads take their data by mutable reference, because reading fills it. Writing
    // from a const method therefore needs a copy.
    VehicleRecord copy = *this;
    pugi::xml_document document;
    XmlWriter xml{document.append_child(kRoot)};
    xml(kVehicle, copy.vehicle);
    // An absent section gets no element at all. FromText tells by the missing element that the
    // vehicle lacks the component, so an empty one would not mean the same.
    if (body) xml(kBody, copy.body);
    if (car) xml(kCar, copy.car);
    if (suspension) suspension->WriteXml(xml.element.append_child(kSuspension));
    return XmlText(document);
}

VehicleRecord VehicleRecord::FromText(std::string_view text) {
    // The length is tested before parsing, so an oversized text costs no parsing work.
    Demand(text.size() <= kMaxTextSize, "it is too long");
    // The parser skips a document type, so it expands no entities but XML's own five.
    pugi::xml_document document;
    Demand(document.load_buffer(text.data(), text.size()), "it is not XML");

    VehicleRecord record;
    bool sound = true;
    XmlReader xml{document.child(kRoot), sound};
    // This section is read without first looking for it, as each record must have one. The body,
    // car and suspension sections are read just where their element exists.
    xml(kVehicle, record.vehicle);
    if (xml.element.child(kBody)) xml(kBody, record.body);
    if (xml.element.child(kCar)) xml(kCar, record.car);
    if (const pugi::xml_node section = xml.element.child(kSuspension)) {
        record.suspension = SuspensionControllerData::ReadXml(section);
        // A suspension section that is present but unreadable comes back empty. It has to count as
        // a failure here, or it would pass for a vehicle without suspension data.
        sound &= record.suspension.has_value();
    }
    // This comes before the checks below, which make sense only for fields that were really read.
    Demand(sound, "a field is missing or cannot be read");

    Demand(Fleet::Find(record.vehicle.VehicleName), "it names no known vehicle");
    if (record.body) Check(*record.body);
    if (record.car) Check(*record.car);
    return record;
}
