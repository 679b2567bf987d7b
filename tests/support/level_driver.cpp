/*
 * Opens career levels and drives them with a pilot that steers for points laid along the course.
 * Opening stores the mode and level, loads the scene and hands back the level's manager; the
 * driving functions fetch that manager again from its static instance, so a level must be open
 * before they run. Driving goes in rounds: lay points ahead of the vehicle, let a pilot follow
 * them until a callback interrupts it, deal with the cause, and lay new points from wherever the
 * vehicle then is. The key-driven run wraps those rounds to answer tutorial cards and count falls
 * through the same callback.
 */
#include "support/level_driver.h"

#include <fmt/format.h>

#include "content/career/levels/course.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/placing.h"
#include "support/adverts.h"

namespace {

constexpr float kCruise = 28;  // mph
// Limits by the name of the obstacle's kind, in mph. A kind that is not listed leaves the cruising
// pace as it is.
const std::map<std::string_view, float> kPaces{{"logs", 14},     {"rocks", 10},   {"ledges", 9},    {"camber", 15},
                                               {"planks", 15},   {"bridge", 20},  {"ice", 18},      {"whoops", 22},
                                               {"tyres", 17},    {"barrels", 17}, {"boulders", 17}, {"narrows", 18},
                                               {"rockfall", 16}, {"treefall", 20}};

// The lowest limit among the obstacles near that distance. Ledges from 100 m to 120 m hold it to 9
// mph between 84 m and 120 m; whoops that overlap them would allow 22, and the 9 wins.
float PaceAt(const Course& course, float along) {
    constexpr float kBraking = 16;  // Metres.
    float pace = kCruise;
    for (const Obstacle& obstacle : course.plan->obstacles) {
        const auto slow = kPaces.find(obstacle.kind->name);
        if (slow != kPaces.end() && along > obstacle.From() - kBraking && along < obstacle.To())
            pace = std::min(pace, slow->second);
    }
    return pace;
}

/// To the file that VELKRATH_TRACE names, a line a frame: where the vehicle is on the course, how fast, which keys are
/// down, and its health.
void Trace(const M_GameManager& level) {
    // Opened on the first call and kept for the whole process, so one file collects the levels of
    // all tests in it. It stays null if the variable is unset or the file cannot be opened.
    static FILE* const file = [] {
        const char* path = std::getenv("VELKRATH_TRACE");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    if (!file) return;
    const Course& course = TheCourse();
    const Vec3 here = level.PlayerCar->Position();
    const float along = course.DistanceAlong(here);
    const Pose line = course.LineAt(along);
    const Pose middle = course.At(along);
    const std::string keys =
        fmt::format("{}{}{}{}", Input::Held(KeyCode::W) ? 'W' : '-', Input::Held(KeyCode::A) ? 'A' : '-',
                    Input::Held(KeyCode::S) ? 'S' : '-', Input::Held(KeyCode::D) ? 'D' : '-');
    fmt::print(file, "{:7.2f} along {:6.1f} right {:5.2f} line {:5.2f} mph {:5.1f} {} health {:3.0f} left {:5.1f}\n",
               Time::Now(), along, Dot(here - middle.position, middle.rotation * kRight),
               Dot(line.position - middle.position, middle.rotation * kRight), level.playerCarController->Speed, keys,
               level.playerCarController->CarHealth, level.timeLeft);
    // Flushed line by line, so that the trace is complete up to a crash.
    std::fflush(file);
}

}  // namespace

M_GameManager& OpenLevel(Player& player, int mode, int level) {
    DatabaseManager::SetCurrentMode(mode);
    DatabaseManager::SetCurrentLevel(level);
    Scene::Load(Career::SceneOf(mode));
    player.Frames(2);
    return *M_GameManager::instance;
}

void WaitToTap(Player& player, const std::string& control, float seconds) {
    // The advert is asked about first, so the control is not looked up while one covers the
    // screen.
    if (!player.WaitFor([&] { return !AdvertOnScreen() && player.CanTap(control); }, seconds))
        throw std::runtime_error("\"" + control + "\" never came up");
}

void TapWhenReady(Player& player, const std::string& control) {
    WaitToTap(player, control);
    player.Tap(control);
}

void CloseObjective(Player& player) {
    TapWhenReady(player, "OK");
}

M_GameManager& StartLevel(Player& player, int mode, int level) {
    M_GameManager& manager = OpenLevel(player, mode, level);
    CloseObjective(player);
    return manager;
}

Course& TheCourse() {
    return M_GameManager::instance->levelinfo->node.Require<Course>();
}

void DriveCourse(Player& player, const std::function<bool()>& done, Pilot driver) {
    constexpr float kSpacing = 4;  // Metres between the points that it steers for.
    const M_GameManager& level = *M_GameManager::instance;
    const Course& course = TheCourse();
    // `done` may be empty, and calling an empty function throws.
    const auto over = [&] { return level.isGameOver || (done && done()); };
    const auto offered = [&] {
        return level.GP_reward_panel_nos->ActiveSelf() || level.GP_reward_panel_magnet->ActiveSelf();
    };
    while (!over()) {
        if (level.playerCarController->LowGear) player.Press(KeyCode::G);
        // The first point lies one spacing ahead, so that the pilot does not start by steering for
        // the spot it stands on.
        const float from = course.DistanceAlong(level.PlayerCar->Position()) + kSpacing;
        std::vector<Vec3> line;
        for (float along = from; along < course.plan->route.Length(); along += kSpacing)
            line.push_back(course.LineAt(along).position);
        // A new pilot for each round, because a respawn moves the vehicle and the points of the
        // last round no longer start in front of it.
        const std::unique_ptr<Autopilot> pilot = MakePilot(driver, player, line);
        pilot->reach = 3.5f;
        // Besides telling when to stop, this sets the pace for the point being steered for. From
        // 100 m on, `from` is 104, and after five points passed the pace is that at 124 m. `over`
        // has to come before the respawn check, since a `done` that counts falls must still be
        // called on the frame when one interrupts the drive.
        const auto interrupted = [&] {
            pilot->topSpeed = PaceAt(course, from + kSpacing * float(pilot->PointsPassed()));
            return over() || offered() || level.isBeingRespawn;
        };
        // A drive that fails ends the function without throwing, so a caller must look at the
        // level itself to learn how it went.
        if (!pilot->DriveUntil(interrupted, level.timeLeft + 10)) return;
        if (offered()) player.Press(KeyCode::Escape);
        if (!player.WaitFor([&] { return !level.isBeingRespawn; })) return;
    }
}

namespace {

/// The key that the tutorial card on the screen names, if one is.
std::optional<KeyCode> ShownCard() {
    const M_GameManager& level = *M_GameManager::instance;
    const std::pair<const Ref<Node>*, KeyCode> cards[] = {
        {&level.RaceTut, KeyCode::W}, {&level.BrakeTut, KeyCode::S}, {&level.GearTut, KeyCode::G}};
    // The first active card in this order wins. A level may lack some of them, hence the null
    // check.
    for (const auto& [card, key] : cards)
        if (*card && (*card)->ActiveSelf()) return key;
    return std::nullopt;
}

void Answer(Player& player, KeyCode key) {
    // Together these take 49 frames: 18 with the key down, one after letting go and 30 of waiting,
    // before the cards are looked at again.
    player.Press(key, 0.3f);
    player.Wait(0.5f);
}

}  // namespace

void AnswerCards(Player& player) {
    for (std::optional<KeyCode> key; (key = ShownCard());) Answer(player, *key);
}

int DriveLevelOnKeys(Player& player) {
    const M_GameManager& level = *M_GameManager::instance;
    int falls = 0;
    bool falling = false;
    const auto interrupted = [&] {
        Trace(level);
        // A respawn lasts many frames and counts once, on the change from false to true: no, yes,
        // yes, no, yes makes two falls.
        if (level.isBeingRespawn && !std::exchange(falling, true)) ++falls;
        falling = level.isBeingRespawn;
        return ShownCard().has_value();
    };
    while (!level.isGameOver) {
        // Cards are answered before driving, since `interrupted` would stop the drive at once
        // while one is up.
        if (const std::optional<KeyCode> key = ShownCard()) {
            Answer(player, *key);
            continue;
        }
        DriveCourse(player, interrupted, Pilot::Keys);
        // Without a card, the drive ended because the level is over or the pilot failed. Another
        // round could then repeat for ever.
        if (!ShownCard()) break;
    }
    return falls;
}

bool DriveBesideTheTrail(Player& player, float right, float length) {
    constexpr float kSpacing = 4;             // Metres between the points that it steers for.
    constexpr float kPace = 12;               // mph, as a player picks a way between trees.
    constexpr float kSecondsPerMetre = 0.3f;  // Of the game's time.
    constexpr float kLongestWait = 120;       // Real seconds.
    const M_GameManager& level = *M_GameManager::instance;
    const Course& course = TheCourse();
    const float from = course.DistanceAlong(level.PlayerCar->Position());
    SkipTo(player, from, right);
    std::vector<Vec3> line;
    // Points start 4 m on and stop short of the length or of the route's end: a length of 10 gives
    // points at 4 and 8. A length of 4 or less gives none, which counts as arrived.
    for (float along = from + kSpacing; along < std::min(from + length, course.plan->route.Length()); along += kSpacing)
        line.push_back(course.At(along, right).position);
    KeyPilot pilot(player, line);
    pilot.topSpeed = kPace;
    pilot.reach = kSpacing;
    // For 100 m this allows 30 s, where a steady 12 mph needs about 19; the rest is for going
    // round things.
    const float until = Time::Now() + kSecondsPerMetre * length;
    const auto arrived = [&] { return pilot.PointsPassed() >= line.size(); };
    (void)pilot.DriveUntil([&] { return arrived() || level.isGameOver || Time::Now() > until; }, kLongestWait);
    // Asked again here, because the drive also stops when the level ends or the time runs out.
    return arrived();
}

void SkipTo(Player& player, float along, float right) {
    const M_GameManager& level = *M_GameManager::instance;
    // Stopped before it is moved, so that the old speed does not carry it off from the new place.
    level.playerRigidbody->Stop();
    level.PlayerCar->SetWorldPose(TheCourse().At(along, right) * Pose{kUp});
    Utility::AlignVehicleByGround(*level.PlayerCar, false);
    player.Frames(3);
}

void WinQuickly(Player& player) {
    const M_GameManager& level = *M_GameManager::instance;
    SkipTo(player, TheCourse().plan->Finish() - 10);
    DriveCourse(player);
    // The level may answer a win with any of these three panels, and none counts until adverts are
    // gone.
    const auto panelUp = [&] {
        return !AdvertOnScreen() && (level.CompletePanel->ActiveSelf() || level.RewardCoinsPanel->ActiveSelf() ||
                                     level.RewardCarPanel->ActiveSelf());
    };
    if (!player.WaitFor(panelUp, 30)) throw std::runtime_error("the win brought up no panel");
}
