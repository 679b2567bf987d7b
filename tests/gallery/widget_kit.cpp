/*
 * Builds sample interface screens out of the kit and captures them as pictures. Three builder
 * functions fill one column apiece, and ShowKit sets those columns side by side on a page with a
 * canvas of its own. The first test shows that page at several screen sizes and asks the player
 * helper for layout faults before each capture. The second builds a window, operates it through
 * its visible labels, and captures it in three states.
 */
#include <gmock/gmock.h>

#include "content/screens/kit/kit.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "support/player.h"

namespace {

void Buttons(const kit::Box& panel) {
    panel.Heading("Buttons");
    panel.Tabs({"Body", "Wheels", "Engine"}, {});
    const auto pair = panel.Row().Justified(kit::Align::Stretch);
    pair.Button("Sell").WithIcon("tag");
    pair.Button("Drive", kit::kConfirmKeys, {}).WithIcon("play").Primary();
    const auto others = panel.Row().Justified(kit::Align::Stretch);
    others.Button("Delete").Danger();
    others.Button("Locked").WithIcon("lock").Disabled();
    const auto tiles = panel.Grid(3);
    tiles.Tile("wrench", "Repair");
    tiles.Tile("format-paint", "Paint").Selected();
    tiles.Tile("map", "Trails");
    const auto list = panel.List().Grow();
    // The loop variable is a std::string on purpose: the list holds plain literals, and comparing
    // those with == would compare addresses instead of text. One row is selected and another
    // carries a badge, so both variants show up beside ordinary rows.
    for (const std::string name : {"Copper Gulch", "Fern Hollow", "Whiteout Pass", "Granite Steps", "Dry Wash"}) {
        const auto item = list.Item(name).Selected(name == "Fern Hollow");
        item.Icon("terrain", 32).Accent();
        const auto words = item.Column().Gap(0).Grow();
        words.Text(name).OneLine();
        words.Caption("2.4 km · 8 gates");
        if (name == "Copper Gulch") item.Badge("NEW");
        item.Icon("chevron-right").Muted();
    }
}

void Values(const kit::Box& panel) {
    panel.Heading("Values");
    panel.Slider("Volume", 0, 1, 0.65f);
    panel.Dropdown("Quality", {"Low", "Medium", "High", "Very high"}, 2);
    panel.Toggle("Manual gearbox", true);
    panel.Toggle("Name labels", false);
    panel.Field("Name your trail");
    panel.Divider();
    const auto card = panel.Card();
    card.Stat("Power", "310 hp");
    card.Progress(0.7f);
    card.Stat("Condition", "42 %");
    card.Progress(0.42f).Tint(kit::TheTheme().bad);
    panel
        .Text(
            "<color=orange>[Jörg]</color> Long lines wrap by themselves, in any language: привет! <i>Mia has "
            "joined</i>")
        .Rich();
}

void Gauges(const kit::Box& column) {
    const auto chart = column.Panel().Grow().Chart({"Power", "Torque"}).Grow();
    // The axes are fixed by hand as two corners, lowest and highest. Torque peaks near 290 and
    // power near 230, so both curves stay under 340; a stronger sample curve needs a higher
    // corner.
    chart->range = {{1000, 0}, {6000, 340}};
    for (int rpm = 1000; rpm <= 6000; rpm += 250) {
        const float torque = 290 - std::pow(float(rpm - 3200) / 260, 2.0f);
        // Power follows from torque as in the horsepower formula for pound-feet, so the two curves
        // cross at 5252 rpm. At 5000 rpm torque is about 242 and power about 230; at 5500 rpm
        // power is already the larger.
        chart->series[0].points.emplace_back(rpm, torque * float(rpm) / 5252);
        chart->series[1].points.emplace_back(rpm, torque);
    }
    const auto hud = column.Row().Justified(kit::Align::Center);
    const kit::DialScale revs{.redFrom = 6};
    const auto dial = hud.Dial(208, revs);
    // The pointer takes its angle from the same scale that the dial was made with, so the two
    // cannot disagree when the scale changes.
    dial->SetAngle(revs.Angle(4.6f));
    dial.Number("48").FontSize(36).At(kit::kBottom, {0, 30});
    dial.Caption("km/h").At(kit::kBottom, {0, 14});
    hud.Lever("Throttle", -1, 1);
    const auto touch = column.Row().Justified(kit::Align::Center).Gap(16);
    touch.Joystick("Horizontal", "Vertical");
    const auto small = touch.Grid(2).Aligned(kit::Align::Center);
    small.IconButton("camera", "Camera", {KeyCode::C, KeyCode::PadY}, {}).Glass();
    small.IconButton("lightbulb", "Lights").Glass().Selected();
    small.Ring(48, 0.7f);
    small.Spinner();
}

kit::Page ShowKit() {
    // This has to run before the kit's own canvas is created, otherwise the search would find that
    // one too and switch it off.
    for (ui::Canvas* canvas : Scene::FindAll<ui::Canvas>()) canvas->SetEnabled(false);
    kit::Page page(kit::Canvas(Node::Create("Canvas")), "Widget kit", [] {});
    page.Header().Chip("coin", "12,480");
    page.Header().Chip("star", "37");
    const auto columns = page.Row().Aligned(kit::Align::Stretch).Justified(kit::Align::Center).Gap(16).Grow();
    // The three widths and the two gaps add up to 400 + 424 + 376 + 2 × 16 = 1232, so widening one
    // column uses up what little room is left beside the others.
    Buttons(columns.Panel().Width(400));
    Values(columns.Panel().Width(424));
    Gauges(columns.Column().Width(376));
    return page;
}

}  // namespace

TEST(WidgetKit, AtThreeSizes) {
    Player player("ProvingGround");
    ShowKit();
    // The sizes differ in shape as well as in pixels: 16:9, 4:3 and a very wide one. Hovering ends
    // on the camera button, so the pointer rests there during the check and the capture.
    for (const Int2& size : {Int2(1280, 720), Int2(1024, 768), Int2(2560, 1080)}) {
        Screen::SetSize(size);
        player.Hover("Back");
        player.Hover("Camera");
        player.Wait(0.5f);
        // An expectation rather than an assertion, so a fault at one size still leaves pictures of
        // that size and the ones after it.
        EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty());
        player.Screenshot(fmt::format("kit_{}x{}", size.x, size.y));
    }
}

TEST(WidgetKit, Window) {
    Player player("ProvingGround");
    const kit::Window window = kit::Window(kit::Canvas(Node::Create("Canvas")), "Host a room").Closable();
    window.Text("Friends who know the password can join you on this trail.").Muted();
    window.Field("Room name");
    window.Field("Password")->secret = true;
    window.Dropdown("Game", {"Free roam", "Trail race", "Capture the flag"}, 1);
    window.Toggle("Allow ramming", true);
    window.Footer().Button("Cancel", window.Closer());
    window.Footer().Button("Create room").Primary();
    // The fields are filled in the opposite order to their place in the window, which works
    // because they are looked up by label.
    player.Fill("Password", "mud");
    player.Fill("Room name", "Sunday crawl");
    kit::Toast("Connected to the server", "check-circle");
    player.Screenshot("kit_window");
    player.Tap("Game");
    // The dropdown was built with option 1 of 0 to 2 chosen, so two presses are one more than
    // there are options below it.
    player.Press(KeyCode::Down);
    player.Press(KeyCode::Down);
    player.Screenshot("kit_dropdown");
    player.Press(KeyCode::Enter);
    window.Confetti();
    player.Wait(0.6f);
    player.Screenshot("kit_confetti");
}
