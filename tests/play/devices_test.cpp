// The gamepad and the touch screen as SDL hands them to the window: a virtual gamepad of SDL's own, and finger events
// through SDL's queue.
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/control.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"
#include "engine/window/devices.h"
#include "engine/window/window.h"
#include "game/career/level/game_manager.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/vehicle/car_controller.h"
#include "hud/drive.h"
#include "support/level_driver.h"

namespace {

/// Everything that reaches the game from SDL goes through the window's own handling of its events.
class SdlDevices {
public:
    SdlDevices() {
        // The order matters: the hint has to be set before the controller subsystem starts, and
        // the virtual device can only be attached and opened after that. A failed attachment gives
        // a negative index, which leaves pad_ null and ends in the throw below.
        Window::Open({.offscreen = true});
        // A window without a display never has the focus, without which SDL would keep the gamepad to itself.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) throw std::runtime_error(SDL_GetError());
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        pad_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
        if (!pad_) throw std::runtime_error(SDL_GetError());
        // Hands over the news of the attached device, so the game knows the gamepad before the
        // first button is pressed.
        Pump();
    }
    SdlDevices(const SdlDevices&) = delete;
    // The device is closed before it is detached, and the queue is emptied once more while the
    // subsystem still runs, so that the game hears of the removal.
    ~SdlDevices() {
        SDL_JoystickClose(pad_);
        SDL_JoystickDetachVirtual(index_);
        Pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) FeedDeviceEvent(event, Vec2(Screen::Size()));
    }

    // This only sets the state of the virtual device. SDL turns it into an event when it next
    // updates, so the game notices nothing until Pump runs.
    void Button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(pad_, button, down); }
    /// -1..1, or 0..1 for a trigger; up on a stick is -1, as SDL has it.
    void Axis(SDL_GameControllerAxis axis, float value) {
        SDL_JoystickSetVirtualAxis(pad_, axis, static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX));
    }

    /// `pixel` counts from the bottom left, as the game's do.
    static void Finger(Uint32 type, SDL_FingerID finger, Vec2 pixel) {
        // SDL gives finger positions as fractions from the top left, hence the division and the
        // flipped y. On a 1280x720 screen, pixel (500, 400) becomes about (0.39, 0.44).
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = kScreen;
        event.tfinger.fingerId = finger;
        event.tfinger.x = pixel.x / float(Screen::Size().x);
        event.tfinger.y = 1 - pixel.y / float(Screen::Size().y);
        event.tfinger.pressure = 1;
        SDL_PushEvent(&event);
    }

private:
    static constexpr SDL_TouchID kScreen = 7;
    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

/// Plays through SDL: each frame, what SDL has queued goes to the game first.
class SdlPlayer {
public:
    explicit SdlPlayer(Player& player) : player(player) {}

    // The frames run one by one, since a single call for all of them would leave SDL's queue
    // unread in between. Tests on this class should therefore wait through it and not through the
    // Player directly.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            sdl.Pump();
            player.Frames(1);
        }
    }
    void Wait(float seconds) { Frames(RoundToInt(seconds * 60)); }
    // The condition is checked before any frame runs, so one that already holds costs no time.
    // With a limit of 1 second up to 61 frames run, and the condition is checked once more after
    // the last.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, float seconds = 20) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > RoundToInt(seconds * 60)) return false;
            Frames(1);
        }
        return true;
    }

    // The button is down for two frames and up for two, so the game sees both changes and the next
    // press counts as a new one.
    void Press(SDL_GameControllerButton button) {
        sdl.Button(button, true);
        Frames(2);
        sdl.Button(button, false);
        Frames(2);
    }
    /// Presses A once the focus has come to that control, moving it with the d-pad.
    void Choose(const std::string& control, SDL_GameControllerButton toward = SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        ASSERT_TRUE(WaitFor([&] { return player.CanTap(control); })) << control;
        Wait(0.5f);
        // Gives up after eight steps, so a focus that never arrives ends in a failure and not in
        // an endless loop. The assertion below returns before A is pressed, which keeps a wrong
        // control from being worked.
        for (int step = 0; step < 8 && Focused() != control; ++step) Press(toward);
        ASSERT_EQ(Focused(), control);
        Press(SDL_CONTROLLER_BUTTON_A);
    }
    static std::string Focused() { return ui::Focus() ? ui::Focus()->node.name : "nothing"; }

    // A drag is one call with `first` set, then more with the same finger and `first` unset, and a
    // Lift at the end. Each call runs a frame, so the game sees every position on the way.
    void Touch(SDL_FingerID finger, Vec2 pixel, bool first) {
        SdlDevices::Finger(first ? SDL_FINGERDOWN : SDL_FINGERMOTION, finger, pixel);
        Frames(1);
    }
    void Lift(SDL_FingerID finger, Vec2 pixel) {
        SdlDevices::Finger(SDL_FINGERUP, finger, pixel);
        Frames(2);
    }
    void TapAt(Vec2 pixel) {
        Touch(1, pixel, true);
        Lift(1, pixel);
    }

    Player& player;
    SdlDevices sdl;
};

struct Gamepad : testing::Test, SdlPlayer {
    // Base classes are built before members, so SDL and its window are up before `own` exists, and
    // `own` is destroyed before they close. The base only binds the reference here and must not
    // use it in its constructor.
    Gamepad() : SdlPlayer(own) {}
    Player own;
};

TEST_F(Gamepad, WorksTheMenusDrivesAndPauses) {
    // The flags and the level choice are written before the menu is loaded, so that the menu finds
    // a player who is past the first steps.
    for (const char* key : {"ImFirstUser", "ImFirstUserAfterGamePlay", "SpinWheelTutAterGamePlay"})
        Prefs::SetInt(key, 1);
    DatabaseManager::SetModeLevelsUnlocked(1, 1);
    DatabaseManager::SetCurrentMode(1);
    DatabaseManager::SetCurrentLevel(1);
    Scene::Load(Career::kMenuScene);
    Choose("Play");
    Choose("Select");
    Choose("Jungle");
    Choose("Start");
    ASSERT_TRUE(WaitFor([] { return Scene::Name() == "MyGamePlay"; }, 40));
    ASSERT_TRUE(WaitFor([&] { return player.CanTap("OK"); }, 40));
    // No d-pad move comes first, so this passes only if the focus is on OK by itself when the
    // level opens.
    Press(SDL_CONTROLLER_BUTTON_A);
    const Ref<M_GameManager> level = M_GameManager::instance;
    EXPECT_EQ(level->currentLevel, 1);
    CustomVP::CarController& car = *level->playerCarController;

    // An axis keeps its value until it is set again, so the throttle stays down through the
    // steering check and has to be let go before the brake is tried.
    sdl.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    EXPECT_TRUE(WaitFor([&] { return car.Speed > 10; }, 10));
    sdl.Axis(SDL_CONTROLLER_AXIS_LEFTX, -1);
    Frames(5);
    EXPECT_EQ(car.xInput, -1);
    sdl.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    sdl.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    sdl.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    EXPECT_TRUE(WaitFor([&] { return car.Speed < 1; }, 10));
    sdl.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);

    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(player.Sees("Resume"));
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Time::Scale(), 1);
}

struct Fingers : Drive, SdlPlayer {
    // Drive is the first base, so its player is built by the time SdlPlayer refers to it. Both
    // bases have a member named `player`, and the using-declaration below settles which one the
    // tests mean.
    Fingers() : SdlPlayer(Drive::player) {}
    using SdlPlayer::player;

    void Tap(const std::string& control) {
        ASSERT_TRUE(WaitFor([&] { return player.CanTap(control); })) << control;
        TapAt(player.PlaceOf(control));
    }
};

TEST_F(Fingers, PressButtonsSteerWithTheWheelAndTurnTheView) {
    Start();
    Tap("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Wheel");
    Tap("Resume");
    EXPECT_EQ(Time::Scale(), 1);

    // Round the rim from its top, clockwise, a little over a quarter turn.
    const Vec2 middle = player.PlaceOf("Steering wheel");
    // The finger goes down at the top of the rim and moves in ten steps of 10 degrees. The 100
    // degrees in all are expected to give half of the full steering input.
    Touch(1, middle + ui::Bearing(0) * 70.0f, true);
    for (int angle = 10; angle <= 100; angle += 10) Touch(1, middle + ui::Bearing(float(angle)) * 70.0f, false);
    EXPECT_NEAR(car->xInput, 0.5f, 1e-3f);
    Lift(1, middle + ui::Bearing(100) * 70.0f);
    EXPECT_TRUE(WaitFor([&] { return car->xInput == 0; }, 1)) << "the wheel centres itself once let go";

    Tap("Camera");
    const float before = camera->AngleX;
    Touch(2, {500, 400}, true);
    // Twelve steps of 30 pixels take the finger from 500 to 860. Those 360 pixels should turn the
    // view by 90 degrees, a quarter of a degree each.
    for (int step = 1; step <= 12; ++step) Touch(2, {500 + 30.0f * float(step), 400}, false);
    Lift(2, {860, 400});
    // DeltaAngle measures across the wrap of a full circle: from 350 to 80 degrees is 90, where a
    // plain subtraction would give -270.
    EXPECT_NEAR(DeltaAngle(before, camera->AngleX), 90, 1);
}

}  // namespace
