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
    AudioTest() { Audio::OpenRecorder(); }

    static AudioSource& Hum(Vec3 position) {
        auto& source = Node::Create("Hum").Add<AudioSource>();
        source.node.SetPosition(position);
        source.clip = std::make_shared<AudioClip>(synth::Tone(400, 0.5f).Clip());
        source.loop = true;
        source.spatialBlend = 1;
        source.minDistance = 5;
        source.Play();
        return source;
    }

    /// The peak on the left and on the right, once a change has settled.
    Vec2 Listen() {
        player.Frames(1);
        Audio::Record(0.1f);
        const std::vector<float> samples = Audio::Record(0.1f);
        Vec2 peak;
        for (size_t i = 0; i < samples.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        return peak;
    }

    Player player;
};

TEST_F(AudioTest, ASoundAtPlusXIsHeardOnTheRightAndFadesWithDistance) {
    const AudioSource& hum = Hum({5, 0, 0});
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);
    hum.node.SetPosition({20, 0, 0});
    EXPECT_NEAR(Listen().y, near.y / 4, 0.02f);
}

TEST_F(AudioTest, EachSwitchSilencesByItselfAndOnlyPauseHoldsTime) {
    AudioSource& hum = Hum({});
    for (bool* flag : {&hum.mute, &AudioListener::pause, &AudioListener::Current().enabled}) {
        *flag = !*flag;
        EXPECT_LT(Listen().x, 1e-3f);
        *flag = !*flag;
        EXPECT_GT(Listen().x, 0.2f);
    }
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
    Hum({5, 0, 0});
    EXPECT_GT(Listen().y, 0.4f);
}

/// What the process writes on its standard error while `act` runs.
std::string StandardErrorOf(const std::function<void()>& act) {
    const std::string file = testing::TempDir() + "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* sink = std::fopen(file.c_str(), "w");
    dup2(fileno(sink), STDERR_FILENO);
    act();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(sink);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(SoundDevice, WithoutASoundCardOnlyTheGamesOwnWarningReachesTheTerminal) {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CARD", "NoSuchCard", 1);
    const Log::Capture log;
    const std::string printed = StandardErrorOf(Audio::OpenDevice);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("AL lib")));
    if (!log.Contains("There is no sound device")) GTEST_SKIP() << "this machine's default sound device opened";
    EXPECT_THAT(printed, testing::HasSubstr("There is no sound device; the game runs silent"));
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    EXPECT_TRUE(log.Contains("Sound: cannot find card")) << log.lines;
    Audio::Shutdown();
}

}  // namespace
