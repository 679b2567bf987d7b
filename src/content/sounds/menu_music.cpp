#include "content/sounds/menu_music.h"

#include <array>

#include "engine/audio/synth.h"
#include "engine/scene/assets.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"

namespace {

using namespace synth;

constexpr float kBeat = 0.75f;  // seconds
constexpr float kBar = 4 * kBeat;

/// One chord a bar, from the bass up: D, B minor, G and A, with open fifths and ninths as on a guitar.
constexpr std::array<std::array<int, 5>, 4> kChords{
    {{38, 57, 62, 64, 66}, {35, 54, 59, 62, 66}, {31, 55, 59, 62, 69}, {33, 52, 57, 62, 64}}};
/// Which note of the chord is picked on each half beat.
constexpr std::array kPicking{1, 2, 4, 3, 2, 4, 3, 2};
/// (beat, note), over the second time through the chords.
constexpr std::pair<float, int> kTune[] = {{16, 78}, {17.5f, 76}, {18, 74}, {20, 71}, {21.5f, 74}, {22, 78},
                                           {24, 79}, {25.5f, 78}, {26, 74}, {28, 76}, {30, 69}};

Sound Pluck(int note, float seconds) {
    return Tone(Note(note), seconds, Wave::Triangle).Decay(seconds / 4).Faded(0.004f, seconds / 4);
}

/// How loud a part is on one side: 1 where it stands, `kAcross` on the other.
constexpr float kAcross = 0.55f;
float Side(bool left, bool onTheLeft) {
    return left == onTheLeft ? 1 : kAcross;
}

/// One side of a bar: the bass in the middle, the pad a shade apart on each side, as two players are, and the picked
/// notes on alternate sides.
Sound Bar(const std::array<int, 5>& chord, bool left) {
    constexpr float kApart = 1.004f;  // Some 7 cents.
    Sound bar = Pluck(chord[0] + 12, kBar);
    for (const int note : {chord[1], chord[3]})
        bar.Mix(Tone(Note(float(note)) * (left ? 1 : kApart), kBar + kBeat).Faded(kBeat, 2 * kBeat), 0, 0.16f);
    for (size_t i = 0; i < kPicking.size(); ++i)
        bar.Mix(Pluck(chord[kPicking[i]], 2 * kBeat), i * kBeat / 2, (i % 2 ? 0.3f : 0.45f) * Side(left, i % 2 == 0));
    return bar;
}

/// One side of the loop; the tune stands on the left and its echo answers from the right.
Sound MenuSide(bool left) {
    constexpr float kVerse = kChords.size() * kBar;
    Sound loop(2 * kVerse);
    for (size_t i = 0; i < kChords.size(); ++i) {
        const Sound bar = Bar(kChords[i], left);
        loop.MixAround(bar, i * kBar).MixAround(bar, kVerse + i * kBar);
    }
    for (const auto& [beat, note] : kTune) {
        const Sound bell = Chime(Note(note), 2 * kBeat);
        loop.MixAround(bell, beat * kBeat, 0.3f * Side(left, true))
            .MixAround(bell, (beat + 0.75f) * kBeat, 0.12f * Side(left, false));
    }
    return loop;
}

AudioClip MenuLoop() {
    return Stereo(MenuSide(true), MenuSide(false), 0.3f);
}

}  // namespace

AudioSource& AddMenuMusic(Node& node) {
    auto& music = node.Add<AudioSource>([](AudioSource& source) {
        source.clip = Assets::Cached<AudioClip>("Sounds/MenuMusic", MenuLoop);
        source.volume = DatabaseManager::GetMusicVolume();
        source.loop = source.playOnAwake = true;
    });
    node.Add<AudioSourceVolumeHandler>().isMusic = true;
    return music;
}
