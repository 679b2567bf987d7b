// The templates that only career levels use. Each has its foot at the origin, and is met by driving along z.
#pragma once

#include "engine/shapes/shapes.h"

namespace props {

void RegisterPickups();
inline constexpr const char* kCoin = "Level/Coin";  ///< About its middle, and on edge when its z axis is upright.
inline constexpr const char* kStopwatch = "Level/Stopwatch";
inline constexpr const char* kFuelCan = "Level/FuelCan";
inline constexpr const char* kBoost = "Level/Boost";
inline constexpr const char* kMagnet = "Level/Magnet";

void RegisterFurniture();
inline constexpr const char* kBarrel = "Level/Barrel";
inline constexpr const char* kCrate = "Level/Crate";
inline constexpr const char* kRollingStone = "Level/RollingStone";  ///< About its middle, and white.
inline constexpr const char* kSnag = "Level/Snag";
inline constexpr const char* kPlankBridge = "Level/PlankBridge";
inline constexpr const char* kCautionSign = "Level/CautionSign";
inline constexpr const char* kChevrons = "Level/Chevrons";  ///< They point along x.
inline constexpr const char* kCheckpointPoles = "Level/CheckpointPoles";
inline constexpr const char* kCheckpointBanner = "Level/CheckpointBanner";
inline constexpr const char* kFinishBanner = "Level/FinishBanner";
inline constexpr const char* kPodium = "Level/Podium";
inline constexpr float kCrateSize = 0.9f;
// Metres: how far the banners reach up, and to either side of the middle of the trail.
inline constexpr float kCheckpointTop = 5.4f;  ///< The tops of its poles.
inline constexpr float kCheckpointAside = 5.2f;
inline constexpr float kFinishTop = 6.5f;  ///< The top of its chequers.
inline constexpr float kFinishAside = 5.6f;
inline constexpr float kSnagHeight = 8;

void RegisterEffects();
inline constexpr const char* kSparkle = "ParticleEffects/Sparkle";
inline constexpr const char* kSplinters = "ParticleEffects/Splinters";
inline constexpr const char* kBlast = "ParticleEffects/Blast";
inline constexpr const char* kStoneDust = "ParticleEffects/StoneDust";
inline constexpr const char* kCheckpointCheer = "ParticleEffects/CheckpointCheer";
inline constexpr const char* kConfetti = "ParticleEffects/Confetti";
inline constexpr const char* kBoostFlames = "ParticleEffects/BoostFlames";

/// Paint that can be seen by night.
constexpr shapes::Look Bright(uint32_t rgb, float glow = 0.2f) {
    return {.color = Color::Hex(rgb), .gloss = 0.4f, .glow = glow};
}
inline constexpr shapes::Look kAmber = Bright(0xffb020);
inline constexpr shapes::Look kRed = Bright(0xe0301c);
inline constexpr shapes::Look kChalk = Bright(0xf4f1e8, 0.12f);
inline constexpr shapes::Look kSoot{Color::Hex(0x1e1f22)};

constexpr shapes::Look Chequer(int x, int y) {
    return (x + y) % 2 == 0 ? kChalk : kSoot;
}

}  // namespace props
