// The catalogue of the game's vehicles, read from assets/vehicles.
#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "game/vehicle/vehicle_type.h"

class Yaml;

/// The first four are the career's vehicle types, by their stored numbers.
enum class FleetGroup { Trucks, Crawlers, Atvs, Premium, FieldFinds };

struct FleetEntry {
    std::string id;    ///< The name of its file and of its template.
    std::string name;  ///< As players read it.
    std::string description;
    FleetGroup group = FleetGroup::Trucks;
    int index = 0;  ///< Within its group. Field find n has index n - 1.
    CustomVP::VehicleType kind{};
    int price = 0;  ///< In coins.
    /// The showroom's bars, 0..1.
    float race = 0;
    float brake = 0;
    float handling = 0;
    Color paint;  ///< From the factory.

    std::string TemplatePath() const { return "Vehicles/" + id; }
    /// A template that has its wheels without being woken, for `Snapshot::OfTemplate`.
    std::string PortraitPath() const { return "Portraits/" + id; }
    /// Shared by every copy, and kept across scenes. Its "_Color" is the paint of those without a colour of their own.
    MaterialPtr BodyMaterial() const;
};

namespace Fleet {

/// By group, then by index.
const std::vector<FleetEntry>& All();
std::span<const FleetEntry> Group(FleetGroup group);
/// A career vehicle. An unknown type or index counts as 0.
const FleetEntry& Career(int type, int index);
/// Null for an unknown ID.
const FleetEntry* Find(std::string_view id);
/// An empty or unknown ID gives truck 0.
const FleetEntry& FindOrFirst(std::string_view id);

/// The IDs in no order, without reading the files.
std::vector<std::string> Ids();
Yaml LoadFile(const std::string& id);

}  // namespace Fleet
