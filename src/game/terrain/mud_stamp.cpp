/*
 * Writes a mud stamp as one line of text, reads it back, and tells whether a point lies under a
 * stamp. `Serialize` and `Deserialize` must agree on the order of the fields, which `|` separates,
 * with `/` inside the position.
 */
#include "game/terrain/mud_stamp.h"

#include <fmt/format.h>

#include "engine/core/text.h"

std::string MudStamp::Serialize() const {
    using text::FromFloat;
    return fmt::format("{}|{}|{}/{}/{}|{}|{}|{}", stampTextureID, FromFloat(stampRotation), FromFloat(stampPosition.x),
                       FromFloat(stampPosition.y), FromFloat(stampPosition.z), FromFloat(stampSize),
                       FromFloat(mudDepth), FromFloat(mudViscosity));
}

// Every field is parsed before the assignment, so a throw leaves the stamp as it was.
// `stampIndicator` is not in the text and is carried over.
void MudStamp::Deserialize(std::string_view data) {
    const auto number = [](const std::vector<std::string>& fields, size_t index, const char* what) {
        const auto value = index < fields.size() ? text::ParseFloat(fields[index]) : std::nullopt;
        if (!value) throw std::invalid_argument(fmt::format("a mud stamp's {} is not a number", what));
        return *value;
    };
    const auto fields = text::Split(data, '|');
    // Text that is no integer becomes -1 and so fails the range check below.
    const int pattern = text::ParseInt(fields[0]).value_or(-1);
    if (pattern < 0 || pattern >= kPatterns) throw std::invalid_argument("a mud stamp's pattern is unknown");
    const auto place = text::Split(fields.size() > 2 ? fields[2] : "", '/');
    *this = {pattern,
             number(fields, 1, "rotation"),
             Vec3{number(place, 0, "x"), number(place, 1, "y"), number(place, 2, "z")},
             number(fields, 3, "size"),
             number(fields, 4, "depth"),
             number(fields, 5, "viscosity"),
             stampIndicator};
}

bool DoesPointBelongToMudStamp(const MudStamp& mudStamp, Vec3 point) {
    // Height is ignored, and a point exactly on the radius is outside.
    return Distance(XZ(point), XZ(mudStamp.stampPosition)) < mudStamp.boundsRadius();
}
