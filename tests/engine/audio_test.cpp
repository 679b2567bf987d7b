/*
 * Listens to the mixer's output in place of a sound card: the fixture opens a recorder, Hum starts
 * a looping source, and the tests advance frames and measure the samples that Audio::Record
 * returns. Samples are interleaved, left then right, which Listen, Highs and the Vec2 peaks depend
 * on. A change to a source is heard only after further frames, so each test changes something,
 * lets frames pass and then measures. The last test leaves the recorder out and opens the real
 * device, catching what reaches standard error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "support/player.h"

namespace {

struct AudioTest : testing::Test {
    // Members are built before the constructor's body runs, so the player exists by the time the
    // recorder opens.
    AudioTest() { Audio::OpenRecorder(); }

    static AudioSource& Hum(Vec3 position, const synth::Sound& sound = synth::Tone(400, 0.5f)) {
        auto& source = Node::Create("Hum").Add<AudioSource>();
        source.node.SetPosition(position);
        source.clip = std::make_shared<AudioClip>(sound.Clip());
        // Looping keeps the short clip sounding however many frames a test lets pass.
        source.loop = true;
        source.spatialBlend = 1;
        source.minDistance = 5;
        source.Play();
        return source;
    }

    /// The peak on the left and on the right, once a change has settled: the mixer ramps each over a few frames.
    Vec2 Listen() {
        player.Frames(6);
        // This first tenth of a second is thrown away, so that the peaks come from the recording
        // after it.
        Audio::Record(0.1f);
        const std::vector<float> samples = Audio::Record(0.1f);
        Vec2 peak;
        // Even samples go to x, the left side, and odd ones to y, the right side.
        for (size_t i = 0; i < samples.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        return peak;
    }

    /// The peak of each frame that is played from now on.
    std::vector<float> FramePeaks(int frames) {
        std::vector<float> peaks;
        for (int i = 0; i < frames; ++i) {
            player.Frames(1);
            // One frame's worth of sound is taken for each frame played, so entry i of the result
            // belongs to frame i.
            const std::vector<float> samples = Audio::Record(1 / 60.0f);
            peaks.push_back(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
            // The projection is used only for comparing: max returns the sample itself, which may
            // be negative, so the sign has to be removed here.
            peaks.back() = std::abs(peaks.back());
        }
        return peaks;
    }

    Player player;
};

float Rms(const std::vector<float>& samples) {
    float power = 0;
    // Dividing inside the loop gives the mean of the squares, and an empty recording gives 0
    // without a division by zero.
    for (const float sample : samples) power += sample * sample / float(samples.size());
    return std::sqrt(power);
}

/// The share of a recording's level that is in its highs, from the steps between one sample of a side and the next.
float Highs(const std::vector<float>& stereo) {
    std::vector<float> steps;
    // Two back is the previous sample of the same side. A side that holds steady adds steps of 0,
    // and one that flips between 1 and -1 adds steps of 2.
    for (size_t i = 2; i < stereo.size(); ++i) steps.push_back(stereo[i] - stereo[i - 2]);
    // The quotient does not change with loudness, as both levels grow alike. The recording must
    // hold some sound, or there is nothing to divide by.
    return Rms(steps) / Rms(stereo);
}

TEST_F(AudioTest, ASoundAtPlusXIsHeardOnTheRightAndFadesWithDistance) {
    const AudioSource& hum = Hum({5, 0, 0});
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);
    hum.node.SetPosition({20, 0, 0});
    // Loudness goes as minDistance over distance: 5 / 20 is a quarter of the level heard at 5.
    EXPECT_NEAR(Listen().y, near.y / 4, 0.02f);
}

TEST_F(AudioTest, EachSwitchSilencesByItselfAndOnlyPauseHoldsTime) {
    AudioSource& hum = Hum({});
    // Each flag is flipped and flipped back. Mute and pause silence when set, the listener's
    // enabled flag when cleared, so flipping serves all three.
    for (bool* flag : {&hum.mute, &AudioListener::pause, &AudioListener::Current().enabled}) {
        *flag = !*flag;
        EXPECT_LT(Listen().x, 1e-3f);
        *flag = !*flag;
        EXPECT_GT(Listen().x, 0.2f);
    }
    // Without the loop the clip ends by itself within the second, unless time stands still for it.
    // The paused second must come first, because the silent one uses the clip up.
    hum.loop = false;
    AudioListener::pause = true;
    player.Wait(1);
    EXPECT_TRUE(hum.IsPlaying());
    AudioListener::pause = false;
    AudioListener::volume = 0;
    player.Wait(1);
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(AudioTest, WithTooManySoundsTheLoudestAreHeard) {
    for (int i = 0; i < 100; ++i) Hum({-300, 0, 0});
    // The near sound starts last, after a hundred faint ones on the left, so it cannot owe its
    // place to having been first.
    Hum({5, 0, 0});
    EXPECT_GT(Listen().y, 0.4f);
}

TEST_F(AudioTest, WhateverStopsOrFallsSilentFadesOutOverSomeFrames) {
    AudioSource& hum = Hum({0, 0, 2});
    // Without spatial blend the level does not hang on where the source stands.
    hum.spatialBlend = 0;
    const float level = Listen().x;
    for (const auto& silence :
         std::vector<std::function<void()>>{[&] { hum.Stop(); }, [&] { hum.volume = 0; }, [&] { hum.mute = true; },
                                            [&] { hum.node.SetActive(false); }}) {
        silence();
        const std::vector<float> peaks = FramePeaks(8);
        EXPECT_GT(peaks[0], 0.5f * level);
        EXPECT_LT(peaks[2], 0.9f * level);
        EXPECT_LT(peaks[7], 1e-3f);
        // All four ways of falling silent are undone each time, whichever was used. Play is needed
        // as well, since a stopped source does not resume by itself.
        hum.node.SetActive(true);
        hum.volume = 1;
        hum.mute = false;
        hum.Play();
        EXPECT_LT(FramePeaks(1)[0], 0.8f * level) << "comes in as a ramp";
        EXPECT_NEAR(Listen().x, level, 0.01f);
    }
}

TEST_F(AudioTest, ASoundFromBehindIsDarkerThanTheSameInFront) {
    AudioSource& hiss = Hum({0, 0, 6}, synth::Tone(300, 0.5f).Mix(synth::Noise(0.5f), 0, 0.5f));
    const auto heard = [&](Vec3 where) {
        hiss.node.SetPosition(where);
        Listen();
        return Audio::Record(0.2f);
    };
    const std::vector<float> front = heard({0, 0, 6});
    const std::vector<float> behind = heard({0, 0, -6});
    // Highs compares shares, so being quieter is not enough to pass. The level check after it
    // keeps the sound from behind at more than half the level in front.
    EXPECT_LT(Highs(behind), 0.8f * Highs(front));
    EXPECT_GT(Rms(behind), 0.5f * Rms(front));
}

TEST_F(AudioTest, TheSameClipBegunTwiceInAFrameIsHeardOnce) {
    auto& source = Node::Create("Cues").Add<AudioSource>();
    const auto chime = std::make_shared<AudioClip>(synth::Chime(880, 0.3f).Clip());
    const auto count = [&] {
        int playing = 0;
        source.ForEachPlayback([&](const AudioSource::Playback&, bool) { ++playing; });
        return playing;
    };
    source.PlayOneShot(chime);
    source.PlayOneShot(chime);
    EXPECT_EQ(count(), 1);
    // A new frame ends the merging: the third call counts as a second playback while the first
    // still rings.
    player.Frames(1);
    source.PlayOneShot(chime);
    EXPECT_EQ(count(), 2);
}

/// What the process writes on its standard error while `act` runs.
std::string StandardErrorOf(const std::function<void()>& act) {
    const std::string file = testing::TempDir() + "stderr.txt";
    // Flushed before the switch, so text already waiting does not land in the file.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* sink = std::fopen(file.c_str(), "w");
    // Replacing the descriptor itself also catches what C libraries write, which swapping a C++
    // stream buffer would miss.
    dup2(fileno(sink), STDERR_FILENO);
    act();
    // Flushed again while the descriptor still points to the file, and only then is the saved one
    // put back.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(sink);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(SoundDevice, WithoutASoundCardOnlyTheGamesOwnWarningReachesTheTerminal) {
    // The environment must be set before the device opens. It asks for one driver and a card that
    // does not exist, so the test behaves alike on machines with and without sound.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CARD", "NoSuchCard", 1);
    const Log::Capture log;
    const std::string printed = StandardErrorOf(Audio::OpenDevice);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("AL lib")));
    if (!log.Contains("There is no sound device")) GTEST_SKIP() << "this machine's default sound device opened";
    EXPECT_THAT(printed, testing::HasSubstr("There is no sound device; the game runs silent"));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    // The library's complaint is kept in the log, while the single line counted above is all that
    // reaches the terminal.
    EXPECT_TRUE(log.Contains("Sound: cannot find card")) << log.lines;
    Audio::Shutdown();
}

}  // namespace
