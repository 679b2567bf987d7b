#include "content/sounds/cues.h"

#include <fmt/format.h>

#include <array>

#include "engine/audio/synth.h"
#include "engine/math/random.h"
#include "engine/scene/assets.h"
#include "game/foundation/sound_manager.h"

namespace {

using namespace synth;

constexpr int kVoiceLines = 10;

/// Bell notes one after another, each `gap` seconds after the last.
Sound Run(const std::vector<int>& notes, float gap, float ring) {
    Sound run;
    for (size_t i = 0; i < notes.size(); ++i) run.Mix(Chime(Note(notes[i]), ring), gap * i);
    return run;
}

/// A soft tap: the body's note, and a little of the blow, which is kept under the hiss of a speaker.
Sound Knock(float fromHertz, float toHertz, float seconds) {
    return Sweep(fromHertz, toHertz, seconds)
        .Decay(seconds / 4)
        .Mix(synth::Noise(0.03f).LowPass(1200).LowPass(1200).LowPass(1200).Decay(0.006f).Faded(0.004f, 0.01f), 0, 0.3f);
}

/// A wooden mallet on a bar: the note, and a brief knock an octave up.
Sound Mallet(float hertz, float seconds) {
    return Tone(hertz, seconds).Decay(seconds / 5).Mix(Tone(hertz * 2, seconds / 3).Decay(seconds / 15), 0, 0.15f);
}

Sound Air(float seconds, float hertz) {
    return synth::Noise(seconds).BandPass(hertz, 1.2f).Faded(seconds * 0.4f, seconds * 0.6f);
}

Sound Brass(int note, float seconds) {
    return Tone(Note(note), seconds, Wave::Saw).LowPass(Note(note) * 3).Faded(0.03f, seconds * 0.6f);
}

Sound Win() {
    constexpr float kChordAt = 0.48f;
    Sound win = Run({74, 78, 81, 86}, kChordAt / 3, 1.4f);
    for (const int note : {50, 57, 62, 66}) win.Mix(Brass(note, 1.5f), kChordAt, 0.3f);
    return win;
}

Sound Fail() {
    return Brass(57, 0.35f).Mix(Brass(55, 0.35f), 0.3f).Mix(Brass(50, 1), 0.6f).Mix(Brass(53, 1), 0.6f, 0.6f);
}

Sound Refuel() {
    constexpr int kBubbles = 7;
    Sound bubbles;
    for (int i = 0; i < kBubbles; ++i) bubbles.Mix(Sweep(220 + 40 * i, 420 + 70 * i, 0.1f).Decay(0.035f), 0.085f * i);
    return bubbles;
}

/// A prompt comes up: three soft mallet notes that rise to a tone of the chord, a little tune for each line. Its
/// words are on the screen.
Sound Prompt(int line) {
    constexpr std::array kPitches{74, 76, 78, 81, 83, 86};
    Random random(line);
    Sound prompt;
    int note = kPitches[size_t(random.Int(0, 3))];
    for (int i = 0; i < 3; ++i) {
        prompt.Mix(Mallet(Note(float(note)), 0.5f), 0.09f * float(i), i == 2 ? 1 : 0.7f);
        note = kPitches[std::min(size_t(random.Int(0, 3)) + size_t(i + 1), kPitches.size() - 1)];
    }
    return prompt.Mix(Tone(Note(62), 0.7f).Faded(0.05f, 0.5f), 0.18f, 0.15f);
}

/// Every cue is as loud as the next over its loudest moment, so that none leaps out and none is lost.
void Register(std::string_view name, std::function<Sound()> make) {
    constexpr float kLevel = 0.09f;  // Mean level over the loudest 0.4 s.
    constexpr float kHighestPeak = 0.9f;
    constexpr float kWindow = 0.4f;
    Assets::Register<AudioClip>(Cue::AssetName(name), [=] {
        const AudioClip shaped = make().Faded(0.005f, 0.01f).Clip(1);
        // Weighed as the ear does: the deepest bass counts for little, and the presence above 1.7 kHz for more.
        Sound heard;
        heard.samples = shaped.samples;
        heard = heard.HighPass(60);
        heard.Mix(heard.HighPass(1700), 0, 0.6f);
        const auto window = size_t(kWindow * AudioClip::kRate);  // A shorter cue counts as padded with silence.
        double power = 0;
        double loudest = 0;
        for (size_t i = 0; i < heard.samples.size(); ++i) {
            power += double(heard.samples[i]) * heard.samples[i];
            if (i >= window) power -= double(heard.samples[i - window]) * heard.samples[i - window];
            loudest = std::max(loudest, power / double(window));
        }
        AudioClip clip = shaped;
        const float gain = std::min(kLevel / float(std::sqrt(loudest)), kHighestPeak);
        for (float& sample : clip.samples) sample *= gain;
        return clip;
    });
}

}  // namespace

void RegisterCues() {
    Register("Click", [] { return Knock(Note(81), Note(74), 0.07f); });
    Register("Back", [] { return Knock(Note(74), Note(66), 0.11f); });
    Register("Tick", [] { return Knock(Note(81), Note(78), 0.04f); });
    Register("Open", [] { return Run({69, 74}, 0.06f, 0.25f); });
    Register("Confirm", [] { return Run({74, 81}, 0.07f, 0.4f); });
    Register("Start", [] { return Run({62, 69, 74}, 0.07f, 0.6f).Mix(Knock(130, 55, 0.3f)); });
    Register("Beep", [] { return Mallet(Note(81), 0.35f).Mix(Mallet(Note(88), 0.45f), 0.08f, 0.8f); });
    Register("Swipe", [] { return Air(0.18f, 1800); });
    Register("Whoosh", [] { return Air(0.45f, 800); });

    Register("Coin", [] { return Run({88, 93}, 0.06f, 0.35f); });
    Register("CoinRun", [] { return Run({86, 90, 88, 93, 90, 95, 93, 98}, 0.075f, 0.3f); });
    Register("Pickup", [] { return Run({74, 78, 81}, 0.05f, 0.4f); });
    Register("PowerUp", [] { return Run({62, 66, 69, 74, 78, 81, 86}, 0.055f, 0.6f).Mix(Air(0.6f, 2500)); });
    Register("Sparkle", [] { return Run({81, 86, 90, 93, 98}, 0.09f, 0.9f); });
    Register("Refuel", Refuel);
    Register("Win", Win);
    Register("Fail", Fail);

    Register("Hit", [] {
        return Knock(160, 60, 0.25f)
            .Mix(synth::Noise(0.2f).LowPass(1500).LowPass(1500).LowPass(1500).Decay(0.04f), 0, 2);
    });
    Register("Landing", [] { return Knock(95, 45, 0.4f).Mix(Sweep(520, 380, 0.3f).Decay(0.07f), 0.06f, 0.15f); });
    Register("Blast", [] { return Knock(80, 28, 1).Mix(synth::Noise(1.6f).LowPass(600).Decay(0.35f), 0, 4); });

    for (int line = 1; line <= kVoiceLines; ++line)
        Register(fmt::format("Voice{}", line), [line] { return Prompt(line); });
}
