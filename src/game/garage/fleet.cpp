/*
 * Loads the vehicle catalogue from YAML once, on first use, and answers lookups from that one
 * sorted list. The order by group and index carries the rest: Group finds its range by binary
 * search, and Career takes a position within that range. References, spans and pointers handed out
 * point into the list, which does not change after loading.
 */
#include "game/garage/fleet.h"

#include "engine/scene/assets.h"
#include "engine/storage/paths.h"
#include "engine/storage/yaml.h"
#include "game/garage/body_shaders.h"
#include "game/garage/wraps.h"

namespace {

FleetEntry ReadEntry(const std::string& id) {
    const Yaml file = Fleet::LoadFile(id);
    const Yaml& showroom = file["showroom"];
    return {.id = id,
            .name = file["name"].Scalar(),
            .description = file["description"].Scalar(),
            .group = showroom["group"].AsEnum<FleetGroup>({"trucks", "crawlers", "atvs", "premium", "field finds"}),
            .index = showroom["index"].As<int>(),
            .kind = file["kind"].AsEnum<CustomVP::VehicleType>(
                {"Any", "Truck", "ATV", "SideBySide", "Crawler", "Bike", "TurnKey"}),
            .price = showroom.Get("price", 0),
            .race = showroom["race"].As<float>(),
            .brake = showroom["brake"].As<float>(),
            .handling = showroom["handling"].As<float>(),
            .paint = file["paint"].As<Color>()};
}

std::vector<FleetEntry> ReadFleet() {
    std::vector<FleetEntry> fleet;
    for (const std::string& id : Fleet::Ids()) fleet.push_back(ReadEntry(id));
    // Directory order is unspecified, so the sort is what makes positions stable.
    std::ranges::sort(fleet, {}, [](const FleetEntry& entry) { return std::pair(entry.group, entry.index); });
    return fleet;
}

}  // namespace

MaterialPtr FleetEntry::BodyMaterial() const {
    // The lambda runs only when nothing is cached under this key; later calls get the same
    // material.
    return Assets::Cached<Material>("Paint/" + id, [this] {
        Material material(BodyShaders::kBody);
        material.name = id;
        material.Set("_Color", paint);
        // An alpha of 0 lets the factory "_Color" show until a vehicle sets its own paint as an
        // override.
        material.Set("_PaintColor", kClear);
        material.Set("_WrapColor", kClear);
        material.Set("_BakedWrap", BakeWraps({}));
        material.Set("_ReflectionStrength", 1.0f);
        return material;
    });
}

namespace Fleet {

const std::vector<FleetEntry>& All() {
    static const std::vector<FleetEntry> fleet = ReadFleet();
    return fleet;
}

std::span<const FleetEntry> Group(FleetGroup group) {
    // Binary search is valid here only because All() is sorted by group first. A group without
    // vehicles gives an empty span.
    const auto found = std::ranges::equal_range(All(), group, {}, &FleetEntry::group);
    return {found.begin(), found.end()};
}

// The two fallbacks are independent: type 7 with index 2 gives the third truck, and type 1 with
// index 99 gives the first crawler. Field finds lie past Premium, so their number counts as
// unknown too. The chosen group must not be empty, since element 0 is the last resort.
const FleetEntry& Career(int type, int index) {
    const bool known = type >= 0 && type <= static_cast<int>(FleetGroup::Premium);
    const auto group = Group(known ? static_cast<FleetGroup>(type) : FleetGroup::Trucks);
    return group[index >= 0 && index < std::ssize(group) ? index : 0];
}

const FleetEntry* Find(std::string_view id) {
    const auto found = std::ranges::find(All(), id, &FleetEntry::id);
    return found == All().end() ? nullptr : &*found;
}

const FleetEntry& FindOrFirst(std::string_view id) {
    const FleetEntry* found = Find(id);
    // The first entry in sorted order is the first truck. An empty catalogue makes at() throw.
    return found ? *found : All().at(0);
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("vehicles"))) {
        // The stem is the ID, so "abc.yaml" gives "abc"; files with another extension are ignored.
        if (file.path().extension() == ".yaml") ids.push_back(file.path().stem());
    }
    return ids;
}

Yaml LoadFile(const std::string& id) {
    return Yaml::Load("vehicles/" + id + ".yaml");
}

}  // namespace Fleet
