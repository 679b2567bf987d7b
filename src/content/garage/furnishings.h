// What stands about in a workshop. Each has its foot at the origin and faces -z, with a wall half a metre behind it.
#pragma once

#include "engine/shapes/shapes.h"

class Random;

namespace furnishings {

inline constexpr shapes::Look kTeal{Color::Hex(0x2a5d68), 0.2f};
inline constexpr shapes::Look kGirder{Color::Hex(0x30353d), 0.4f};
inline constexpr shapes::Look kAmber{Color::Hex(0xf2a416), 0.5f};
inline constexpr shapes::Look kRed{Color::Hex(0xb5291f), 0.7f};
inline constexpr shapes::Look kBlue{Color::Hex(0x2f6fb0), 0.5f};
inline constexpr shapes::Look kCream{Color::Hex(0xe6dfcd)};
inline constexpr shapes::Look kSteel{Color::Hex(0xb9bec4), 0.7f, 0.7f};
inline constexpr shapes::Look kRubber{Color::Hex(0x222326), 0.15f};

Mesh ToolChest();
Mesh OilDrum(const shapes::Look& paint);
Mesh TyreStack(int tyres);
/// Two rows of wheels with coloured rims, on the wall.
Mesh WheelRack();
Mesh Shelves(Random& random);
Mesh Bench();
Mesh Lockers();
/// A crane on castors, with an engine on its chain.
Mesh EngineHoist();
/// It hangs from the origin, down to `drop` metres below it.
Mesh PendantLamp(float drop);

}  // namespace furnishings
