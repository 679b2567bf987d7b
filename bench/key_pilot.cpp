// The career and the routes as a player on a keyboard drives them: each drive on its first try, in a game of its own.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "content/career/levels/course.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/storage/paths.h"
#include "engine/ui/ui.h"
#include "game/activities/racing_manager.h"
#include "game/activities/route.h"
#include "game/activities/stash/stash_manager.h"
#include "game/career/level/car_triggers.h"
#include "game/career/level/catalogue.h"
#include "game/career/level/game_manager.h"
#include "game/career/level/level_info.h"
#include "game/career/progress.h"
#include "game/editor/player_route.h"
#include "game/editor/player_route_racing_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/hud/race_windows.h"
#include "game/vehicle/car_controller.h"
#include "key_pilot.h"
#include "support/camera_check.h"
#include "support/child_process.h"
#include "support/level_driver.h"
#include "support/local_server.h"
#include "support/map_bench.h"
#include "support/open_map.h"

namespace {

constexpr const char* kOption = "--key-pilot-drive";
constexpr int kLongestDrive = 900;  // Real seconds.
const std::vector<std::string> kFreeRoamMaps{"Map1NG", "MapDesertNG"};
const std::vector<std::string> kFeaturedMaps{"Frostbite Pass", "Heron Lake", "Scorpion Speedway"};

/// What a drive sends back to the benchmark.
struct Outcome {
    // Crosses between processes as raw bytes, so every field has to hold its value in place: a
    // std::string here would send a pointer that means nothing to the reader.
    bool done = false;
    int frames = 0;
    int hiddenFrames = 0;
    char note[240] = {};
};

/// A drive: a career level, a stretch of one beside its trail, or a map's route by its index.
struct Drive {
    enum Kind { Level, RouteEvent, PlayerRoute, BesideTheTrail } kind;
    // The number of the mode, as text, for the two kinds set in a career level, and the map's name
    // for the two kinds of route.
    std::string place;
    int index;

    // Only the career kinds reach std::stoi, which would throw on a map's name. Indices count from
    // 0 and are shown from 1.
    std::string Name() const {
        if (kind == RouteEvent || kind == PlayerRoute) return fmt::format("{} route {}", place, index + 1);
        const int mode = std::stoi(place);
        return fmt::format("{} {}{}", Career::PlaceOf(mode), index + 1,
                           kind == BesideTheTrail ? " beside the trail" : "");
    }
};

void Count(const CameraCheck& camera, Outcome& outcome) {
    outcome.frames = camera.Frames();
    outcome.hiddenFrames = camera.Failed();
}

// Text beyond 239 bytes is cut off. The last byte is never written and keeps the zero it was
// initialised with, which ends the string.
void Note(Outcome& outcome, const std::string& text) {
    std::strncpy(outcome.note, text.c_str(), sizeof outcome.note - 1);
}

Outcome DriveLevel(Player& player, int mode, int index) {
    Outcome outcome;
    M_GameManager& level = StartLevel(player, mode, index);
    const CameraCheck camera;
    camera.Watch();
    const int falls = DriveLevelOnKeys(player);
    const Course& course = TheCourse();
    // A fraction of the route, as spare below is of the time allowed; both are multiplied by 100
    // only for the note.
    const float along = course.DistanceAlong(level.PlayerCar->Position()) / course.plan->route.Length();
    const float spare = level.timeLeft / float(level.levelinfo->LevelTime);
    // Being parked is not enough: the fail panel must be hidden and more than a tenth of the time
    // left. With 120 seconds allowed, 12 left is still a failure.
    outcome.done =
        level.PlayerCar->Require<M_CarController>().isParked && !level.failpanel->ActiveSelf() && spare > 0.1f;
    Count(camera, outcome);
    Note(outcome,
         fmt::format("{:.0f}% of the way, {:.0f}% of the time left, fuel {:.2f}, health {:.0f}, {} falls{}",
                     100 * along, 100 * spare, level.FuelFillerBar->fillAmount, level.playerCarController->CarHealth,
                     falls, level.failpanel->ActiveSelf() ? ", failed" : ""));
    return outcome;
}

/// Among the trees and plants beside the trail, a third of the way along and on either side by turns, where a player
/// who has missed a bend finds themselves.
Outcome DriveBesideTheTrail(Player& player, int mode, int index) {
    constexpr float kBeside = 10;  // Metres from the middle of the trail.
    constexpr float kLength = 120;
    Outcome outcome;
    StartLevel(player, mode, index);
    AnswerCards(player);
    SkipTo(player, TheCourse().plan->route.Length() / 3);
    const CameraCheck camera;
    camera.Watch();
    // The float arguments pick the helper of the same name, not this function, which takes ints.
    // Odd indices go to the negative side.
    outcome.done = DriveBesideTheTrail(player, index % 2 ? -kBeside : kBeside, kLength);
    Count(camera, outcome);
    Note(outcome, camera.Summary());
    return outcome;
}

Outcome DriveRouteEvent(Roamer& player, const std::string& map, int index) {
    Outcome outcome;
    player.Enter(map);
    StashManager::Instance->SetEnabled(false);
    // An index out of range throws from at(), and Serve turns that into a failed outcome with the
    // message as its note.
    const Route& route = *RacingManager::Instance->AllRoutes.at(static_cast<size_t>(index));
    player.OpenLobby(route);
    player.Tap("Start");
    const CameraCheck camera;
    camera.Watch();
    outcome.done = player.DriveRoute(route, 24, {}, Pilot::Keys);
    Count(camera, outcome);
    Note(outcome, fmt::format("{}: gate {} of {}", route.RouteName, RacingManager::Instance->CurrentCheckpoint,
                              route.SpawnedCheckpoints.size()));
    return outcome;
}

Outcome DrivePlayerRoute(Roamer& player, const std::string& map, int index) {
    Outcome outcome;
    // Has to be up before the map list is asked for, and stays up until the drive returns.
    const LocalServer server{{.featuredFolder = Paths::Asset("featured_maps")}};
    player.Tap("Community maps");
    if (!player.WaitForReplies()) throw std::runtime_error("the map list never came");
    player.Tap(map);
    player.Tap("Play");
    if (!WaitForCommunityMap(player)) throw std::runtime_error("the map never opened");
    const PlayerRoute& route = *PlayerRouteRacingManager::Instance->routes.at(static_cast<size_t>(index));
    const std::vector<Vec3> line = route.Record().checkpoints;
    // Starts on the first point, facing the second, so the line needs at least two.
    player.ParkAt(line[0], line[1] - line[0]);
    player.Tap("Start");
    player.Wait(3);
    const CameraCheck camera;
    camera.Watch();
    // The car already stands on the first point, so the pilot gets the rest: a line of 12 points
    // leaves 11 to pass, the total that the note gives.
    KeyPilot pilot(player, {line.begin() + 1, line.end()});
    outcome.done = pilot.DriveUntil([] { return CarUIControl::Instance->playerRouteFinishWindow->ActiveSelf(); }, 240);
    Count(camera, outcome);
    Note(outcome, fmt::format("{}: point {} of {}", route.routeName, pilot.PointsPassed(), line.size() - 1));
    return outcome;
}

/// In the drive's own process: plays it, and sends back how it went.
[[noreturn]] void Serve(Drive drive) {
    // Keeps the way back to the benchmark under another descriptor, then points standard output at
    // standard error. Otherwise anything the game printed would land among the bytes of the reply.
    // The copy has to be made first, as dup2 closes the original.
    const int reply = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    Outcome outcome;
    try {
        if (drive.kind == Drive::Level || drive.kind == Drive::BesideTheTrail) {
            Player player;
            outcome = drive.kind == Drive::Level ? DriveLevel(player, std::stoi(drive.place), drive.index)
                                                 : DriveBesideTheTrail(player, std::stoi(drive.place), drive.index);
        } else {
            Roamer player("Menu");
            outcome = drive.kind == Drive::RouteEvent ? DriveRouteEvent(player, drive.place, drive.index)
                                                      : DrivePlayerRoute(player, drive.place, drive.index);
        }
    } catch (const std::exception& problem) {
        // The outcome is assigned only when a drive returns, so after an exception its frame
        // counts are still zero and the drive adds nothing to the camera's share.
        outcome.done = false;
        Note(outcome, problem.what());
    }
    (void)!write(reply, &outcome, sizeof outcome);
    // Leaves at once, without running static destructors. The exit code is the same for a failed
    // drive, because the result travels in the reply.
    std::_Exit(EXIT_SUCCESS);
}

/// How many routes each map has, asked of a game of its own.
int RoutesOf(const Drive& map) {
    // The map has to be opened first, as the routes are read from its running manager. The index
    // in the argument plays no part.
    Roamer player("Menu");
    if (map.kind == Drive::RouteEvent) {
        player.Enter(map.place);
        return static_cast<int>(RacingManager::Instance->AllRoutes.size());
    }
    const LocalServer server{{.featuredFolder = Paths::Asset("featured_maps")}};
    player.Tap("Community maps");
    // A count of 0 means that no drives are listed for this map.
    if (!player.WaitForReplies()) return 0;
    player.Tap(map.place);
    player.Tap("Play");
    if (!WaitForCommunityMap(player)) return 0;
    return static_cast<int>(PlayerRouteRacingManager::Instance->routes.size());
}

// Answers as Serve does, but with a bare int, which stays 0 if the map throws; the reason then
// goes to the log.
[[noreturn]] void ServeCount(Drive map) {
    const int reply = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    int count = 0;
    try {
        count = RoutesOf(map);
    } catch (const std::exception& problem) {
        Log::Error("{}", problem.what());
    }
    (void)!write(reply, &count, sizeof count);
    std::_Exit(EXIT_SUCCESS);
}

// Starts this same program again, with six arguments in the order in which DriveOnKeysIfAsked
// reads them. The fifth level of mode 1 becomes "drive", "0", "1", "4" after the option.
std::vector<std::string> Command(const Drive& drive, const char* what) {
    return {"/proc/self/exe", kOption, what, std::to_string(int(drive.kind)), drive.place, std::to_string(drive.index)};
}

// T has to be the type that the other process writes, and one that can be copied byte by byte. If
// no full reply comes in time, the result is an empty T: a count of 0, or an outcome that is not
// done and has no note.
template <class T>
T Ask(const std::vector<std::string>& command) {
    ChildProcess game(command);
    const auto bytes = ReadBytes(game.Socket(), sizeof(T), kLongestDrive);
    T value{};
    if (bytes) std::memcpy(static_cast<void*>(&value), bytes->data(), sizeof(T));
    return value;
}

// Lists the drives, has a few threads play them in child processes, and sums up the outcomes once
// all are in.
void KeyPilotDrives(benchmark::State& state) {
    std::vector<Drive> drives;
    for (const Drive::Kind kind : {Drive::Level, Drive::BesideTheTrail})
        for (int mode = 0; mode < Career::kModes; ++mode)
            for (int index = 0; index < Career::kLevelsPerMode; ++index)
                drives.push_back({kind, std::to_string(mode), index});
    for (const auto& [maps, kind] :
         {std::pair{&kFreeRoamMaps, Drive::RouteEvent}, {&kFeaturedMaps, Drive::PlayerRoute}})
        for (const std::string& map : *maps) {
            // Asked before the timed loop and one map after another, so counting is not part of
            // the benchmark's time.
            const int routes = Ask<int>(Command({kind, map, 0}, "count"));
            for (int index = 0; index < routes; ++index) drives.push_back({kind, map, index});
        }

    // Given its full size beforehand, so that each worker can write to its own element without a
    // lock.
    std::vector<Outcome> outcomes(drives.size());
    for ([[maybe_unused]] auto _ : state) {
        std::atomic<size_t> next = 0;
        std::mutex printing;
        std::vector<std::thread> workers;
        const char* jobs = std::getenv("VELKRATH_JOBS");
        // Four at once if the variable is unset. Other values are held between 1 and 8: "12" gives
        // 8, and text that is no number gives 1.
        const int parallel = std::clamp(jobs ? std::atoi(jobs) : 4, 1, 8);
        for (int worker = 0; worker < parallel; ++worker) {
            workers.emplace_back([&] {
                // The atomic increment hands each index to one worker only, and a worker stops
                // when it draws one past the end.
                for (size_t i; (i = next++) < drives.size();) {
                    outcomes[i] = Ask<Outcome>(Command(drives[i], "drive"));
                    // Taken only after the drive has ended, so the lines come out whole while the
                    // drives still run side by side.
                    const std::scoped_lock lock(printing);
                    const char* verdict = drives[i].kind == Drive::BesideTheTrail ? "camera"
                                          : outcomes[i].done                      ? "done  "
                                                                                  : "FAILED";
                    // Left out for drives beside the trail, whose note is the camera's summary
                    // already.
                    const std::string camera = outcomes[i].hiddenFrames && drives[i].kind != Drive::BesideTheTrail
                                                   ? fmt::format(" (camera: {} frames)", outcomes[i].hiddenFrames)
                                                   : "";
                    fmt::print(stderr, "{} {}: {}{}\n", verdict, drives[i].Name(), outcomes[i].note, camera);
                }
            });
        }
        // The sums below read the outcomes without a lock, so every worker must have ended.
        for (std::thread& worker : workers) worker.join();
    }

    int levels = 0, won = 0, routes = 0, finished = 0;
    double frames = 0, hidden = 0, framesBeside = 0, hiddenBeside = 0;
    for (size_t i = 0; i < drives.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        // Kept out of the levels, the wins and the main camera figure.
        if (drives[i].kind == Drive::BesideTheTrail) {
            framesBeside += outcome.frames;
            hiddenBeside += outcome.hiddenFrames;
            continue;
        }
        const bool level = drives[i].kind == Drive::Level;
        (level ? levels : routes) += 1;
        (level ? won : finished) += outcome.done ? 1 : 0;
        frames += outcome.frames;
        hidden += outcome.hiddenFrames;
    }
    state.counters["levels_tried levels"] = levels;
    state.counters["levels_won levels"] = won;
    state.counters["routes_tried routes"] = routes;
    state.counters["routes_finished routes"] = finished;
    // Weighs drives by their frames: 3 hidden of 1000 and 30 of 2000 make 33 of 3000, or 1.1%.
    // With no frames at all it gives 0 instead of dividing by zero.
    state.counters["camera_hidden %"] = frames > 0 ? 100 * hidden / frames : 0;
    // Off the trail the drive itself may founder among the trunks; only what the camera showed is counted.
    state.counters["camera_hidden_beside_the_trail %"] = framesBeside > 0 ? 100 * hiddenBeside / framesBeside : 0;
}

}  // namespace

// Returns only if the program was not started for a drive, as Serve and ServeCount both end the
// process. It therefore has to be called before the benchmarks are set up. Any word but "count"
// plays the drive.
void DriveOnKeysIfAsked(int argc, char** argv) {
    if (argc != 6 || std::string_view(argv[1]) != kOption) return;
    Log::PrintFrom(Log::Level::Warning);
    const Drive drive{static_cast<Drive::Kind>(std::stoi(argv[3])), argv[4], std::stoi(argv[5])};
    if (std::string_view(argv[2]) == "count") ServeCount(drive);
    Serve(drive);
}

// One iteration plays the whole list; a second would play every drive again and overwrite the
// outcomes.
BENCHMARK(KeyPilotDrives)->Name("KeyPilot")->Iterations(1)->Unit(benchmark::kSecond);
