/*
 * Exercises the UI library from the outside: a test builds controls with the kit, lets a simulated
 * player touch, drag, type and wait, and compares what came of it. Results are read from the
 * fixture's log of fired callbacks, the controls' own values, the input axes and buttons they
 * feed, and the pixels of a rendered picture. Positions are screen pixels with y pointing up, on a
 * screen whose centre is {640, 360} until a test resizes it. Input and layout carry over from call
 * to call, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>

#include "content/screens/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"
#include "support/player.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Members are constructed in the order written, so the player exists before the canvas is made,
// and the canvas handle is destroyed before the player and the log.
class Ui : public testing::Test {
protected:
    // The returned action keeps a pointer to the fixture and its own copy of the text, so it may
    // outlive the string passed in but not the test.
    kit::Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Player::Tap reports an unreachable control by throwing, so a refusal is checked through the
    // message. EXPECT lets the test go on after a mismatch, and the name is streamed to tell the
    // calls apart.
    auto Refuses(const std::string& name, const std::string& reason) {
        EXPECT_THAT([&] { player.Tap(name); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << name;
    }

    std::vector<std::string> log;
    Player player;
    kit::Box screen = kit::Canvas(Node::Create("Screen"));
};

// The log must end up with one click, although six other attempts come first. The listener for any
// button is called before the button's own action, hence "any Go" ahead of "go".
TEST_F(Ui, OnlyAButtonThatAFingerCanReachIsClicked) {
    ui::Button::AnyClicked().Add([&](ui::Button& button) { log.push_back("any " + button.node.name); });
    const auto row = screen.Row().At(kit::kTop);
    row.Button("Go", Note("go"));
    row.Button("Secret", Note("secret")).Hidden();
    const Ref<ui::Button> locked = row.Button("Locked", Note("locked")).Disabled();
    // The negative offset puts the button below the bottom edge of the screen.
    screen.Button("Away", Note("away")).At(kit::kBottom, {0, -100});
    screen.Button("Under", Note("under"));
    // Added last, the panel lies over the centred "Under" button and takes touches meant for it.
    screen.Panel().Size(200, 200);

    Refuses("Secret", "hidden");
    Refuses("Locked", "not interactable");
    Refuses("Away", "off the screen");
    Refuses("Under", "covered by Screen/Panel");
    // These go by position and so bypass the checks made by name: a touch on the locked button,
    // one on the panel, and a press on "Go" that is released elsewhere. None may count as a click.
    player.TapAt(locked->element.ScreenRect().Center());
    player.TapAt({640, 360});
    player.Drag(player.PlaceOf("Go"), {10, 10});
    player.Tap("Go");
    EXPECT_THAT(log, ElementsAre("any Go", "go"));
}

TEST_F(Ui, ALockedButtonIsFaintUnlessItHoldsAChoiceAlreadyMade) {
    const Ref<ui::Button> locked = screen.Button("Locked").Disabled();
    const Ref<ui::Button> cast = screen.Button("Voted").Disabled().Selected();
    // No frame has run yet, so the layout is done by hand before the placed alpha is read.
    screen.node.Require<ui::Canvas>().LayOut();
    EXPECT_LT(locked->element.placed.alpha, 0.5f);
    EXPECT_EQ(cast->element.placed.alpha, 1);
}

// The box is measured before the press. Two pixels inside its left edge is a spot the shrinking
// button may draw away from during the 0.3 second hold, yet lifting there must still click.
TEST_F(Ui, APressAtTheEdgeClicksAlthoughTheButtonShrinksUnderIt) {
    const Rect box = screen.Button("Go", Note("go")).Width(400)->element.ScreenRect();
    player.TouchAt({box.min.x + 2, box.Center().y});
    player.Wait(0.3f);
    player.Lift();
    EXPECT_THAT(log, ElementsAre("go"));
}

// Escape belongs to two buttons, and the topmost usable one gets it: "Pause" while the window is
// hidden, "Resume" once it shows. The same rule keeps the first R from "Flip", so the log holds
// one "flip" for two presses.
TEST_F(Ui, AKeyGoesToTheTopUsableButtonAndAWindowHoldsBackDriving) {
    const kit::Window window(screen, "Paused");
    window.Button("Resume", KeyCode::Escape, window.Closer());
    window.Hidden();
    screen.Button("Pause", KeyCode::Escape, [&] { window.node.SetActive(true); });
    screen.Button("Flip", KeyCode::R, Note("flip")).At(kit::kTop);

    // W stays down to the end. The axis reads 0 while the window is open and comes back when it
    // closes, without a new key press.
    player.Hold(KeyCode::W);
    player.Press(KeyCode::Escape);
    player.Press(KeyCode::R);
    EXPECT_TRUE(player.Sees("Paused"));
    EXPECT_EQ(Input::DeviceAxis("Vertical"), 0);
    Refuses("Flip", "covered");

    player.Press(KeyCode::Escape);
    player.Press(KeyCode::R);
    EXPECT_FALSE(player.Sees("Paused"));
    EXPECT_GT(Input::DeviceAxis("Vertical"), 0);
    EXPECT_THAT(log, ElementsAre("flip"));
}

// A finger belongs to the control it first touched, wherever it moves afterwards. Feeds to one
// axis are not added up: with -1 and 1 both held, "Steer" reads 1 rather than 0, and drops to -1
// when the right button goes.
TEST_F(Ui, EachFingerHoldsItsOwnControlUntilThatIsHiddenOrBlocked) {
    const auto row = screen.Row();
    row.Button("Left").Feeds("Steer", -1);
    const Ref<Node> right = row.Button("Right").Feeds("Steer", 1);
    row.Button("Brake").Key(KeyCode::Space).Feeds("Brake").OnHold(Note("down"), Note("up"));

    player.Touch("Left", 0);
    player.Touch("Right", 1);
    // Fingers 0 and 2 end at the same empty spot. Finger 0 still counts as over the UI because it
    // began on "Left", while finger 2 began on nothing.
    player.TouchAt({5, 5}, 2);
    player.TouchAt({5, 5}, 0);
    EXPECT_EQ(Input::VirtualAxis("Steer"), 1);
    EXPECT_TRUE(ui::IsFingerOverUi(0));
    EXPECT_FALSE(ui::IsFingerOverUi(2));
    right->SetActive(false);
    // A frame has to pass before a hidden or covered control lets go of what it feeds.
    player.Frames(1);
    EXPECT_EQ(Input::VirtualAxis("Steer"), -1);

    // A key and a finger hold "Brake" together, so lifting the finger does not release it, and
    // "down" is logged once. The window then ends the hold, which gives the single "up".
    player.Hold(KeyCode::Space);
    player.Touch("Brake", 3);
    player.Lift(3);
    EXPECT_TRUE(Input::VirtualButton("Brake"));
    kit::Window(screen, "Message");
    player.Frames(1);
    EXPECT_FALSE(Input::VirtualButton("Brake"));
    EXPECT_EQ(Input::VirtualAxis("Steer"), 0);
    EXPECT_THAT(log, ElementsAre("down", "up"));
}

// Handlers may destroy the node whose event is still being delivered, so dispatch must not touch
// the button after calling them. Both paths are covered: pressed by a key, and clicked by a tap.
TEST_F(Ui, AButtonMayDestroyItself) {
    const auto button = screen.Button("Once").Key(KeyCode::O);
    button->pressed.Add([&node = button.node] { node.DestroyNow(); });
    player.Press(KeyCode::O);
    const auto other = screen.Button("Twice");
    other->clicked.Add([&node = other.node] { node.DestroyNow(); });
    player.Tap("Twice");
    EXPECT_THAT(player.Texts(), IsEmpty());
}

TEST_F(Ui, ValuesAreSetByThePlayerAndSilentlyByCode) {
    const auto form = screen.Panel();
    const auto report = [&](auto value) { log.push_back(fmt::format("{}", value)); };
    const auto slider = form.Slider("Size", 10, 20, 15, report);
    const auto toggle = form.Toggle("Music", true, report);
    const auto dropdown = form.Dropdown("Map", {"Jungle", "Desert", "Snow"}, 0, report);
    slider->wholeNumbers = true;

    // On a range of 10 to 20, 0.82 of the way is 18.2, which is rounded and reported as 18. The
    // dropdown reports the index of the choice, so "Snow" is 2.
    player.Slide("Size", 0.82f);
    player.Tap("Music");
    player.Choose("Map", "Snow");
    // Opening the list, moving up and leaving with Escape chooses nothing: no fourth entry is
    // logged, and the focus is back on the dropdown.
    player.Tap("Map");
    player.Press(KeyCode::Up);
    player.Press(KeyCode::Escape);
    EXPECT_TRUE(dropdown->Focused());
    // Values set with Notify::No take effect without a report. 99 is clamped to the slider's upper
    // end, 20, and index 1 makes the dropdown show "Desert".
    slider->Set(99, ui::Notify::No);
    toggle->Set(true, ui::Notify::No);
    dropdown->Set(1, ui::Notify::No);
    EXPECT_THAT(log, ElementsAre("18", "false", "2"));
    EXPECT_EQ(slider->Value(), 20);
    EXPECT_THAT(player.Texts(), ElementsAre("Size", "Music", "Map", "Desert"));
}

TEST_F(Ui, LeverAndJoystickFeedAxesAndSpringBack) {
    const auto lever = screen.Lever("Throttle", -1, 1).At(kit::kMidRight);
    lever->axis.name = "Gas";
    lever->restValue = 0;
    screen.Joystick("X", "Y");
    player.Touch("Throttle", 0);
    player.Touch("Joystick", 1);
    // Both touches end far outside their controls, so the output is limited. The joystick is
    // pulled by (-300, 400), a length of 500, and gives the direction alone: (-0.6, 0.8).
    player.TouchAt({1270, 719}, 0);
    player.TouchAt({640 - 300, 360 + 400}, 1);
    EXPECT_EQ(Input::VirtualAxis("Gas"), 1);
    EXPECT_NEAR(Input::VirtualAxis("X"), -0.6f, 0.01f);
    EXPECT_NEAR(Input::VirtualAxis("Y"), 0.8f, 0.01f);
    player.Lift(0);
    player.Lift(1);
    // One comparison covers three values: both axes and the lever itself must be back at 0.
    EXPECT_EQ(Vec3(Input::VirtualAxis("Gas"), Input::VirtualAxis("Y"), lever->Value()), Vec3(0));
}

// Length and editing go by characters, not bytes. "Jöörgen" is cut to the five characters "Jöörg";
// two steps left put the caret before "r", and Backspace removes one whole "ö", leaving "Jörg".
TEST_F(Ui, AFieldEditsWholeCharactersAndKeepsTheKeyboard) {
    const auto field = screen.Field("Name");
    field->maxLength = 5;
    field->submitted.Add([&](const std::string& text) { log.push_back(text); });
    screen.Button("Flip").Key({KeyCode::R, KeyCode::Enter}).OnHold(Note("flip"), Note("")).At(kit::kTop);

    player.Fill("Name", "Jöörgen");
    // R and Enter are also keys of "Flip", but the field has the keyboard, so neither reaches the
    // button. Enter submits and gives the keyboard back, after which the R still held counts as a
    // driving key without setting off "Flip".
    player.Hold(KeyCode::R);
    player.Press(KeyCode::Left);
    player.Press(KeyCode::Left);
    player.Press(KeyCode::Backspace);
    EXPECT_FALSE(Input::DrivingKey(KeyCode::R));
    player.Press(KeyCode::Enter);
    EXPECT_TRUE(Input::DrivingKey(KeyCode::R));
    EXPECT_THAT(log, ElementsAre("Jörg"));

    field->secret = true;
    field->accepts = ui::TextField::Accepts::Digits;
    // The letter is dropped on entry. The value keeps the real digits while the screen shows one
    // bullet for each.
    player.Fill("Name", "4a2");
    EXPECT_EQ(field->Value(), "42");
    EXPECT_TRUE(player.Sees("••"));
}

// After Ctrl+A, typing or deleting replaces the whole text, whereas Left and End drop the mark and
// move the caret to that end. Submitting drops it too: the field is tapped again by the text it
// shows, and "s" is appended.
TEST_F(Ui, CtrlAMarksTheWholeTextForWhatComesNext) {
    const auto field = screen.Field("Name");
    struct Case {
        std::function<void()> then;
        std::string value;
    };
    for (const auto& [then, value] : std::vector<Case>{
             {[&] { player.Type("Bo"); }, "Bo"},
             {[&] { player.Press(KeyCode::Backspace); }, ""},
             {[&] { player.Press(KeyCode::Delete); }, ""},
             {[&] { player.Press(KeyCode::Left), player.Type("X"); }, "XTobin"},
             {[&] { player.Press(KeyCode::End), player.Type("!"); }, "Tobin!"},
             {[&] { player.Press(KeyCode::Enter), player.Tap("Tobin"), player.Type("s"); }, "Tobins"},
         }) {
        player.Fill("Name", "Tobin");
        player.Hold(KeyCode::LeftControl);
        player.Press(KeyCode::A);
        player.Release(KeyCode::LeftControl);
        then();
        EXPECT_EQ(field->Value(), value);
    }
}

// The centred list spans y 260 to 460. The 140 pixel drag lies inside it and scrolls by nearly
// that much, and the tap at y 200 falls below it, where clipped rows must not react.
TEST_F(Ui, DraggingAListScrollsItWithoutClickingAndTheFocusFollows) {
    const auto list = screen.List().Size(300, 200);
    for (int i = 0; i < 20; ++i) list.Button(std::to_string(i), Note(std::to_string(i)));

    player.Drag({640, 290}, {640, 430}, 1);
    EXPECT_NEAR(list->element.scroll, 135, 15);
    player.TapAt({640, 200});
    EXPECT_THAT(log, IsEmpty());

    // The first press puts the focus on item 0, so twelve presses reach item 11. The list must
    // have scrolled along, which is checked by the item's centre lying inside the list's box.
    for (int i = 0; i < 12; ++i) player.Press(KeyCode::PadDown);
    player.Press(KeyCode::PadA);
    EXPECT_TRUE(list->element.ScreenRect().Contains(list.node.Child(11).Require<ui::Element>().ScreenRect().Center()));
    player.Tap("19");
    EXPECT_THAT(log, ElementsAre("11", "19"));
}

// The HUD ignores Up and Enter, so "horn" is missing from the log. Up is still held when the
// window opens, and a key held from before must not move the focus there, not even after a second.
TEST_F(Ui, ArrowsMoveTheFocusInAWindowButNotOnAHud) {
    kit::HudCanvas(screen).Button("Horn", Note("horn"));
    player.Hold(KeyCode::Up);
    player.Press(KeyCode::Enter);

    const kit::Window window(screen, "Options");
    const auto slider = window.Slider("Volume", 0, 1, 0.5f);
    window.Footer().Button("No", Note("no"));
    window.Footer().Button("Yes", Note("yes")).Primary();
    player.Wait(1);
    EXPECT_EQ(ui::Focus(), nullptr);
    player.Release(KeyCode::Up);
    using enum KeyCode;
    // Down lands first on the primary "Yes", Left goes to "No", and Up reaches the slider. There
    // each Right adds 0.05, taking 0.5 to 0.6.
    for (const KeyCode key : {Down, Enter, Left, Enter, Up, Right, Right}) player.Press(key);
    EXPECT_THAT(log, ElementsAre("yes", "no"));
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
}

// On the HUD, Space goes to "Handbrake", and "Start" answers to Enter. In the window, Space
// confirms and closes it, and that press must not reach the handbrake beneath, which is why
// "handbrake" appears twice for three presses of Space.
TEST_F(Ui, SpaceConfirmsAsEnterDoesWhereItDoesNotDrive) {
    const kit::Box hud = kit::HudCanvas(screen);
    hud.Button("Handbrake", KeyCode::Space, Note("handbrake"));
    hud.Button("Start", kit::kConfirmKeys, Note("start")).At(kit::kTop);
    player.Press(KeyCode::Space);
    player.Press(KeyCode::Enter);

    const kit::Window window(screen, "Paused");
    window.Footer().Button("Resume", kit::kConfirmKeys, window.Closer());
    player.Wait(1);
    player.Press(KeyCode::Space);
    EXPECT_FALSE(player.Sees("Paused"));
    player.Press(KeyCode::Space);
    EXPECT_THAT(log, ElementsAre("handbrake", "start", "handbrake"));
}

TEST_F(Ui, ElementsFollowAnchorsNodesAndPixelsAtAnyScreenSize) {
    const auto corner = screen.Group().Size(100, 50).At(kit::kTopRight, {10, 20});
    const auto label = screen.Panel().Size(200, 20);
    Screen::SetSize({3440, 1440});
    // At a height of 1440 everything is drawn at twice its nominal size. The 100 by 50 group
    // becomes 200 by 100, and its offset of {10, 20} becomes 40 down and 20 in from the corner.
    EXPECT_EQ(corner->ScreenRect(), (Rect{{3220, 1300}, {3420, 1400}}));

    // The panel is 400 by 40 at this screen size, halved by the node's scale to 200 by 20. Turned
    // a quarter about its left end at {500, 500}, it covers y 500 to 700, so 690 hits, and 710 and
    // x 600 miss.
    label->pivot = kit::kMidLeft;
    label->PlaceAt({500, 500});
    label->SetAngle(90);
    label.node.SetLocalScale(Vec3(0.5f));
    EXPECT_TRUE(ui::IsOverUi({500, 690}));
    EXPECT_FALSE(ui::IsOverUi({500, 710}));
    EXPECT_FALSE(ui::IsOverUi({600, 500}));
}

TEST_F(Ui, AnOverfullWindowWrapsAndScrollsAndRealFaultsAreFound) {
    const kit::Window window(screen, "A title that is much too long for a single line");
    for (int i = 0; i < 12; ++i)
        window.Toggle("A label with a great many words, which cannot stand beside its switch", true);
    window.Footer().Button("Done", window.Closer());
    // One shape is narrow and one is wide, and the crowded window must be laid out without faults
    // in both.
    for (const Int2& size : {Int2(1024, 768), Int2(2560, 1080)}) {
        Screen::SetSize(size);
        EXPECT_THAT(player.LayoutFaults(), IsEmpty());
    }
    player.Tap("Done");
    // With the window closed, faults are planted on purpose: two texts on the same spot, and a
    // button that sticks out at the top and is too narrow for its label. This shows that the empty
    // results above mean something.
    screen.Text("One");
    screen.Text("Two");
    screen.Button("Far too long a label").Width(100).At(kit::kTop, {0, -10});
    EXPECT_THAT(player.LayoutFaults(),
                ElementsAre(HasSubstr("overlaps"), HasSubstr("leaves"), HasSubstr("does not fit")));
}

TEST_F(Ui, AHoveredButtonNamesItsKeyInsideItselfOrNotAtAll) {
    struct Case {
        std::string label;
        Vec2 size;  // 0 fits the label.
        bool named;
    };
    const std::vector<Case> cases{{"Accept", {400, 0}, true},
                                  {"Ranchhand", {160, 100}, true},
                                  {"Go", {120, 0}, true},
                                  {"Collect your coins", {0, 0}, false}};
    // Each has words just above it, where a bubble over the button would cover them.
    const auto column = screen.Column().Aligned(kit::Align::Center).Gap(4);
    std::vector<Ref<ui::Button>> buttons;
    for (const Case& c : cases) {
        column.Caption("Tap it to go on");
        buttons.push_back(column.Button(c.label, kit::kConfirmKeys, {}).Size(c.size.x, c.size.y));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        player.Hover(cases[i].label);
        // The hint appears after a delay, which this wait must outlast.
        player.Wait(0.6f);
        const Rect button = buttons[i]->element.ScreenRect();
        int named = 0;
        for (ui::Text* text : buttons[i]->node.GetAllInChildren<ui::Text>()) {
            if (text->Plain() != "Enter") continue;
            const Rect hint = text->element.ScreenRect();
            // The far corner is pulled in by a pixel, so a hint ending flush with the button's
            // edge still passes.
            EXPECT_TRUE(button.Contains(hint.min) && button.Contains(hint.max - 1.0f)) << cases[i].label;
            ++named;
        }
        EXPECT_EQ(named, cases[i].named ? 1 : 0) << cases[i].label;
        EXPECT_THAT(player.LayoutFaults(), IsEmpty()) << cases[i].label;
    }
}

TEST_F(Ui, ATooltipHidesNoNeighbour) {
    // Swatches down the right edge, and a pedal above the handbrake at the bottom left, as a HUD has them.
    const auto swatches = screen.Column().At(kit::kMidRight, {-10, 0}).Gap(8);
    const auto pedals = screen.Column().At(kit::kBottomLeft, {20, 20}).Gap(8);
    std::vector<Ref<ui::Button>> buttons;
    for (const char* name : {"Factory paint", "Crimson", "Lagoon", "Lime"})
        buttons.push_back(swatches.Item(name, {}).Size(48, 48).Tip(name));
    for (const char* name : {"Brake", "Handbrake"}) buttons.push_back(pedals.Button(name, {}).Size(96, 64).Tip(name));

    for (const Ref<ui::Button>& told : buttons) {
        player.Hover(told->node.name);
        player.Wait(0.6f);
        Node* tooltip = told->node.Find("Tooltip");
        // The pointer is used on the next line, so a missing tooltip has to end the test here.
        ASSERT_TRUE(tooltip) << told->node.name;
        const Rect bubble = tooltip->GetInChildren<ui::Text>()->element.ScreenRect();
        for (const Ref<ui::Button>& other : buttons) {
            if (other != told)
                EXPECT_FALSE(bubble.Overlaps(other->element.ScreenRect()))
                    << told->node.name << " over " << other->node.name;
        }
    }
}

// Just the chosen page is visible: "Steel" shows at first and no tile does. A new toast replaces
// the one before it at once, and must itself be gone within four seconds.
TEST_F(Ui, PagesCoversAndToastsComeAndGo) {
    std::vector<Ref<Node>> covers;
    {
        // The assembly ends with this block, before the player acts. The cover is kept in a list
        // outside because it is needed later.
        const Assembly assembly;
        const auto pages = kit::Page(screen, "Shop").Pages({"Rims", "Tyres"});
        pages[0].Text("Steel");
        const auto strip = pages[1].Strip();
        for (int i = 0; i < 30; ++i) strip.Tile("car", fmt::format("Tyre {}", i), Note(std::to_string(i)));
        covers.push_back(kit::Cover(screen, "Loading").Hidden());
    }
    EXPECT_THAT(player.Texts(), ElementsAre("Shop", "Rims", "Tyres", "Steel"));
    player.Tap("Tyres");
    player.Tap("Tyre 29");
    EXPECT_THAT(log, ElementsAre("29"));
    covers[0]->SetActive(true);
    Refuses("Rims", "covered by Screen/Loading");

    kit::Toast("First");
    kit::Toast("Second");
    EXPECT_TRUE(player.Sees("Second") && !player.Sees("First") && !player.Sees("Steel"));
    EXPECT_TRUE(player.WaitFor([&] { return !player.Sees("Second"); }, 4));
}

TEST_F(Ui, TextLooksTheSameAfterTheGlyphAtlasHasFilledUp) {
    screen.Title("Velkrath");
    const Texture before = player.Look();
    // A hundred large sizes of one letter push older glyphs out of the atlas. The title must then
    // be drawn again to the same pixels, and the newest glyph must still have room.
    for (int size = 300; size < 400; ++size) ui::RenderGlyph(ui::FindGlyph(ui::Font::Body, 'W'), size, 0, 0);
    EXPECT_TRUE(player.Look().pixels.Values() == before.pixels.Values());
    EXPECT_GT(ui::RenderGlyph(ui::FindGlyph(ui::Font::Body, 'W'), 399, 0, 0).pixels.Size().x, 0);
}

// Plain text shows tags as typed. Rich text consumes the colour and italic tags but leaves "1<2"
// and the unknown "<x>" alone. The stray byte 0xff is not valid UTF-8 and appears as the
// replacement character U+FFFD.
TEST_F(Ui, TagsAreReadOnlyInRichTextAndNeverFromEscapedText) {
    const std::string tagged = "<color=#ff0000>a</color><i>b</i> 1<2 <x>";
    screen.Text(tagged);
    screen.Text(tagged).Rich();
    screen.Text(ui::EscapeRichText(tagged) + "\xff").Rich();
    EXPECT_THAT(player.Texts(), ElementsAre(tagged, "ab 1<2 <x>", tagged + "\uFFFD"));
    const auto letters = ui::Typeset(tagged, {.rich = true}).lines.at(0).letters;
    EXPECT_EQ(letters[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(letters[1].color, std::nullopt);
    EXPECT_EQ(letters[1].glyph.font, ui::Font::Italic);
    EXPECT_THROW(screen.Icon("no-such-icon"), std::invalid_argument);
}

TEST_F(Ui, ATapReachesAColliderUnlessTheUiTakesIt) {
    Node::Create("Camera").Add<Camera>();
    Node& crate = Node::Create("Crate");
    crate.SetPosition({0, 0, 5});
    crate.Add<BoxCollider>();
    crate.Add<ui::Tappable>().tapped.Add(Note("crate"));
    // The crate stands straight ahead of the camera, so the centre tap hits it and the one at x
    // 100 misses. Once the button covers the centre, the third tap goes to the button alone.
    player.TapAt({640, 360});
    player.TapAt({100, 360});
    screen.Button("Cover", Note("cover"));
    player.TapAt({640, 360});
    EXPECT_THAT(log, ElementsAre("crate", "cover"));
}

TEST_F(Ui, PicturesFillsMasksAndGroupAlphaReachTheScreen) {
    constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
    screen.Plate(kBlack).Fill();
    const auto picture =
        std::make_shared<Texture>(Texture::Painted({16, 16}, [&](Vec2 uv) { return uv.y > 0.5f ? kRed : kBlue; }));
    screen.Picture(picture, {100, 100}).At(kit::kBottomLeft)->fillAmount = 0.5f;
    screen.Picture(picture, {100, 100}).At(kit::kBottomLeft, {100, 0})->slice = 4;
    const auto pie = screen.Plate(kRed).Size(100, 100).At(kit::kBottomLeft, {200, 0});
    pie->fill = ui::Image::Fill::Radial;
    pie->fillAmount = 0.25f;
    const auto mask = screen.Group().Size(100, 100);
    mask->clips = true;
    mask->alpha = 0.4f;
    mask.Plate(kWhite).Size(300, 300);
    ui::DrawOverScreen(screen, 1, [&](ui::Painter& painter, const Rect&) {
        painter.Box({{400, 0}, {420, 20}}, kBlue);
    });

    const Texture frame = player.Look();
    // The half-filled picture ends at x 50, so x 75 is black. The quarter pie fills its upper
    // right part. The mask spans x 590 to 690, so white at 0.4 shows in the middle and nothing at
    // 700.
    const std::pair<Int2, Color> expected[] = {
        {{25, 75}, kRed},     {{25, 25}, kBlue},   {{75, 75}, kBlack},  {{150, 90}, kRed},
        {{270, 70}, kRed},    {{230, 70}, kBlack}, {{270, 30}, kBlack}, {{640, 360}, kWhite.Shade(0.4f)},
        {{700, 360}, kBlack}, {{410, 10}, kBlue}};
    for (const auto& [at, color] : expected) {
        EXPECT_LT(Distance(Color(frame.pixels(at.x, at.y)).Vector(), color.Vector()), 0.02f) << at.x << ", " << at.y;
    }
}

TEST_F(Ui, AFrameCoversItsWidthInsideTheBoxAndNoMore) {
    constexpr Color kRed{1, 0, 0};
    screen.Plate(kBlack).Fill();
    ui::DrawOverScreen(screen, 1, [&](ui::Painter& painter, const Rect&) {
        painter.Frame({{100, 100}, {200, 200}}, kRed, 1);
        painter.Frame({{300, 100}, {400, 200}}, kRed, 3, 20);
    });

    const Texture frame = player.Look();
    // Row 150 crosses the right-hand sides at mid-height, clear of the rounded corners. A width of
    // 1 on a box ending at 200 colours pixel 199 alone; a width of 3 ending at 400 colours 397 to
    // 399.
    const std::pair<int, Color> expected[] = {{198, kBlack}, {199, kRed}, {200, kBlack}, {396, kBlack},
                                              {397, kRed},   {399, kRed}, {400, kBlack}};
    for (const auto& [x, color] : expected) {
        EXPECT_LT(Distance(Color(frame.pixels(x, 150)).Vector(), color.Vector()), 0.02f) << x;
    }
}

TEST_F(Ui, WhatStaysTheSameLooksAsDrawnAfreshAndEveryChangeShowsAtOnce) {
    constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};
    Node::Create("Camera").Add<Camera>().background = Color(0.2f, 0.3f, 0.8f);
    const auto plate = screen.Plate(kRed.WithAlpha(0.6f), 12).Size(120, 80).At(kit::kBottomLeft, {40, 40});
    plate->border = 2;
    plate->borderColor = kWhite;
    screen.Button("Steady", [] {});
    ui::DrawOverScreen(screen, 1, [&](ui::Painter& painter, const Rect&) {
        painter.Disc({600, 600}, 30, kGreen.WithAlpha(0.5f));
    });
    // Colours may differ by 2 steps in a channel, which allows for rounding when layers are
    // blended. Alpha is not compared.
    const auto near = [](Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 2;
    };
    const Texture fresh = player.Look();
    player.Look();
    const Texture kept = player.Look();
    EXPECT_TRUE(std::ranges::equal(fresh.pixels.Values(), kept.pixels.Values(), near));

    plate->color = kGreen;
    EXPECT_EQ(player.Look().pixels(100, 80), Color32(kGreen));
    plate.At(kit::kBottomLeft, {400, 40});
    const Texture moved = player.Look();
    // The spot the plate has left must look like plain background. Pixel (20, 20) of the first
    // picture supplies that colour, as it lay outside the plate, which began at 40.
    EXPECT_EQ(moved.pixels(100, 80), fresh.pixels(20, 20));
    EXPECT_EQ(moved.pixels(460, 80), Color32(kGreen));
    plate.Hidden();
    EXPECT_EQ(player.Look().pixels(460, 80), fresh.pixels(20, 20));
}

TEST_F(Ui, ControlsStaySharpAtEveryQualityThoughTheWorldBehindIsDrawnSmaller) {
    constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
    Node::Create("Camera").Add<Camera>().background = kBlue;
    // The odd size covers pixels 0 to 100, so its edge would not fall on a pixel boundary of a
    // halved picture. Red at 100 and blue at 101 show that the UI is drawn at full size.
    screen.Plate(kRed).Size(101, 101).At(kit::kBottomLeft);
    for (int level = 0; level <= Screen::kMaxQuality; ++level) {
        Screen::SetQuality(level);
        const Texture frame = player.Look();
        EXPECT_EQ(frame.pixels(100, 50), Color32(kRed)) << level;
        EXPECT_EQ(frame.pixels(101, 50), Color32(kBlue)) << level;
        EXPECT_EQ(frame.pixels(50, 100), Color32(kRed)) << level;
        EXPECT_EQ(frame.pixels(50, 101), Color32(kBlue)) << level;
    }
}

}  // namespace
