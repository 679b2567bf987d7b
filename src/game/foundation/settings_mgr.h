#pragma once

#include "engine/scene/component.h"

class AudioSource;
namespace ui {
class Slider;
}

/// The settings panel's two volumes. The effects volume is also the listener's, so music is heard at their product.
class SettingsMgr : public Component {
public:
    static inline Ref<SettingsMgr> Instance;

    Ref<AudioSource> Music;  ///< Empty in a scene without music.
    Ref<ui::Slider> MusiceSlider;
    Ref<ui::Slider> soundslider;

    void OnEnable() override;

    /// For the panel's opening: applies the saved volumes and sets the sliders to them.
    void start() const;
    void LoadValue() const;
    // These two try out a slider's value without saving it.
    void SoundSlidervolumeChange() const;
    void musiceSlidervolumeChange() const;
    void SaveVolumn() const;

private:
    Ref<AudioSource> ButtonClick;
};
