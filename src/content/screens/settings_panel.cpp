/*
 * Builds the settings window and the share button. The sliders report to a SettingsMgr on the
 * window's node, which applies a change while a slider moves and saves it when the slider is let
 * go.
 */
#include "content/screens/settings_panel.h"

#include "content/screens/kit/hooks.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/settings_mgr.h"
#include "game/foundation/sound_manager.h"
#include "game/services/review_and_share.h"

kit::Window AddSettingsPanel(Node& parent, AudioSource* music, kit::Action close) {
    const kit::Window window(parent, "Settings", 520);
    window.Hidden();
    auto& settings = window.node.Add<SettingsMgr>();
    // Runs at every showing, not just the first.
    kit::WhenShown(window, [&settings] { settings.start(); });

    // Free roam leaves the listener as its own sound switch has it.
    AudioListener::volume = DatabaseManager::GetSfxVolume();

    settings.Music = music;
    // The slider does not call back while it is being built, so settings.MusiceSlider is set
    // before the handler can run.
    settings.MusiceSlider =
        window.Slider("Music", 0, 1, 1, [&settings](float) { settings.musiceSlidervolumeChange(); });
    settings.soundslider = window.Slider("Sound", 0, 1, 1, [&settings](float) { settings.SoundSlidervolumeChange(); });
    for (ui::Slider* slider : {settings.MusiceSlider, settings.soundslider})
        slider->released.Add([&settings] { settings.SaveVolumn(); });

    // Shared by the cross and the Done button. It saves before it closes, since the caller's
    // action may do more than hide the window.
    const kit::Action done = [&settings, close = close ? close : window.Closer()] {
        settings.SaveVolumn();
        close();
    };
    window.Closable(done);
    window.Footer().Button("Done", kit::kConfirmKeys, done).Primary();
    return window;
}

kit::Handle<ui::Button> AddShareButton(const kit::Parent& parent) {
    const auto button = parent.IconButton("share-variant", "Share");
    auto& share = button.node.Add<ShareApp>();
    button->clicked.Add([&share] { share.shareText(); });
    // The toast waits for the result, as there may be no clipboard to copy to.
    share.shared.Add([](bool copied) {
        kit::Toast(copied ? "The game's link is on your clipboard" : "There is no clipboard to copy the link to");
    });
    return button;
}
