// The parts that most rigs are dressed with, after `Rig::Settle`. Sizes are in metres, and places in axle space.
#pragma once

#include "content/rigs/kit/rig.h"

namespace parts {

inline constexpr shapes::Look kCastIron{Color::Hex(0x4a4e56), 0.45f, 0.2f};
inline constexpr shapes::Look kChrome{Color::Hex(0xdfe3e8), 0.9f, 0.6f};
inline constexpr shapes::Look kAlloy{Color::Hex(0xa4aab2), 0.55f, 0.4f};
inline constexpr shapes::Look kBrass{Color::Hex(0xd9a531), 0.7f, 0.45f};
inline constexpr shapes::Look kRubber{Color::Hex(0x1d1e21), 0.15f};

// In the vehicle's own colours.
inline shapes::Look SpringLook(const Rig& rig) {
    return {rig.fit.springColor, 0.75f, 0, 0.03f};
}
inline shapes::Look LinkLook(const Rig& rig) {
    return {rig.fit.linkColor, 0.65f, 0.25f};
}
inline shapes::Look FrameLook(const Rig& rig) {
    return {rig.fit.frameColor, 0.4f};
}

// ---- Between two bones, which they follow

/// A span on a node of its own under `from`. `model` builds it along z, at the distance that the bones have now.
Node& AddStretched(const Rig& rig, Node& from, Node& to, const std::string& name,
                   const std::function<void(shapes::Builder&, float length)>& model);
/// An A-arm whose bushes lie `spread` to both sides of `pivot`, square to that bone's y axis.
Node& AddWishbone(const Rig& rig, Node& pivot, Node& joint, float spread, float radius, const shapes::Look& look);
/// A boxed arm that is deepest where a shock stands on it.
Node& AddTrailingArm(const Rig& rig, Node& pivot, Node& end);
/// A tube with a joint at each end. Gives the node under `from` that shows it.
Node& AddLink(const Rig& rig, Node& from, Node& to, float radius, const shapes::Look& look);
/// A driveshaft with universal joints. It turns as `from` turns about its z axis.
Node& AddShaft(const Rig& rig, Node& from, Node& to, float radius);
/// Coilovers from `upper`, whose z axis the model aims, to `lower`: as many alternatives as `variants`, at most three,
/// with the first shown. `girth` 1 has a coil of 0.07 m radius.
std::vector<Ref<Node>> AddShocks(const Rig& rig, Node& upper, Node& lower, float girth, int variants = 3);
/// The same, into a wheel record, at the rig's gauge.
void AddShocks(const Rig& rig, ShockBones& wheel, int variants = 3);

/// A drive chain round two sprockets, which it adds. Each bone carries its own.
void AddChain(Rig& rig, Node& front, Node& rear, float rearRadius);
/// A track without its wheels. It runs forwards as the offset of its texture falls.
Belt& AddTrackBelt(const Rig& rig, Node& parent, Vec3 place, float width, float thickness, int cleats);

// ---- On one bone

/// A slotted disk on its hub, inside the wheel at `hub`.
void AddBrakeDisk(const Rig& rig, Node& disk, Vec3 hub);

// ---- For `Rig::Dress`

/// A square bar.
Mesh Bar(Vec3 from, Vec3 to, float width, float height);
/// The caliper that grips the disk of the wheel at `hub`.
void Caliper(const Rig& rig, shapes::Builder& mesh, Vec3 hub);
/// The casing of a differential that hangs in the frame, or on a quad's axle.
void Differential(const Rig& rig, shapes::Builder& mesh, Vec3 centre);
/// Two plates from `base` that hold a link's end at `eye`, with the bolt through them.
void Bracket(const Rig& rig, shapes::Builder& mesh, Vec3 base, Vec3 eye);

/// The point of the frame's rail on that side (-1 or 1) that lies `along` metres towards the other axle. The rails of
/// the two axles meet in the middle of the wheelbase.
Vec3 RailPoint(const Rig& rig, float outward, float along = 0);
/// One rail, from `overhang` beyond the axle to the middle of the wheelbase.
void Rail(const Rig& rig, shapes::Builder& mesh, float outward, float overhang);
/// A hoop from the rail up to the top of a shock.
void ShockTower(const Rig& rig, shapes::Builder& mesh, Vec3 top);
/// Where a driveshaft leaves the transfer case.
Vec3 TransferOutput(const Rig& rig);
/// The members between the rails, and this axle's half of the transfer case.
void CrossMembers(const Rig& rig, shapes::Builder& mesh, float overhang);

}  // namespace parts
