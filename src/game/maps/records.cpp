/*
 * Writes map records as single lines of text and reads them back. Fields are joined with '|', and
 * lists inside a record use a second or third separator. Reading takes the fields in the order in
 * which writing put them, so the two methods of a record must be changed together. The new record
 * is built in full before it is assigned to `*this`, so an exception on the way leaves the old
 * values in place.
 */
#include "game/maps/records.h"

#include <fmt/format.h>

#include "game/maps/fields.h"

namespace {

constexpr float kHundredths = 100;
constexpr float kTenths = 10;

/// A whole angle comes back from a rotation a hair too small, and would lose a degree each time the map is stored.
int WholeDegrees(float angle) {
    constexpr float kHair = 0.01f;
    // 89.995 lies within the hair of 90 and is stored as 90, while 89.5 is cut to 89. The
    // remainder keeps its sign: 450 becomes 90 and -90 stays -90.
    return Truncated(std::abs(angle - Round(angle)) <= kHair ? Round(angle) : angle) % 360;
}

}  // namespace

std::string TerrainStamp::Serialize() const {
    // Place, angle and size lose their fraction, so 12.7 is stored as 12. The strength is the one
    // number here that keeps one.
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", int(stampAction), stampTextureID, Truncated(stampPosition.x),
                       Truncated(stampPosition.y), Truncated(stampRotation), Truncated(stampSize),
                       RoundedText(stampStrength, kHundredths), extraInt);
}

void TerrainStamp::Deserialize(std::string_view data) {
    // Initialisers in braces run from left to right, so the calls below use up the fields in the
    // order of the struct's members.
    Fields fields(data, '|', "a stamp");
    *this = {.stampAction = ModAction(fields.Int()),
             .stampTextureID = fields.Int(),
             .stampPosition = Vec2{fields.Float(), fields.Float()},
             .stampRotation = fields.Float(),
             .stampSize = fields.Float(),
             .stampStrength = fields.Float(),
             .extraInt = fields.Int()};
}

std::string TerrainPath::Serialize() const {
    std::string data = fmt::format("{}|{}|{}|{}|{}|", int(pathAction), RoundedText(pathWidth, kHundredths),
                                   RoundedText(pathStrength, kHundredths), pathPattern, extraInt);
    // The height of a point is dropped: (12.7, 3, 40.2) becomes "12/40|".
    for (const Vec3& point : pathPositions) data += fmt::format("{}/{}|", Truncated(point.x), Truncated(point.z));
    return data;
}

void TerrainPath::Deserialize(std::string_view data) {
    Fields fields(data, '|', "a path");
    TerrainPath path{.pathAction = ModAction(fields.Int()),
                     .pathWidth = fields.Float(),
                     .pathStrength = fields.Float(),
                     .pathPattern = fields.Int(),
                     .extraInt = fields.Int()};
    // A piece that does not split into exactly two numbers is passed over instead of refused, and
    // so is an empty end after the last '|'. The points come back with a height of 0.
    while (fields.Left() > 0) {
        Fields point(fields.Text(), '/', "a path's point");
        if (point.Left() == 2) path.pathPositions.push_back(Vec3{float(point.Int()), 0, float(point.Int())});
    }
    *this = std::move(path);
}

std::string PropRecord::Serialize() const {
    std::string data = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|", propID, PointText(position, "|"),
                                   WholeDegrees(angles.x), WholeDegrees(angles.y), WholeDegrees(angles.z),
                                   PointText(scale, "|"), text::FromBool(extra0Enabled), text::FromBool(extra1Enabled),
                                   debrisSeed, debrisCount, text::FromFloat(currentLift));
    // A joint is "left!right|", with '/' between the coordinates, so the three separators never
    // clash when the line is split again.
    for (const auto& [left, right] : corners) data += PointText(left, "/") + "!" + PointText(right, "/") + "|";
    return data;
}

void PropRecord::Deserialize(std::string_view data) {
    Fields fields(data, '|', "a prop");
    PropRecord prop{.propID = fields.Int(),
                    .position = fields.Point(),
                    .angles = fields.Point(),
                    .scale = fields.Point(),
                    .extra0Enabled = fields.Bool(),
                    .extra1Enabled = fields.Bool(),
                    .debrisSeed = fields.Int(),
                    .debrisCount = fields.Int(),
                    .currentLift = fields.Float()};
    // The text ends with '|', which leaves one empty piece after the last joint. Stopping at one
    // keeps it from being read as a joint.
    while (fields.Left() > 1) {
        Fields joint(fields.Text(), '!', "a prop's joint");
        // `emplace_back` adds the pair in place, and the loop then fills its left and right corner
        // in turn.
        for (Vec3& corner : prop.corners.emplace_back()) corner = Fields(joint.Text(), '/', "a prop's corner").Point();
    }
    *this = std::move(prop);
}

std::string RouteRecord::Serialize() const {
    // A '|' within either text would shift all the fields after it, hence `OneField`.
    std::string data = OneField(routeName) + "|" + OneField(routeID) + "|";
    // Unlike the points of a path, checkpoints keep their height, and one decimal: 12.34 is
    // written as 12.3.
    for (const Vec3& at : checkpoints)
        data += fmt::format("{};{};{}|", RoundedText(at.x, kTenths), RoundedText(at.y, kTenths),
                            RoundedText(at.z, kTenths));
    return data;
}

void RouteRecord::Deserialize(std::string_view data) {
    Fields fields(data, '|', "a route");
    RouteRecord route{.routeName = fields.Text(), .routeID = fields.Text()};
    while (fields.Left() > 1) route.checkpoints.push_back(Fields(fields.Text(), ';', "a checkpoint").Point());
    *this = std::move(route);
}
