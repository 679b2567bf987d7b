// A small synthesiser. Each step returns a new sound, so a recipe reads as a chain:
// `Noise(0.4f).BandPass(900, 2).Decay(0.1f).Clip(0.6f)`.
#pragma once

#include <functional>

#include "engine/audio/audio.h"

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square };

class Sound {
public:
    /// Silence.
    explicit Sound(float seconds = 0) : samples(static_cast<size_t>(RoundToInt(seconds * AudioClip::kRate))) {}

    std::vector<float> samples;

    /// Adds another from `start` seconds on, growing to hold it.
    Sound& Mix(const Sound& other, float start = 0, float gain = 1);
    /// The same, but what runs past the end comes in again at the beginning: for loops.
    Sound& MixAround(const Sound& other, float start = 0, float gain = 1);

    /// Multiplies by `gainAt(seconds)`.
    Sound Shaped(const std::function<float(float)>& gainAt) const;
    /// Rises over `attack` and falls to silence over the last `release` seconds.
    Sound Faded(float attack, float release) const;
    /// Struck: rises at once and dies away, to about a third in each `seconds`.
    Sound Decay(float seconds) const;
    Sound LowPass(float hertz, float q = 0.707f) const;
    Sound HighPass(float hertz, float q = 0.707f) const;
    /// A resonance, narrower with a higher `q`.
    Sound BandPass(float hertz, float q) const;
    /// Soft distortion, from hardly any at 1 upwards.
    Sound Driven(float drive) const;
    /// Blends the last `overlap` seconds into the first, and is that much shorter: it then repeats without a click.
    Sound Looped(float overlap) const;
    /// Runs a filter over one period of a loop as if it had always been playing, which keeps the seam clean.
    Sound Periodic(const std::function<Sound(const Sound&)>& filter) const;

    /// Scaled so that its largest sample is `peak`.
    AudioClip Clip(float peak = 0.8f) const;
};

/// A clip of two channels, for a bed that surrounds the listener: `left` and `right` are best made alike but apart,
/// from different seeds. Both are scaled together so that the largest sample is `peak`.
AudioClip Stereo(const Sound& left, const Sound& right, float peak = 0.8f);
/// From `valueAt(seconds)`.
Sound Generate(float seconds, const std::function<float(float)>& valueAt);
/// Glides from one pitch to the other.
Sound Sweep(float fromHertz, float toHertz, float seconds, Wave wave = Wave::Sine);
inline Sound Tone(float hertz, float seconds, Wave wave = Wave::Sine) {
    return Sweep(hertz, hertz, seconds, wave);
}
/// A struck note with a few overtones, like a small bell.
Sound Chime(float hertz, float seconds);
Sound Noise(float seconds, int seed = 1);
/// Hertz of a note, counted in semitones; 69 is the A at 440.
float Note(float number);

}  // namespace synth
