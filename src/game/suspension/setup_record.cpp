/*
 * Turns a suspension set-up into XML and back. Each type has one `Fields` overload that names its
 * fields, and the same overload serves both directions: handed an `XmlWriter` it writes them,
 * handed an `XmlReader` it fills them. The text functions wrap the node functions in a document
 * with a single root element.
 */
#include "game/suspension/setup_record.h"

#include "game/foundation/xml_fields.h"

constexpr const char* kRootName = "SuspensionControllerData";

static void Fields(auto& xml, ValueType& type) {
    xml.Choice(type, {"Float", "Int"});
}

static void Fields(auto& xml, SuspensionValue& value) {
    xml("ValueName", value.ValueName);
    xml("valueType", value.valueType);
    xml("FloatValue", value.FloatValue);
    xml("IntValue", value.IntValue);
}

static void Fields(auto& xml, WheelsControls& set) {
    xml("DefaultWheelColliderRadius", set.DefaultWheelColliderRadius);
    xml("Stage", set.Stage);
    xml("TankTracks", set.TankTracks);
    xml("TankTracksWheelCollidersRadius", set.TankTracksWheelCollidersRadius);
    xml("duallyTires", set.duallyTires);
    xml("Rim", set.Rim);
    xml("Tire", set.Tire);
    xml("RimSize", set.RimSize);
    xml("WheelsRadius", set.WheelsRadius);
    xml("WheelsWidth", set.WheelsWidth);
}

static void Fields(auto& xml, SuspensionData& model) {
    xml("SuspensionName", model.SuspensionName);
    xml("AllValues", model.AllValues, "SuspensionValue");
    xml("UpgradeStage", model.UpgradeStage);
}

static void Fields(auto& xml, SuspensionControllerData& record) {
    xml("SelectedFrontSuspension", record.SelectedFrontSuspension);
    xml("SelectedRearSuspension", record.SelectedRearSuspension);
    xml("AllSuspensionsDatas", record.AllSuspensionsDatas, "SuspensionData");
    xml("FrontWheelsControls", record.FrontWheelsControls);
    xml("RearWheelsControls", record.RearWheelsControls);
}

void SuspensionControllerData::WriteXml(pugi::xml_node element) const {
    // `Fields` takes its object by non-const reference, since reading assigns through it, so a
    // const record is written from a copy.
    SuspensionControllerData copy = *this;
    XmlWriter{element}.Put(copy);
}

std::optional<SuspensionControllerData> SuspensionControllerData::ReadXml(pugi::xml_node element) {
    SuspensionControllerData record;
    // The reader shares this flag with the caller: one bad field drops the whole record, so nobody
    // receives a half-filled one.
    bool sound = true;
    XmlReader{element, sound}.Get(record);
    return sound ? std::optional(std::move(record)) : std::nullopt;
}

std::string SuspensionControllerData::ToText() const {
    pugi::xml_document document;
    WriteXml(document.append_child(kRootName));
    return XmlText(document);
}

std::optional<SuspensionControllerData> SuspensionControllerData::FromText(const std::string& xml) {
    pugi::xml_document document;
    // Text that does not parse ends here. Well-formed text under another root gives a null node
    // instead, which then fails in `ReadXml` for want of its fields.
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    return ReadXml(document.child(kRootName));
}
