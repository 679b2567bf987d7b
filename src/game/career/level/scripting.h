// Small components that tie a level's content to time, triggers and animations.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/event.h"

namespace ui {
class Text;
}

/// Builds the career's current level as it is created, and hands it to the level's manager.
class CustomEnvEnabler : public Component {
public:
    Ref<AudioSource> GamePlayAudioSource;
    // The names of clips, so that only the one that is heard gets made.
    std::string MuddyEnvAudioClip, DesertEnvAudioClip, SnowEnvAudioClip;

    void OnCreate() override;
    void InstantiateEnvironments() const;
};

/// Raises an event for whatever happens to its node.
class CustomEvents : public Component {
public:
    std::string TriggerTag = "Player";
    float DelayEventTime = 5;  ///< Game seconds from the start to `EventAfterTime`.
    Event<> CreatedEvent, FirstFrameEvent, ActivatedEvent, DeactivatedEvent, EventAfterTime;
    Event<> EnterEvent, StayEvent, ExitEvent;
    Event<> OnAnimationStartEvent, OnAnimationEndEvent;

    void AnimationStartEvent() const { OnAnimationStartEvent(); }
    void AnimationEndEvent() const { OnAnimationEndEvent(); }
    static void SetTimeScaleValue(float scale);

    void OnCreate() override { CreatedEvent(); }
    void OnEnable() override { ActivatedEvent(); }
    void OnDisable() override { DeactivatedEvent(); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { RaiseFor(other, EnterEvent); }
    void OnTriggerStay(Collider& other) override { RaiseFor(other, StayEvent); }
    void OnTriggerExit(Collider& other) override { RaiseFor(other, ExitEvent); }

private:
    Routine PerformEventAfterTime(float seconds);
    void RaiseFor(const Collider& other, const Event<>& event) const;
};

/// Types out the text that its label starts with, in real time.
class PauseAnimation : public Component {
public:
    Ref<ui::Text> textComponent;
    Ref<Node> OkButton;        ///< Optional: shown after four game seconds.
    float typingSpeed = 0.1f;  ///< Seconds for each letter.
    bool shouldPlayAudio = false;
    Ref<AudioSource> audioSource;
    Event<> OnTextEndEvent;

    void OnStart() override;

private:
    Routine AnimateText(std::string fullText);
};

/// Hides its items when it is shown, and then shows one after another. Shown again, it goes on where it was.
class EnableInTime : public Component {
public:
    std::vector<Ref<Node>> ItemsToEnable;
    float EnableInterval = 3;  ///< Game seconds.

    void OnEnable() override;
    void OnFrame() override;

private:
    float lastEnabledTime = 0;
    size_t itemID = 0;
};
