#include "game/suspension/setup_record.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/text.h"

namespace {

constexpr const char* kRootName = "SuspensionControllerData";

// Each record lists its fields once, for the writer and the reader alike.

void Fields(auto& xml, SuspensionValue& value) {
    xml("ValueName", value.ValueName);
    xml("valueType", value.valueType);
    xml("FloatValue", value.FloatValue);
    xml("IntValue", value.IntValue);
}

void Fields(auto& xml, WheelsControls& set) {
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

void Fields(auto& xml, SuspensionData& model) {
    xml("SuspensionName", model.SuspensionName);
    xml("AllValues", model.AllValues, "SuspensionValue");
    xml("UpgradeStage", model.UpgradeStage);
}

void Fields(auto& xml, SuspensionControllerData& record) {
    xml("SelectedFrontSuspension", record.SelectedFrontSuspension);
    xml("SelectedRearSuspension", record.SelectedRearSuspension);
    xml("AllSuspensionsDatas", record.AllSuspensionsDatas, "SuspensionData");
    xml("FrontWheelsControls", record.FrontWheelsControls);
    xml("RearWheelsControls", record.RearWheelsControls);
}

struct Writer {
    pugi::xml_node element;

    void operator()(const char* name, auto& field) { Writer{element.append_child(name)}.Put(field); }
    void operator()(const char* name, auto& list, const char* itemName) {
        Writer items{element.append_child(name)};
        for (auto& item : list) items(itemName, item);
    }

    void Put(std::string value) { element.text() = value.c_str(); }
    void Put(float value) { Put(text::FromFloat(value)); }
    void Put(int value) { Put(std::to_string(value)); }
    void Put(bool value) { Put(text::FromBool(value)); }
    void Put(ValueType type) { Put(std::string(type == ValueType::Int ? "Int" : "Float")); }
    void Put(std::optional<WheelsControls>& set) {
        if (set) Put(*set);
    }
    void Put(auto& record) { Fields(*this, record); }
};

struct Reader {
    pugi::xml_node element;
    bool& sound;

    void operator()(const char* name, auto& field) { Child(name).Get(field); }
    void operator()(const char* name, auto& list, const char* itemName) {
        const pugi::xml_node items = Child(name).element;
        for (const pugi::xml_node item : items.children(itemName)) Reader{item, sound}.Get(list.emplace_back());
    }

    Reader Child(const char* name) {
        sound &= !element.child(name).empty();
        return {element.child(name), sound};
    }
    template <class T>
    void Take(std::optional<T> parsed, T& field) {
        sound &= parsed.has_value();
        field = parsed.value_or(field);
    }
    void Get(std::string& value) { value = element.child_value(); }
    void Get(float& value) { Take(text::ParseFloat(element.child_value()), value); }
    void Get(int& value) { Take(text::ParseInt(element.child_value()), value); }
    void Get(bool& value) { Take(text::ParseBool(element.child_value()), value); }
    void Get(ValueType& type) { type = text::Trim(element.child_value()) == "Int" ? ValueType::Int : ValueType::Float; }
    void Get(std::optional<WheelsControls>& set) { Get(set.emplace()); }
    void Get(auto& record) { Fields(*this, record); }
};

}  // namespace

void SuspensionControllerData::WriteXml(pugi::xml_node element) const {
    SuspensionControllerData copy = *this;
    Writer{element}.Put(copy);
}

std::optional<SuspensionControllerData> SuspensionControllerData::ReadXml(pugi::xml_node element) {
    SuspensionControllerData record;
    bool sound = true;
    Reader{element, sound}.Get(record);
    return sound ? std::optional(std::move(record)) : std::nullopt;
}

std::string SuspensionControllerData::ToText() const {
    pugi::xml_document document;
    WriteXml(document.append_child(kRootName));
    std::ostringstream xml;
    document.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
    return xml.str();
}

std::optional<SuspensionControllerData> SuspensionControllerData::FromText(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    return ReadXml(document.child(kRootName));
}
