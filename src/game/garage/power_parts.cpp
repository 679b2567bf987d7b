/*
 * Reads the upgrade catalogue once and flattens it into one list with a row for each stage of each
 * kind. GetPart searches that list, and the pointers it returns stay valid because the list is
 * never changed after loading.
 */
#include "game/garage/power_parts.h"

#include <fmt/format.h>

#include "engine/storage/yaml.h"

namespace {

void AddRows(const Yaml& kind, std::vector<PowerPart>& parts) {
    // One object serves as the template for the whole kind: the type and vehicle stay, while the
    // loop overwrites price, percentage and text before each copy is stored.
    PowerPart part;
    part.partType = kind["kind"].AsEnum<PowerPartType>({"EngineBlock", "Head", "Valvetrain", "Grip", "Weight", "Diesel",
                                                        "Durability", "Gearbox", "Ebrake", "Gearing", "EnginePower",
                                                        "TankTracks", "Blower", "Turbo"});
    if (kind.Get("trucksOnly", false)) part.vehicleType = CustomVP::VehicleType::Truck;
    // Stages count up from here: a firstStage of 1 with three rows gives stages 1, 2 and 3.
    kind.Optional("firstStage", part.Stage);
    for (const Yaml& row : kind["stages"].Items()) {
        part.partCost = row.Get("price", 0);
        part.IncrementPercantage = row.Get("percent", 0.0f);
        part.Description = row.Get<std::string>("text", "");
        // Stage 0 is stock and adds nothing, so it gets no effect line.
        if (kind.Has("effect") && part.Stage > 0)
            part.Description += "\r\n" + fmt::format(fmt::runtime(kind["effect"].Scalar()), row.Get("percent", 0));
        parts.push_back(part);
        ++part.Stage;
    }
}

}  // namespace

const std::vector<PowerPart>& PowerParts::Parts() {
    static const std::vector<PowerPart> parts = [] {
        const Yaml file = Yaml::Load("garage/power_parts.yaml");
        std::vector<PowerPart> rows;
        for (const Yaml& kind : file.Items()) AddRows(kind, rows);
        return rows;
    }();
    return parts;
}

const PowerPart* PowerParts::GetPart(CustomVP::VehicleType vehicleType, PowerPartType partType, int stage) {
    // A row for the exact vehicle wins over a general one, wherever they stand in the list,
    // because the whole list is searched for it first.
    for (const CustomVP::VehicleType wanted : {vehicleType, CustomVP::VehicleType::Any}) {
        for (const PowerPart& part : Parts()) {
            if (part.partType == partType && part.Stage == stage && part.vehicleType == wanted) return &part;
        }
    }
    return nullptr;
}
