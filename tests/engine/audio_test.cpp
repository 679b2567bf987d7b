#include <gtest/gtest.h>

#include "engine/audio/synth.h"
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

}  // namespace
