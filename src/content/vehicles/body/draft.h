// A body while it is being built. Its space has the ground at y = 0 and the middle of the wheelbase at z = 0, and a
// place that comes in pairs is given on the right.
#pragma once

#include "content/vehicles/body/forms.h"
#include "engine/storage/yaml.h"

namespace body {

/// Where the wheels stand.
struct Stance {
    float wheelbase = 0;
    float track = 0;
    float wheelRadius = 0;
    float tandem = 0;  ///< Between two rear axles, whose middle is where one would be.
};
void Read(const Yaml& yaml, Stance& stance);

/// A level rectangle across the vehicle, such as a roof or the rim of a load bed.
struct Deck {
    float halfWidth = 0;
    float y = 0;
    float front = 0;
    float rear = 0;

    float Length() const { return front - rear; }
};

/// Where the driver is. On a vehicle with a saddle he sits on the centre line.
struct Seating {
    Vec3 hips;
    Vec3 eyes;
    float lookDown = 0;  ///< Degrees.
    Pose steering;       ///< The hub of the wheel or bars, which turn about its z.
    Vec3 hand;           ///< The right one, in the space of `steering`.
    Vec3 foot;           ///< The right one, from `hips`.
};

/// The places on a body that fittings, lamps and cables go to.
struct Mounts {
    Vec3 frontBumper;  ///< Its right end.
    Vec3 rearBumper;
    Vec3 headlamp;
    Vec3 tailLamp;
    Vec3 exhaust;
    Vec3 engine;  ///< The middle of its top.
    Vec3 cargo;   ///< Where a repair pack stands.
    Vec3 cowl;    ///< The foot of the front pillar.
    std::optional<Deck> roof;
    std::optional<Deck> bed;
    std::optional<Deck> sill;
    std::optional<Pose> spare;
    /// Each runs from front to back along the skin, with `inner` and `outer` both on it.
    std::vector<std::vector<WingPoint>> arches;
};

struct Draft {
    Stance stance;
    Builder solid;
    Builder glass;
    Builder steering;  ///< In the space of `seating.steering`.
    Mounts mounts;
    Seating seating;
    std::vector<Bounds> colliders;
};

/// A line along the vehicle: a value for each z, straight between its points, which run from front to back.
struct Profile {
    std::vector<Vec2> points;

    float At(float z) const;
};
void Read(const Yaml& yaml, Profile& profile);

/// The outlines of a body up to its belt line.
struct Lines {
    Profile top;
    Profile bottom;
    Profile plan;  ///< Half the width.

    float Nose() const { return plan.points.front().x; }
    float Tail() const { return plan.points.back().x; }
    Vec3 Belt(float z) const { return {plan.At(z), top.At(z), z}; }
};
void Read(const Yaml& yaml, Lines& lines);

/// What stands on the belt line over the seats, be it a cabin or a cage. Each pair is front z, rear z.
struct Canopy {
    Vec2 base;
    Vec2 roof;
    float height = 0;
    float lean = 0.12f;  ///< How much narrower it is at the top, on each side.
};
void Read(const Yaml& yaml, Canopy& canopy);

// Each of these builds one section of a vehicle's file, and notes the mounts that it settles.

/// Sheet metal from the sills to the belt line, with arches, a hood, and wells for the seats and a bed.
void AddShell(Draft& draft, const Yaml& shell, const Lines& lines, const Canopy& canopy);
/// A chassis of tubes with flat panels, in place of a shell.
void AddTubeFrame(Draft& draft, const Yaml& frame, const Lines& lines, const Canopy& canopy);
void AddCabin(Draft& draft, const Yaml& cabin, const Lines& lines, const Canopy& canopy);
void AddCage(Draft& draft, const Yaml& cage, const Lines& lines, const Canopy& canopy);
/// Seats, dashboard and steering wheel.
void AddCockpit(Draft& draft, const Yaml& cockpit, const Lines& lines, const Canopy& canopy);
/// Rails, gearbox and exhaust under a shell.
void AddLadderChassis(Draft& draft, const Lines& lines);
/// `face` stands in the middle of an end of the body, with z outwards; `size` is the room there.
void AddFront(Draft& draft, const Yaml& front, const Pose& face, Vec2 size);
void AddRear(Draft& draft, const Yaml& rear, const Pose& face, Vec2 size);
/// The frame, bars and foot rests of a quad or a bike.
void AddSaddleFrame(Draft& draft, const Yaml& saddle);
/// A list of free forms: hulls, wings, tubes, panels, boxes and lamps.
void AddPieces(Builder& builder, const Yaml& pieces);

}  // namespace body
