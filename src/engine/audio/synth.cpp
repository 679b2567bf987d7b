/*
 * Builds sounds sample by sample in memory and turns them into clips. Generators such as `Sweep`
 * and `Noise` go through `Generate`, which shapes a buffer of ones; the shaping and filtering
 * methods work on copies, while `Mix` and `MixAround` change the sound they are called on. Levels
 * may run past 1 along the way, as `Clip` rescales at the end.
 */
#include "engine/audio/synth.h"

#include "engine/math/random.h"

namespace synth {
namespace {

constexpr float kRate = AudioClip::kRate;

size_t SampleAt(float seconds) {
    return static_cast<size_t>(std::max(RoundToInt(seconds * kRate), 0));
}

float WaveAt(Wave wave, float phase) {
    switch (wave) {
        case Wave::Triangle: return 1 - 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f);
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Square: return phase < 0.5f ? 1 : -1;
        default: return std::sin(2 * kPi * phase);
    }
}

/// A state-variable filter, whose low, band and high outputs are weighed by `mix`.
Sound Filter(Sound sound, float hertz, float q, Vec3 mix) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops at 0.49 of
    // it. `q` must not be 0.
    const float g = std::tan(kPi * Clamp(hertz / kRate, 1e-5f, 0.49f));
    const float damping = 1 / q;
    float bandState = 0;
    float lowState = 0;
    for (float& sample : sound.samples) {
        // Solves for the high output with this sample's band and low already fed back, so the loop
        // has no delay of one sample.
        const float high = (sample - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        // Weighing the band by the damping holds its peak at the input's level, whatever `q` is.
        sample = Dot(mix, {low, band * damping, high});
    }
    return sound;
}

}  // namespace

Sound& Sound::Mix(const Sound& other, float start, float gain) {
    // Once grown, the sound has room for all of `other`, so the wrap in `MixAround` does not come
    // into play.
    samples.resize(std::max(samples.size(), SampleAt(start) + other.samples.size()));
    return MixAround(other, start, gain);
}

Sound& Sound::MixAround(const Sound& other, float start, float gain) {
    size_t place = SampleAt(start);
    if (samples.empty()) return *this;
    // In a sound of 10 samples, 4 samples placed at 8 land on 8, 9, 0 and 1.
    for (const float sample : other.samples) samples[place++ % samples.size()] += sample * gain;
    return *this;
}

Sound Sound::Shaped(const std::function<float(float)>& gainAt) const {
    Sound shaped = *this;
    // Calls `gainAt` once per sample, in order of time; `Sweep` and `Noise` carry state between
    // calls and depend on that.
    for (size_t i = 0; i < samples.size(); ++i) shaped.samples[i] *= gainAt(float(i) / kRate);
    return shaped;
}

Sound Sound::Faded(float attack, float release) const {
    constexpr float kShortest = 1e-3f;
    const float length = float(samples.size()) / kRate;
    return Shaped([&](float t) {
        return SmoothRamp(0, std::max(attack, kShortest), t) * SmoothRamp(0, std::max(release, kShortest), length - t);
    });
}

Sound Sound::Decay(float seconds) const {
    // The exponential does not reach zero by itself, so a short fade closes the end.
    return Shaped([seconds](float t) { return std::exp(-t / seconds); }).Faded(0.002f, 0.01f);
}

Sound Sound::LowPass(float hertz, float q) const {
    return Filter(*this, hertz, q, {1, 0, 0});
}

Sound Sound::BandPass(float hertz, float q) const {
    return Filter(*this, hertz, q, {0, 1, 0});
}

Sound Sound::HighPass(float hertz, float q) const {
    return Filter(*this, hertz, q, {0, 0, 1});
}

Sound Sound::Driven(float drive) const {
    Sound driven;
    // Scaling to a peak of 1 first makes `drive` act alike on quiet and loud sounds.
    for (const float sample : Clip(1).samples) driven.samples.push_back(std::tanh(sample * drive));
    return driven;
}

Sound Sound::Looped(float overlap) const {
    // At most half the sound, so that head and tail do not overlap.
    const size_t blended = std::min(SampleAt(overlap), samples.size() / 2);
    Sound loop = *this;
    loop.samples.resize(samples.size() - blended);
    for (size_t i = 0; i < blended; ++i) {
        const float angle = kPi / 2 * float(i) / float(blended);
        // The first sample is wholly the one that followed the loop's last, which hides the seam.
        // Squared, the two weights add up to 1, which keeps the power of unrelated material such
        // as noise even.
        loop.samples[i] = samples[i] * std::sin(angle) + samples[loop.samples.size() + i] * std::cos(angle);
    }
    return loop;
}

Sound Sound::Periodic(const std::function<Sound(const Sound&)>& filter) const {
    Sound twice = *this;
    twice.samples.insert(twice.samples.end(), samples.begin(), samples.end());
    // The first pass lets the filter settle from its silent start, and the second is kept.
    // Resizing beforehand pads or cuts a result whose length the filter changed.
    Sound period = filter(twice);
    period.samples.resize(twice.samples.size());
    period.samples.erase(period.samples.begin(), period.samples.begin() + std::ssize(samples));
    return period;
}

AudioClip Sound::Clip(float peak) const {
    // Not 0, so silence stays silent instead of being divided by zero.
    float largest = 1e-9f;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    AudioClip clip{samples};
    for (float& sample : clip.samples) sample *= peak / largest;
    return clip;
}

AudioClip Stereo(const Sound& left, const Sound& right, float peak) {
    const size_t length = std::min(left.samples.size(), right.samples.size());
    Sound both;
    for (size_t i = 0; i < length; ++i) both.samples.insert(both.samples.end(), {left.samples[i], right.samples[i]});
    AudioClip clip = both.Clip(peak);
    clip.channels = 2;
    return clip;
}

Sound Generate(float seconds, const std::function<float(float)>& valueAt) {
    Sound level(seconds);
    std::ranges::fill(level.samples, 1.0f);
    return level.Shaped(valueAt);
}

Sound Sweep(float fromHertz, float toHertz, float seconds, Wave wave) {
    double phase = 0;
    return Generate(seconds, [&](float t) {
        const auto now = static_cast<float>(phase);
        // Adding up the phase keeps the wave unbroken while the pitch glides.
        phase = std::fmod(phase + double(Lerp(fromHertz, toHertz, t / seconds)) / kRate, 1.0);
        return WaveAt(wave, now);
    });
}

Sound Chime(float hertz, float seconds) {
    return Tone(hertz, seconds)
        .Decay(seconds / 4)
        .Mix(Tone(hertz * 2, seconds).Decay(seconds / 7), 0, 0.35f)
        .Mix(Tone(hertz * 3.01f, seconds).Decay(seconds / 12), 0, 0.15f);
}

Sound Noise(float seconds, int seed) {
    Random random(seed);
    return Generate(seconds, [&](float) { return random.Float(-1, 1); });
}

float Note(float number) {
    return 440 * std::exp2((number - 69) / 12);
}

}  // namespace synth
