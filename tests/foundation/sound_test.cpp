/*
 * Checks that volume settings reach the audio sources and storage, that sounds wait for the first
 * win, and that the shipped clips are fit to play. The preferences decide what is audible, so
 * tests change them and then let a frame pass or reset the sounds.
 */
#include <gmock/gmock.h>

#include "content/screens/settings_panel.h"
#include "content/sounds/menu_music.h"
#include "engine/scene/assets.h"
#include "engine/storage/prefs.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"
#include "support/player.h"

namespace {

// The returned source belongs to the menu node made here, so after a restart the panel has to be
// opened anew.
AudioSource& OpenSettings(Player& player) {
    Node& menu = Node::Create("Menu");
    AudioSource& music = AddMenuMusic(menu);
    AddSettingsPanel(menu, &music).node.SetActive(true);
    player.Wait(0.5f);
    return music;
}

}  // namespace

TEST(Settings, VolumesApplyAtOnceAndSurviveARestart) {
    // Sliders are dragged by whole pixels, so a value can miss its target slightly.
    constexpr float kAPixelOrTwo = 0.02f;
    Player player;
    const AudioSource& music = OpenSettings(player);
    player.Slide("Music", 0.5f);
    player.Slide("Sound", 0.4f);
    EXPECT_NEAR(music.volume, 0.5f, kAPixelOrTwo);
    EXPECT_NEAR(AudioListener::volume, 0.4f, kAPixelOrTwo);
    player.Tap("Done");
    EXPECT_FALSE(player.Sees("Settings"));

    player.Restart();
    // Checked before the settings are opened again, so starting up must itself apply the saved
    // volume.
    EXPECT_NEAR(AudioListener::volume, 0.4f, kAPixelOrTwo);
    OpenSettings(player);
    player.Press(KeyCode::Escape);
    EXPECT_NEAR(DatabaseManager::GetMusicVolume(), 0.5f, kAPixelOrTwo);
    EXPECT_NEAR(DatabaseManager::GetSfxVolume(), 0.4f, kAPixelOrTwo);
}

TEST(Sounds, OnlyTheTutorialAndTheJinglesAreHeardBeforeTheFirstWin) {
    Player player;
    player.Frames(1);
    const SoundManager& sounds = *SoundManager::instance;
    // Before the first win this clip must neither start nor have any volume, while the tutorial
    // line and the win jingle use sources of their own.
    SoundManager::Play(&SoundManager::beepClip);
    sounds.PlayOneShotClipIN_TUT(sounds.Dialogue01);
    sounds.WinAudioSource->SetActive(true);
    EXPECT_FALSE(sounds.soundsAudioSource->IsPlaying());
    EXPECT_EQ(sounds.soundsAudioSource->volume, 0);
    EXPECT_TRUE(sounds.TutSound->Require<AudioSource>().IsPlaying());
    EXPECT_TRUE(sounds.WinAudioSource->Require<AudioSource>().IsPlaying());

    Prefs::SetInt("ImFirstUserAfterGamePlay", 1);
    // The changed preference takes effect through this call.
    sounds.ResetSounds();
    SoundManager::Play(&SoundManager::beepClip);
    EXPECT_TRUE(sounds.soundsAudioSource->IsPlaying());
    EXPECT_EQ(sounds.soundsAudioSource->volume, 1);
}

TEST(Sounds, MusicIsSwitchedOffByZeroAndSoundByOne) {
    Player player;
    const AudioSource& music = AddMenuMusic(Node::Create("Music"));
    auto& effect = Node::Create("Effect").Add<AudioSource>();
    effect.node.Add<AudioSourceVolumeHandler>();
    player.Frames(1);
    EXPECT_FALSE(music.mute || effect.mute);
    // The two switches have opposite senses: 0 turns music off, but 1 turns sound off.
    Prefs::SetInt("Music", 0);
    Prefs::SetInt("Sound", 1);
    player.Frames(1);
    EXPECT_TRUE(music.mute && effect.mute);
}

TEST(Sounds, EveryCueAndTheMusicIsAudibleWithoutClippingOrAClickAtItsEnds) {
    Player player;
    std::vector<ClipPtr> clips{AddMenuMusic(Node::Create("Music")).clip};
    for (const std::string& name : Assets::Names<AudioClip>("Sounds/Cues/"))
        clips.push_back(Assets::Load<AudioClip>(name));
    for (const ClipPtr& clip : clips) {
        const auto [lowest, highest] = std::ranges::minmax(clip->samples);
        // The peak in either direction must lie between 0.1 and 0.95, loud enough to hear and
        // short of full scale.
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f)));
        // Nearly equal ends mean that a looping clip has no jump where it starts over.
        EXPECT_NEAR(clip->samples.front(), clip->samples.back(), 0.03f);
    }
}
