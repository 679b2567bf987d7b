#pragma once

#include "engine/audio/audio.h"

/// A clip under "Sounds/Cues/", which is synthesised only when it is first used. It stands wherever a `ClipPtr` does.
struct Cue {
    const char* name;

    static std::string AssetName(std::string_view name);
    operator ClipPtr() const;
};

/// The sound effects that menus and career levels share. It outlives scenes.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    Ref<AudioSource> soundsAudioSource;
    // Showing one of these two plays its sound, and hiding it stops it.
    Ref<Node> WinAudioSource;
    Ref<Node> FailAudioSource;
    Ref<Node> TutSound;  ///< Carries the source of the tutorial's voice.

    Cue buttonClickClip{"Click"};
    Cue backButtonClip{"Back"};
    Cue coinPickClip{"Coin"};
    Cue NewCoinsPickupClip{"Coin"};
    Cue boost_magnet{"PowerUp"};
    Cue levelCompleteClip{"Win"};
    Cue levelFail{"Fail"};
    Cue vehicleselsctionleft_right{"Swipe"};
    Cue GameStartbtn{"Start"};
    Cue VehicleSelectbtn{"Confirm"};
    Cue panelwoosh{"Whoosh"};
    Cue boostpickup{"Pickup"};
    Cue coinsCounting{"CoinRun"};
    Cue beepClip{"Beep"};
    Cue hitClip{"Hit"};
    Cue blast{"Blast"};
    Cue SuspensionSound{"Landing"};
    Cue MissinSelectButton{"Confirm"};
    Cue SettingPrivacyClip{"Open"};
    Cue FuelPickupSound{"Pickup"};
    Cue FuelbarSound{"Refuel"};
    Cue TypingTickSound{"Tick"};
    Cue ClaimRewardButton{"Confirm"};
    Cue VictoryAnimation{"Sparkle"};
    Cue LevelComplete{"Win"};
    Cue RewardPanel{"Sparkle"};
    Cue CollectCoinsReward{"CoinRun"};
    Cue CollectVehicleReward{"PowerUp"};
    // A spoken line is a cue; its words are on the screen.
    Cue Dialogue01{"Voice1"}, Dialogue02{"Voice2"}, Dialogue03{"Voice3"}, Dialogue04{"Voice4"}, Dialogue05{"Voice5"};
    Cue Dialogue06{"Voice6"}, Dialogue07{"Voice7"}, Dialogue08{"Voice8"}, Dialogue09{"Voice9"}, Dialogue10{"Voice10"};

    /// `PlayOneShotClip` on the instance, if there is one: `SoundManager::Play(&SoundManager::beepClip)`.
    static void Play(Cue SoundManager::*cue);
    /// The same, on the tutorial's voice.
    static void Say(Cue SoundManager::*line);

    void OnCreate() override;
    void OnStart() override { ResetSounds(); }

    /// Silent until the player has won a level.
    void PlayOneShotClip(const ClipPtr& clip) const;
    /// Always heard.
    void PlayOneShotClipIN_TUT(const ClipPtr& clip) const;
    void StopOneShotClip() const;
    void ResetSounds() const;
    void SetSoundFx(float volume) const;
};

/// Mutes the audio source of its node by the stored switch for music or for sound.
class AudioSourceVolumeHandler : public Component {
public:
    bool isMusic = false;

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<AudioSource> myAudio;
};
