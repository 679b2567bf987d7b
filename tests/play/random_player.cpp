/*
 * Plays the game with random but seeded input and reports what goes wrong. Play repeats Step for a
 * stretch of game time, and LeaveScene repeats it until the scene changes. Step carries out one
 * deed through the Player, moves the calendar on by the frames it took, then looks for caught
 * exceptions and impossible numbers. Choices are drawn from random_, so adding, dropping or
 * reordering a draw changes everything that follows for a given seed. Complain prints the deeds
 * that Note has kept, and WorkAControl is steered by the tries and exits counted so far.
 */
#include "play/random_player.h"

#include <fmt/ranges.h>

#include "content/maps/maps.h"
#include "engine/core/calendar.h"
#include "engine/core/faults.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/net/http.h"
#include "support/rooms.h"

namespace {

constexpr size_t kDeedsRemembered = 16;
constexpr int kTriesToLeave = 2000;
constexpr int kReluctanceToLeave = 30;
constexpr int kSecondFinger = 1;
constexpr Calendar::Moment kFirstDay{std::chrono::sys_days{std::chrono::year{2031} / 4 / 9}};

// The usual size is listed twice, which doubles its chance of being picked, and it stands first
// because LeaveScene returns to it.
constexpr std::array<Int2, 8> kScreenSizes{
    {{1280, 720}, {1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}, {640, 360}, {720, 1280}, {853, 481}}};
constexpr std::array kFeaturedMaps{"FrostbiteP", "HeronLakes", "ScorpionGP"};
const std::array<std::string, 12> kTypings{"",
                                           " ",
                                           "7",
                                           "-1",
                                           "1e39",
                                           "99999999999999999999",
                                           "Ridge run",
                                           "a|b#c}d;e,f:g",
                                           "<b>{}</color>%s",
                                           "'\"\\../",
                                           "Åß 山 🚙",
                                           std::string(300, 'W')};

/// The rows of a long list share a name, or they would take all the attention.
std::string NameOf(const ui::Control& control) {
    // Rows from the ninth on share "#8" and so one count of tries: rows 8, 20 and 45 are all used
    // up together.
    return fmt::format("{} #{}", PathOf(control.node), std::min(control.node.SiblingIndex(), 8));
}

/// Those that a finger would work, at once or after scrolling.
std::vector<ui::Control*> ShownControls() {
    std::vector<ui::Control*> shown;
    for (ui::Canvas* canvas : ui::Canvas::Stack()) {
        // What lies behind a modal canvas is left out, as a finger could not reach it.
        if (canvas->BehindModal()) continue;
        for (const ui::Element* element : canvas->LayOut()) {
            if (element->control && element->control->Usable()) shown.push_back(element->control);
        }
    }
    return shown;
}

bool Finite(const Mat4& matrix) {
    return std::ranges::all_of(std::span(&matrix[0][0], 16), [](float number) { return std::isfinite(number); });
}

bool ShowsNoNumber(const std::string& shown) {
    const std::vector<std::string> words = text::Split(shown, ' ');
    // Whole words are compared, so "info" or "nancy" raises no alarm. The last one is the lowest
    // 32-bit integer, a common result of turning a broken float into an int.
    return std::ranges::any_of(words, [](const std::string& word) {
        return word == "nan" || word == "-nan" || word == "inf" || word == "-inf" || word == "-2147483648";
    });
}

}  // namespace

RandomPlayer::RandomPlayer(Player& player, int seed) : player_(player), random_(seed) {
    // The game's shared generator gets the inverted seed, so its draws do not mirror the player's
    // while both still repeat from run to run. The fixed first day does the same for whatever
    // depends on the date.
    Random::Shared() = Random(~seed);
    Calendar::Set(kFirstDay);
}

RandomPlayer::~RandomPlayer() {
    // Takes the set date off again, or the next test would inherit it.
    Calendar::Set(std::nullopt);
}

void RandomPlayer::StartIn(const std::string& scene) {
    Note("start in " + scene);
    player_.Restart();
    // A community map would only show its error, without one to fetch.
    if (scene == kCommunityMapScene) GameState::mapToDownload = random_.Pick(kFeaturedMaps);
    Scene::Load(scene);
    player_.Frames(1);
}

void RandomPlayer::Play(float seconds) {
    staying_ = true;
    // The end is counted in frames of the game and not in real time. The last deed may run past
    // it, since the clock is only checked between deeds.
    const int lastFrame = Time::TheClock().frame + RoundToInt(seconds / Time::kFrame);
    while (Time::TheClock().frame < lastFrame) Step(&RandomPlayer::DoAnything);
}

void RandomPlayer::LeaveScene() {
    const std::string scene = Scene::Name();
    // Exits are no longer held back in WorkAControl. Keys that Drive left down are let go and the
    // first screen size returns, so the search for a way out starts from ordinary conditions.
    staying_ = false;
    Input::Feed::ReleaseAll();
    Screen::SetSize(kScreenSizes[0]);
    for (int tries = 0; Scene::Name() == scene; ++tries) {
        if (tries == kTriesToLeave) return Complain(fmt::format("no way out of {}", fmt::join(player_.Texts(), " | ")));
        Step(&RandomPlayer::WorkAControl);
    }
}

void RandomPlayer::Step(void (RandomPlayer::*action)()) {
    // Frame, fault count and scene are noted before the action, so that whatever changes can be
    // blamed on this one deed.
    const int firstFrame = Time::TheClock().frame;
    const int faults = Faults::Count();
    const std::string scene = Scene::Name();
    (this->*action)();
    if (Scene::Name() != scene) exits_.insert(lastControl_);
    // Frames run flat out, which would leave a server's answers minutes of the game behind.
    if (Http::Pending() > 0 && random_.Chance(0.7f) && !player_.WaitForReplies())
        Complain("a request is never answered");

    // At 60 frames a second, a deed of 130 frames adds about 2.17 to seconds_ and moves the
    // calendar by 2 whole seconds.
    const float seconds = float(Time::TheClock().frame - firstFrame) * Time::kFrame;
    seconds_[Scene::Name()] += seconds;
    Calendar::Set(Calendar::Now() + std::chrono::seconds(RoundToInt(seconds)));
    if (Faults::Count() > faults) Complain("an exception was caught");
    CheckNumbers();
    if (random_.Chance(0.1f)) ui::PaintScreen();
    // The draw comes before the test of `looks`, so it is taken either way. Swapping the two would
    // make a seed play differently with pictures on.
    if (random_.Chance(0.01f) && looks) player_.Look();
}

void RandomPlayer::Note(const std::string& deed) {
    lastDeeds_.push_back(fmt::format("frame {} in {}: {}", Time::TheClock().frame, Scene::Name(), deed));
    if (lastDeeds_.size() > kDeedsRemembered) lastDeeds_.pop_front();
}

void RandomPlayer::Complain(const std::string& complaint) {
    const std::string line = fmt::format("{}: {}", Scene::Name(), complaint);
    // Only the first complaint of its wording in a scene is reported, or a fault that shows in
    // each step would flood the log.
    if (complaints_.insert(line).second)
        ADD_FAILURE() << fmt::format("{}, after\n  {}", line, fmt::join(lastDeeds_, "\n  "));
}

void RandomPlayer::CheckNumbers() {
    const Node* lost = nullptr;
    for (Node* root : Node::Roots()) {
        // The condition covers `lost || Finite(...)`: once a node is found it is kept, and
        // otherwise the first one with a number that is not finite is taken.
        root->Visit([&](const Node& node) { lost = lost || Finite(node.LocalMatrix()) ? lost : &node; });
    }
    if (lost) Complain(PathOf(*lost) + " is nowhere");
    for (const std::string& shown : player_.Texts()) {
        if (ShowsNoNumber(shown)) Complain("it shows " + shown);
    }
}

Vec2 RandomPlayer::AnyPixel() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the same seed could give swapped coordinates elsewhere.
    const float x = random_.Value();
    return Vec2(x, random_.Value()) * Vec2(Screen::Size());
}

void RandomPlayer::DoAnything() {
    struct Habit {
        int percent;
        void (RandomPlayer::*action)();
    };
    // The shares add up to 100 and have to go on doing so, or some rolls would do nothing. A roll
    // of 45 drops to 6 after the first habit and to -8 after the second, so TouchAnywhere is
    // chosen.
    constexpr std::array<Habit, 10> kHabits{{{39, &RandomPlayer::WorkAControl},
                                             {14, &RandomPlayer::TouchAnywhere},
                                             {10, &RandomPlayer::DragAnywhere},
                                             {16, &RandomPlayer::PressAKey},
                                             {7, &RandomPlayer::Drive},
                                             {3, &RandomPlayer::SkipAhead},
                                             {4, &RandomPlayer::MoveMouseAndSticks},
                                             {2, &RandomPlayer::Resize},
                                             {1, &RandomPlayer::StepAway},
                                             {4, &RandomPlayer::Idle}}};
    int roll = random_.Int(0, 100);
    for (const Habit& habit : kHabits) {
        if ((roll -= habit.percent) < 0) return (this->*habit.action)();
    }
}

void RandomPlayer::WorkAControl() {
    // The less a control has been tried the likelier it is, which leads into the far corners of the menus.
    std::multimap<float, ui::Control*> byTurn;
    for (ui::Control* control : ShownControls()) {
        const std::string name = NameOf(*control);
        // A known exit weighs thirty times as much while the player is to stay. Untried, it draws
        // a turn from 3 to 30, against 0.1 to 1 for an untried ordinary control, so it waits until
        // the others have been used often.
        const int reluctance = staying_ && exits_.contains(name) ? kReluctanceToLeave : 1;
        byTurn.emplace(float(reluctance * (1 + tries_[name])) * random_.Float(0.1f, 1), control);
    }
    // The map is sorted, so this starts at the lowest turn and falls back to the next control
    // whenever something hinders one.
    for (const auto& [turn, control] : byTurn) {
        if (!Hindrance(*control).empty()) continue;
        // The name is stored before the control is worked, since that may change the scene, and
        // Step then files lastControl_ as an exit.
        lastControl_ = NameOf(*control);
        ++tries_[lastControl_];
        Note("work " + lastControl_);
        Work(*control, control->element.ScreenRect().Center());
        // In about a third of the cases no frame runs, so the next deed lands before the game has
        // reacted to this one.
        return player_.Frames(random_.Chance(0.3f) ? 0 : random_.Int(1, 30));
    }
    // With nothing to work, time still has to pass, or Play would never reach its last frame.
    Idle();
}

void RandomPlayer::Work(ui::Control& control, Vec2 place) {
    const Node& node = control.node;
    if (node.Get<ui::TextField>()) {
        player_.TapAt(place);
        // Erasing a random number of characters, perhaps none, often leaves old text for the new
        // typing to be added to.
        for (int erased = random_.Int(0, 12); erased > 0; --erased) player_.Press(KeyCode::Backspace);
        player_.Type(random_.Pick(kTypings));
        if (random_.Chance(0.5f)) player_.Press(KeyCode::Enter);
    } else if (!node.Get<ui::Button>()) {
        player_.Drag(place, AnyPixel());
    } else if (random_.Chance(0.15f)) {
        // A drag that ends where it began is a long press.
        player_.Drag(place, place, random_.Float(0.2f, 2));
    } else {
        player_.TapAt(place);
        // The second tap goes to the same place even if the first has already changed what is
        // there.
        if (random_.Chance(0.1f)) player_.TapAt(place);
    }
}

void RandomPlayer::TouchAnywhere() {
    const Vec2 pixel = AnyPixel();
    Note(fmt::format("tap at {:.0f}, {:.0f}", pixel.x, pixel.y));
    player_.TapAt(pixel);
}

void RandomPlayer::DragAnywhere() {
    const bool pinch = random_.Chance(0.25f);
    Note(pinch ? "pinch" : "drag");
    // For a pinch the second finger rests in one place while the first drags, and it is lifted
    // last.
    if (pinch) player_.TouchAt(AnyPixel(), kSecondFinger);
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    player_.Drag(from, to, random_.Float(0, 0.8f));
    if (pinch) player_.Lift(kSecondFinger);
}

void RandomPlayer::PressAKey() {
    const auto key = KeyCode(random_.Int(1, int(KeyCode::Count)));
    Note("press " + ui::KeyName(key));
    player_.Press(key, random_.Chance(0.2f) ? 0.7f : 0);
}

/// The keys stay down through whatever it does next.
void RandomPlayer::Drive() {
    Note("drive");
    // Keys from an earlier drive may still be down. The frame after the release lets the game see
    // them go up before new ones are held.
    Input::Feed::ReleaseAll();
    player_.Frames(1);
    player_.Hold(random_.Chance(0.8f) ? KeyCode::W : KeyCode::S);
    if (random_.Chance(0.4f)) player_.Hold(random_.Chance(0.5f) ? KeyCode::A : KeyCode::D);
    player_.Wait(random_.Float(0.5f, 4));
}

/// Driving at random, it would never reach a finish, a flag or the start of a route.
void RandomPlayer::SkipAhead() {
    const Node* vehicle = PlayerVehicle::Root();
    // Without a vehicle that has a body, or with the game paused, moving it would achieve nothing,
    // so the step is spent waiting.
    if (!vehicle || Time::Scale() == 0 || !vehicle->Get<Rigidbody>()) return Idle();
    auto goals = Scene::FindAll<Collider>();
    // Only triggers count as goals, and the vehicle's own are left out, or it could be sent to
    // itself.
    std::erase_if(goals, [&](const Collider* goal) { return !goal->IsTrigger() || goal->node.IsUnder(*vehicle); });
    if (goals.empty()) return Idle();
    const Node& goal = random_.Pick(goals)->node;
    Note("skip to " + PathOf(goal));
    PlaceVehicle({goal.Position() + kUp});
    // Frames have to run after the move for the trigger to notice the vehicle.
    Idle();
}

void RandomPlayer::MoveMouseAndSticks() {
    Note("move the mouse and a stick");
    Input::Feed::MouseMove(AnyPixel());
    Input::Feed::Wheel(float(random_.Int(-5, 6)));
    const auto axis = PadAxis(random_.Int(0, int(PadAxis::Count)));
    // Axes before LeftTrigger are sticks and range from -1 to 1, while triggers start at 0. This
    // relies on the order of the PadAxis values.
    Input::Feed::Pad(axis, random_.Float(axis < PadAxis::LeftTrigger ? -1 : 0, 1));
    player_.Wait(0.4f);
    // An axis would otherwise keep its value and go on steering through later deeds.
    Input::Feed::Pad(axis, 0);
}

void RandomPlayer::Resize() {
    Screen::SetSize(random_.Pick(kScreenSizes));
    Note(fmt::format("resize to {}x{}", Screen::Size().x, Screen::Size().y));
    player_.Frames(1);
}

void RandomPlayer::StepAway() {
    Note("minimise for some hours");
    Input::Feed::ReleaseAll();
    // The calendar jumps while the engine is paused, so on its return the game finds up to a day
    // or more gone without a frame in between.
    Engine::Get().SetPaused(true);
    Calendar::Set(Calendar::Now() + std::chrono::hours(random_.Int(0, 30)));
    Engine::Get().SetPaused(false);
    player_.Frames(1);
}

void RandomPlayer::Idle() {
    player_.Wait(random_.Float(0.1f, 1));
}
