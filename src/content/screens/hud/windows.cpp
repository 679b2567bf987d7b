// The pause menu, and the questions that come up while driving.
#include "content/screens/hud/parts.h"
#include "game/foundation/data_store.h"
#include "game/hud/saved_keys.h"

namespace hud {
namespace {

using enum KeyCode;
using namespace ui::anchor;

/// A window with a line of text and two answers.
struct Question {
    // Must stay the first member. Members are initialised in the order of their declaration, and
    // the text and both buttons are built inside the window.
    kit::Window window;
    kit::Handle<ui::Text> text;
    // `no` comes before `yes` for the same reason: it is added to the footer first. It takes the
    // back keys and `yes` the confirm keys.
    Button no, yes;

    /// Either answer closes it.
    Question(Node& canvas, const std::string& title, std::string noLabel, std::string yesLabel)
        : window(canvas, title),
          text(window.Text("")),
          no(window.Footer().Button(std::move(noLabel), kit::kBackKeys, window.Closer())),
          yes(window.Footer().Button(std::move(yesLabel), kit::kConfirmKeys, window.Closer()).Primary()) {
        // The nodes stay in the canvas, so a `Question` can be a local that ends with the function
        // that made it.
        window.Hidden();
    }
};

void AddKeyList(const kit::Box& card) {
    // Fixed text with the headings in row 0. It is not drawn from the real bindings, so a key
    // changed elsewhere has to be changed here too.
    constexpr std::array<std::array<const char*, 3>, 11> kRows{{
        {"Controls", "Keys", "Gamepad"},
        {"Drive, steer", "W S A D, arrows", "Triggers, left stick"},
        {"Handbrake", "Space", "A"},
        {"Shift up, down", "X, Z", "RB, LB"},
        {"Range, lock, drive", "G, V, B", "D-pad"},
        {"Camera, look back", "C, Q", "Y"},
        {"Free camera", "Drag, wheel", "Right stick"},
        {"Winch, tow", "F, T", "X, B"},
        {"Lights, flip", "L, R", "D-pad down, A"},
        {"Respawn, slow motion", "Home, O", "Back"},
        {"Drone up, down", "Space, Shift", "RB, LB"},
    }};
    // A column each, as wide as its longest line, which keeps the list narrow enough to stand beside the vehicle.
    const kit::Box columns = card.Row().Gap(12).Aligned(ui::Align::Start);
    // Goes column by column, although the table is written in rows, because each column is a
    // layout of its own.
    for (std::size_t column = 0; column < kRows.front().size(); ++column) {
        const kit::Box lines = columns.Column().Gap(10);
        lines.Heading(kRows.front()[column]).FontSize(18).Accent();
        // Starts at 1, since row 0 has already become the heading.
        for (std::size_t row = 1; row < kRows.size(); ++row) {
            const auto line = lines.Caption(kRows[row][column]).OneLine();
            if (column == 0) line.Tint(kit::TheTheme().text);
        }
    }
}

// Reads `hub.controlType` while building, so the hub must know the steering by then.
void AddPauseMenu(Node& canvas, CarUIControl& hub) {
    constexpr float kMenuWidth = 336;
    constexpr Vec2 kFromTheLeft{64, 0};
    constexpr Vec2 kFromTheRight{kEdge, 24};  // Clear of the pedals below.
    // The menu and the key list stand at either side, so that the vehicle in the middle of the view shows between
    // them.
    const kit::Window window(canvas, "Paused", kMenuWidth);
    window.At(kMidLeft, kFromTheLeft);
    const kit::Box menu = window.Column();
    // `Unpause` takes whether the player leaves: false here and for the repair, true for Leave.
    menu.Button("Resume", {Escape, Enter, PadStart, PadB}, [&hub] { hub.Unpause(false); }).WithIcon("play").Primary();
    hub.enterDroneModeButton = menu.Button("Launch drone", [&hub] { hub.LaunchDrone(); }).WithIcon("drone");
    menu.Button("Repair vehicle",
                [&hub] {
                    // The menu closes first, and the cost is worked out before the window with its
                    // text appears. `RepairWindow` is set only later, in `AddOwnQuestions`, which
                    // works because the handler reads it at the click.
                    hub.Unpause(false);
                    hub.CalculateRepairCost();
                    hub.RepairWindow->SetActive(true);
                })
        .WithIcon("wrench");
    menu.Button("Leave", [&hub] { hub.Unpause(true); }).WithIcon("exit-to-app");
    menu.Caption("Steering");
    // The tab's index is stored and cast to `ControlType` as it is, so the labels below must keep
    // the order of the enum. Saving comes first, then the change takes effect at once.
    const auto choose = [&hub](int type) {
        DataStore::SetInt(HudKeys::kControlType, type);
        hub.SetControlType(static_cast<ControlType>(type));
    };
    menu.Tabs({"Arrows", "Tilt", "Wheel"}, choose, static_cast<int>(hub.controlType));
    // A child of the window's node, so the key list shows and hides with the menu.
    AddKeyList(kit::Parent(window.node).Panel().Named("Keys").At(kMidRight, kFromTheRight));
    hub.PausePanel = window.Hidden();
}

void AddOwnQuestions(Node& canvas, CarUIControl& hub) {
    const Question repair(canvas, "Workshop", "Not now", "Repair");
    // Comes on top of the closing handler that `Question` has already given the button.
    repair.yes->clicked.Add([&hub] { hub.RepairVehicle(); });
    hub.RepairWindow = repair.window;
    hub.RepairCostText = repair.text;

    const Question follow(canvas, "Follow", "No", "Yes");
    follow.yes->clicked.Add([&hub] { hub.StartFollowingVehicle(); });
    hub.followVehicleOnDroneWindow = follow.window;
    hub.followVehicleOnDroneText = follow.text;

    const kit::Window message(canvas, "Message");
    hub.MessageText = message.Text("");
    // One button takes both the confirm and the back keys, as there is nothing to choose, and
    // closing goes through the hub.
    message.Footer().Button("OK", {Enter, PadA, Escape, PadB}, [&hub] { hub.HideMessage(); }).Primary();
    hub.MessageBox = message.Hidden();
}

void AddOtherPlayersQuestions(Node& canvas, CarUIControl& hub) {
    const Question ramming(canvas, "Ramming", "Allow", "Block");
    // Here the back keys mean Allow, so backing out of the question lets the collisions happen. In
    // the two requests below they decline.
    ramming.no.Feeds("AllowCollisions");
    ramming.yes.Feeds("BlockCollisions");
    hub.RammingWindow = ramming.window;
    hub.RammingPlayerName = ramming.text;

    const Question winch(canvas, "Winch request", "Decline", "Accept");
    winch.no.Feeds("DeclineWinchRequest");
    winch.yes.Feeds("AcceptWinchRequest");
    hub.WinchRequestWindow = winch.window;
    hub.WinchRequestText = winch.text;

    const Question trailer(canvas, "Trailer request", "Decline", "Accept");
    // The text never changes, so the hub is given the window alone.
    trailer.text->text = "Another player asks to ride on your trailer.";
    trailer.no.Feeds("DeclineTrailering");
    trailer.yes.Feeds("AcceptTrailering");
    hub.traileringRequestWindow = trailer.window;

    const kit::Window waiting(canvas, "Waiting");
    const kit::Box line = waiting.Row().Gap(16);
    line.Spinner();
    line.Text("The trailer's owner has been asked.");
    // Only feeds the virtual button. Unlike the answers of a `Question` it has no closer, so
    // hiding the window is left to the hub.
    waiting.Footer().Button("Cancel").Key(kit::kBackKeys).Feeds("CancelTrailerLoadWaiting");
    hub.waitingForLoadOnTrailerResponseWindow = waiting.Hidden();
}

}  // namespace

// Limits the saved number to the range of the enum before the cast: 7 becomes `SteeringWheel` and
// -1 becomes 0. This relies on `SteeringWheel` being the highest value.
ControlType StoredControlType() {
    return static_cast<ControlType>(
        std::clamp(DataStore::GetInt(HudKeys::kControlType), 0, int(ControlType::SteeringWheel)));
}

void AddWindows(const HudLayout& screen) {
    AddPauseMenu(screen.canvas, screen.hub);
    AddOwnQuestions(screen.canvas, screen.hub);
    AddOtherPlayersQuestions(screen.canvas, screen.hub);
    // Made after the windows, so it is added to the canvas behind them in order.
    const kit::Box cover = kit::Cover(screen.canvas, "Loading");
    cover.Spinner();
    cover.Heading("Loading");
    screen.hub.LoadingScreen = cover.Hidden();
}

}  // namespace hud
