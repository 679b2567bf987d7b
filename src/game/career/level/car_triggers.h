#pragma once

#include "engine/scene/component.h"

class M_GameManager;
class ParticleSystem;

/// The tags of a level's trigger volumes, and that of the vehicle's colliders.
namespace LevelTag {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kTime = "timer";
inline constexpr const char* kCheckpoint = "CheckPoint";
inline constexpr const char* kBarrel = "Bomb";  ///< Its first child is the blast.
inline constexpr const char* kCoin = "Coins";
inline constexpr const char* kFinish = "FinishPoint";
inline constexpr const char* kRespawn = "respawner";
inline constexpr const char* kBoost = "nos";
inline constexpr const char* kMagnet = "coinmagnet";
}  // namespace LevelTag

/// What a career level adds to the player's vehicle: it answers the level's trigger volumes, burns and explodes.
class M_CarController : public Component {
public:
    static constexpr int kOrder = 10;  ///< After the surface manager, whose drag a boost takes away again.

    Ref<ParticleSystem> vehicleExplode;
    Ref<ParticleSystem> fire;
    bool isParked = false;
    int barrelcount = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine AddTime(Ref<M_GameManager> level);
    Routine Park(Ref<M_GameManager> level);
    void HitBarrel(Node& barrel, M_GameManager& level);

    Task parking_;
};
