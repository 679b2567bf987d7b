// The game as it is played, at the default quality: how long whole frames take, and how much memory it holds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <list>
#include <optional>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "figures.h"
#include "game/vehicle/player_vehicle.h"
#include "platform/rooms/network_view.h"
#include "support/level_driver.h"
#include "support/rooms.h"
#include "support/server_process.h"

namespace {

/// Draws every frame from now on, and times it together with the game's own work. None is left out. As in the window, a
/// frame is drawn once the game's work for it is done and shown once the next frame's is, which a processor that draws
/// does while it fills the picture in.
class FrameTimer {
public:
    explicit FrameTimer(Player& player) {
        player.Look();
        Engine::Get().frameBegun.Add([times = times_, shown = std::optional<Clock::time_point>()]() mutable {
            if (shown) {
                Renderer::Finish();
                times->push_back(MillisecondsSince(*shown));
            }
            shown = Clock::now();
            Renderer::DrawFrame();
        });
    }

    size_t Frames() const { return times_->size(); }
    void Report(benchmark::State& state) const {
        state.counters["median ms"] = Percentile(*times_, 0.5);
        state.counters["p99 ms"] = Percentile(*times_, 0.99);
        state.counters["worst ms"] = Percentile(*times_, 1);
        state.counters["timed frames"] = double(Frames());
    }

private:
    std::shared_ptr<std::vector<double>> times_ = std::make_shared<std::vector<double>>();
};

constexpr size_t kFrames = 600;

void CareerLevelFrames(benchmark::State& state) {
    Player player;
    StartLevel(player, 1, 4);
    const FrameTimer timer(player);
    for ([[maybe_unused]] auto _ : state) DriveCourse(player, [&] { return timer.Frames() >= kFrames; });
    timer.Report(state);
}
BENCHMARK(CareerLevelFrames)->Iterations(1);

/// The others are whole games in processes of their own, which drive to and fro just ahead of this one.
void FullRoomFrames(benchmark::State& state) {
    const ServerProcess server;
    Random::Shared() = Random(1);
    Player player;
    player.Look();
    std::list<RemotePlayer> others;
    std::vector<RemotePlayer*> guests;
    for (int i = 1; i < GameState::MaxPlayers(); ++i)
        guests.push_back(&others.emplace_back(server.Address(), "Guest" + std::to_string(i)));
    Gather(guests, "Map1NG");
    AskForRoom("Map1NG");
    if (!player.WaitOnline([&] { return DrivingInRoom() && NetworkView::All().size() > others.size(); }, 60))
        throw std::runtime_error("the room did not fill");

    Vec3 place(3, 1, 4);
    for (RemotePlayer& other : others) {
        other.Do([](Player&, Pose pose) { PlaceVehicle(pose); }, PlayerVehicle::Root()->WorldPose() * Pose{place});
        place = {-place.x, place.y, place.z + 5};
    }
    (void)player.WaitOnline([] { return false; }, 1);  // Their new places arrive.
    // On full lock they drive forwards and backwards by turns, to the right and then to the left, and so keep moving
    // without leaving the picture. Each game turns by itself, since an order would hold this one up.
    for (RemotePlayer& other : others) {
        other.Do([](Player&) {
            Engine::Get().frameBegun.Add([frames = 0]() mutable {
                constexpr int kFramesEachWay = 45;
                const int way = frames++ / kFramesEachWay;
                Input::Feed::Key(KeyCode::W, way % 2 == 0);
                Input::Feed::Key(KeyCode::S, way % 2 == 1);
                Input::Feed::Key(KeyCode::D, way % 4 < 2);
                Input::Feed::Key(KeyCode::A, way % 4 >= 2);
            });
        });
    }
    const FrameTimer timer(player);
    for ([[maybe_unused]] auto _ : state) player.Frames(kFrames);
    timer.Report(state);
    state.counters["vehicles count"] = double(NetworkView::All().size());
}
BENCHMARK(FullRoomFrames)->Iterations(1);

double ResidentMiB() {
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * getpagesize() / (1024 * 1024);
}

/// In a process of its own, which holds nothing of the other benchmarks.
void FreeRoamMemory(benchmark::State& state) {
    const ServerProcess server;
    RemotePlayer game(server.Address(), "Driver");
    for ([[maybe_unused]] auto _ : state) {
        state.counters["resident MiB"] = game.Do([](Player& player) {
            player.Restart("Map1NG");
            player.Wait(2);
            const FrameTimer drawing(player);
            player.Press(KeyCode::W, 3);
            return ResidentMiB();
        });
    }
}
BENCHMARK(FreeRoamMemory)->Iterations(1);

}  // namespace
