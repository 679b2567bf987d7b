// The exchangeable parts of a vehicle's body, and the record of which ones it wears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"

class Node;

enum class PartType {
    Other,
    FrontBumper,
    RearBumper,
    Cage,
    Horn,
    RoofLight,
    RunningBoard,
    Fender,
    Snorkel,
    SpareWheelHolder,
    Wheel,
    Headlights,
    Adjustment,
    GunRack,
};

enum class EngineType { Stock, Blower, Turbo };

/// The all-zero colour stands for one that nobody has chosen.
inline bool IsUnset(Color color) {
    return SqrLength(color.Vector()) < 1e-10f;
}

struct PartGroupData {
    std::string GroupName;
    int InstalledPart = 0;
    Color color = kClear;

    bool operator==(const PartGroupData&) const = default;
};

/// Alternatives for one place on the body. One is installed at a time, and number 0 is the stock one.
struct PartGroup : PartGroupData {
    PartType partType = PartType::Other;
    std::vector<Ref<Node>> Parts;
    bool Paintable = false;  ///< The installed part takes `color`.
    bool HideRearFenders = false;
    bool dontBake = false;  ///< The installed part stays out of the merged mesh.

    /// Null when the number names no part.
    Node* Installed() const;
    void PaintPart() const;
    PartGroupData returnData() const { return *this; }
};

/// Parts that are shown while none of the trigger parts is, or with `invert`, while any is.
struct TriggerPartGroup {
    std::vector<Ref<Node>> TriggerParts;
    std::vector<Ref<Node>> PartsToToggle;
    bool invert = false;
};

/// A part that stands at the last of its possible places that is shown.
struct DynamicPositionPart {
    Ref<Node> part;
    std::vector<Ref<Node>> Positions;

    void UpdatePosition() const;
};

inline constexpr Vec4 kWholeWrap{0, 0, 1, 1};

/// One picture laid over the paint.
struct Wrap {
    int ID = 0;
    Vec4 Coords = kWholeWrap;  ///< The offset in x and y, the vertical scale in z and the horizontal one in w.
    Color color;

    bool operator==(const Wrap&) const = default;
};

/// A snapshot of everything a `BodyPartsSwitcher` shows.
struct BodyPartsData {
    float Dirtiness = 0;
    std::vector<PartGroupData> partGroupsData;
    std::vector<Wrap> Wraps;
    Color BodyColor;
    Color WrapColor;
    Color FRimsColor;
    Color FBeadlocksColor;
    Color RRimsColor;
    Color RBeadlocksColor;
    int WrapID = 0;
    Vec4 WrapCoords = kWholeWrap;
    bool GlossyPaint = false;

    bool operator==(const BodyPartsData&) const = default;
};
