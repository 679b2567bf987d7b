// What makes gates and crates readable and easy to find: lettered pictures, floating badges and beams of light.
#pragma once

#include "content/screens/kit/kit.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/listed.h"
#include "engine/scene/node.h"

namespace signs {

inline constexpr Color kInk = Color::Hex(0x1a1d23);
inline constexpr Color kPaper = Color::Hex(0xf4f1ea);
inline constexpr Color kAmber = Color::Hex(0xffb224);

/// A word between two chequered ends, six times as wide as it is high.
MaterialPtr Banner(const std::string& word, Color cloth, Color letters);
/// A white disc with a dark rim and icon, to be tinted.
TexturePtr Badge(const std::string& icon);
/// Adds a picture that is read by someone who looks along the pose's z axis.
void AddFace(Mesh& mesh, const Pose& center, Vec2 size);

/// Bobs above the parent and faces the camera.
void AddFloatingBadge(Node& parent, const std::string& icon, Color color, float height, float size);
/// A column of light that fades upwards, between two heights above the node.
void AddBeam(Node& node, Color color, float width, float from, float to);
/// Where a beam, or a banner over the way, stands, for what must not hide it. It is drawn only by `AddBeam`.
struct Beam : Listed<Beam> {
    float from = 0;
    float to = 0;
    float across = 0;  ///< Half its width, along the node's x axis, for a banner.

    /// Of the column at that share of the way from its left edge to its right.
    Vec3 Foot(float side = 0.5f) const { return node.TransformPoint(kUp * from + Aside(side)); }
    Vec3 Top(float side = 0.5f) const { return node.TransformPoint(kUp * to + Aside(side)); }

private:
    Vec3 Aside(float side) const { return kRight * (across * (2 * side - 1)); }
};
/// Makes a part of the HUD that stands over the world, such as the map or the gauges, grow faint while a beam, or
/// what it marks, would be seen behind it.
void FadeOverBeams(const kit::Box& part);
/// Lays a picture on the ground round the node.
void AddGroundMark(Node& node, TexturePtr picture, Color color, float radius);
TexturePtr Ring();
/// A chequered strip across the middle.
TexturePtr ChequeredLine();

}  // namespace signs
