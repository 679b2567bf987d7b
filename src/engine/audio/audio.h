// Sounds in the scene. They keep their time with or without a device, so a silent game plays the same.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/listed.h"
#include "engine/scene/node.h"

/// Samples, -1..1, left and right in turn when there are two channels. Not changed once it has been played. A
/// two-channel clip is heard as a wide bed: its distance still counts, but not its direction.
struct AudioClip {
    static constexpr int kRate = 48000;

    std::vector<float> samples;
    std::string name;
    int channels = 1;
    mutable std::shared_ptr<void> uploaded;  ///< The mixer's.

    float Length() const { return float(samples.size()) / float(channels * kRate); }
};
using ClipPtr = std::shared_ptr<AudioClip>;

/// Plays a clip, and any number of one-shots beside it, in real time. Hiding it stops them.
class AudioSource : public Listed<AudioSource> {
public:
    enum class Rolloff {
        Inverse,  ///< Halves with each doubling of `minDistance`, and fades out just before `maxDistance`.
        Linear,
    };
    /// One clip on its way.
    struct Playback {
        ClipPtr clip;
        float gain = 1;
        float position = 0;  ///< Seconds into the clip.
        uint64_t id = 0;
    };

    ClipPtr clip;
    float volume = 1;
    float pitch = 1;  ///< 0..5.
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  ///< Each time it is shown.
    float spatialBlend = 0;    ///< 0 is heard alike everywhere, 1 from where the node is.
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;
    float fadeOut = 0.08f;  ///< Seconds over which the mixer lets it die away once it stops or falls silent.

    /// From the beginning. Does nothing without a clip, or while not live. The mixer fades in whatever starts part way
    /// through, and fades out whatever stops or falls silent, so nothing clicks.
    void Play();
    /// A clip that has just begun on this source is not begun again in the same frame: it would only be louder.
    void PlayOneShot(const ClipPtr& sound, float gain = 1);
    void Stop();
    bool IsPlaying() const { return main_ || !oneShots_.empty(); }

    void OnEnable() override;
    void OnDisable() override;

    // For the mixer.
    float LoudnessAt(Vec3 ear) const;
    /// Calls `visit(const Playback&, bool loops)` for whatever is playing.
    template <class Visitor>
    void ForEachPlayback(Visitor visit) const {
        if (main_) visit(*main_, loop);
        for (const Playback& shot : oneShots_) visit(shot, false);
    }
    void Advance(float seconds);

private:
    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
};

/// The player's ears, which are where the main camera is. Each switch is separate from the others.
struct AudioListener {
    /// The scene's own; every scene starts enabled and undamped.
    static AudioListener& Current();

    static inline float volume = 1;
    static inline bool pause = false;  ///< Holds every sound where it is.
    bool enabled = true;
    float damping = 1;  ///< Multiplies `volume`, as under water.
};

namespace Audio {

/// What the mixer hands the device, a second.
inline constexpr int kOutputRate = 48000;

/// Without a sound device it logs that, and the game runs silent.
void OpenDevice();
/// In place of a device: `Record` gives what would be heard.
void OpenRecorder();
/// Left and right samples in turn, at `kOutputRate`.
std::vector<float> Record(float seconds);

// For the loop.
void EndFrame();
void Shutdown();

}  // namespace Audio
