#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/math/curve.h"

namespace CustomVP {
class CarController;
}

/// An engine's voice: loops that are cross-faded by its speed and its load.
class EngineSoundProcessor : public Component {
public:
    /// One range of engine speeds. The curves are over the share of `RPMLimit`.
    struct Band {
        ClipPtr offClip;  ///< Coasting. Either clip may be missing.
        ClipPtr onClip;   ///< Under load.
        Curve volCurve;
        Curve pitchCurve;
        Ref<AudioSource> offSound;
        Ref<AudioSource> onSound;
    };

    Band idle;  ///< Only coasts, and is heard under load too.
    Band low;
    Band med;
    Band high;
    Band limiter;  ///< Only under load, as is `turbo`.
    Band turbo{.volCurve = {{0, 0}, {1, 1}}, .pitchCurve = {{0, 1}, {1, 2}}};
    float RPMLimit = 6000;

    // ---- From the engine
    float RPM = 0;
    float load = 0;  ///< 0..1.
    bool RevLimiterAllowed = false;
    bool Turbo = false;

    void GearShift() const;
    /// Leaves only the coasting loops.
    void DestroySounds();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    std::array<Band*, 6> Bands() { return {&idle, &low, &med, &high, &limiter, &turbo}; }
    void LoadSounds();
    AudioSource* CreateAudioSource(const ClipPtr& clip);
    void Mix(const Band& band, float offShare, float onShare) const;

    Ref<CustomVP::CarController> carController;
    Ref<AudioSource> gearShiftSound;
};
