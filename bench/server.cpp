// The server over loopback: the relay under a full load, and the map list with a large store.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <future>
#include <span>
#include <thread>

#include "figures.h"
#include "server/http/listener.h"
#include "server/maps/map_store.h"
#include "support/local_server.h"
#include "support/room_guest.h"

using namespace protocol;
using namespace std::chrono_literals;

namespace {

constexpr int kRooms = 100;
constexpr int kSeats = 5;
// From each guest. At 60 a second they take about five seconds.
constexpr int kPackets = 300;
constexpr auto kPeriod = std::chrono::microseconds(1s) / 60;

/// Plays some of the rooms, the players sending in turn. Gives each packet's milliseconds from sender to receiver.
std::vector<double> PlayRooms(std::span<RoomGuest> guests, Clock::time_point start) {
    std::vector<double> delays;
    const auto listen = [&] {
        for (RoomGuest& guest : guests) {
            while (const auto event = guest.Socket().Poll()) {
                const auto message = Decode(event->bytes);
                const auto* packet = message ? std::get_if<Packet>(&*message) : nullptr;
                // Sender and receiver count from the same `start` on the same clock, so the
                // difference is the delay itself.
                if (packet) delays.push_back(MillisecondsSince(start) - std::get<float>(packet->values[0]));
            }
        }
        std::this_thread::sleep_for(500us);
    };
    // One guest sends in each turn, and the turns are spread evenly over the period: with 125
    // guests they are 16,666 / 125, about 133 microseconds, apart. The sleep in `listen` is longer
    // than that, so several overdue turns then go out in a row.
    for (size_t turn = 0; turn < kPackets * guests.size(); ++turn) {
        while (Clock::now() < start + kPeriod * turn / guests.size()) listen();
        // The seat, counted from 1, gives the view that the guest created on entering. This needs
        // the guests of a room to lie together and the share to begin with a whole room: turn 7 is
        // guest 7, in seat 3 of the share's second room.
        const int view = static_cast<int>(turn % kSeats + 1) * kViewsPerPlayer;
        const auto sent = static_cast<float>(MillisecondsSince(start));
        guests[turn % guests.size()].Send(Packet{0, view, {sent, glm::vec3(), glm::vec3(), glm::vec3(), glm::vec3()}});
    }
    // The last packets are still on their way when the sending ends.
    for (const auto end = Clock::now() + 200ms; Clock::now() < end;) listen();
    return delays;
}

void RelayOf100Rooms(benchmark::State& state) {
    constexpr int kThreads = 4;
    constexpr int kGuestsEach = kRooms * kSeats / kThreads;
    const LocalServer server;
    std::vector<RoomGuest> guests;
    for (int i = 0; i < kRooms * kSeats; ++i) {
        RoomGuest& guest = guests.emplace_back(server.Address());
        guest.Send(CreateView{guest.Enter(std::to_string(i / kSeats)) * kViewsPerPlayer});
    }

    std::vector<double> delays;
    while (state.KeepRunning()) {
        // Ahead of now, to give all the threads time to be up when the first packets fall due.
        const auto start = Clock::now() + 200ms;
        std::vector<std::future<std::vector<double>>> players;
        for (int i = 0; i < kThreads; ++i) {
            // 125 guests are 25 whole rooms, so a thread receives what its own guests sent.
            // `guests` must not grow while these spans point into it.
            const auto share = std::span(guests).subspan(i * kGuestsEach, kGuestsEach);
            players.push_back(std::async(std::launch::async, PlayRooms, share, start));
        }
        for (auto& played : players) std::ranges::copy(played.get(), std::back_inserter(delays));
    }
    // Each packet is due at the four others in its room: 100 * 5 * 4 * 300 = 600,000 in one
    // iteration. Dividing by this makes a lost packet count as late, while the two percentiles
    // know only those that arrived.
    const double due = kRooms * kSeats * (kSeats - 1) * kPackets;
    state.counters["median ms"] = Percentile(delays, 0.5);
    state.counters["p99 ms"] = Percentile(delays, 0.99);
    state.counters["within10ms %"] = 100.0 * std::ranges::count_if(delays, [](double ms) { return ms <= 10; }) / due;
}
BENCHMARK(RelayOf100Rooms)->Iterations(1);

void StoreMaps(const std::filesystem::path& folder, int count) {
    server::Database database(folder / "server.db");
    server::MapStore store(database);
    server::Database::Transaction transaction(database);
    for (int i = 0; i < count; ++i) {
        std::string id;
        // Spells the padded number in letters, 0 as a and 9 as j: map 1 is 0000007919, so
        // "aaaaaahjbj", and map 2 is 0000015838, so "aaaaabfidi". The favourites request below
        // asks for these two.
        for (const char digit : fmt::format("{:010}", i * 7919)) id += static_cast<char>(digit - '0' + 'a');
        const server::MapHeader header{fmt::format("Muddy trail {}", i * 31 % 9973), "Rocks, ruts and a river",
                                       i % 10 != 0, fmt::format("Driver {}", i % 3001)};
        store.Save(id, header, std::string(500, 'x'), "owner");
    }
    transaction.Commit();
}

void ListOf100000Maps(benchmark::State& state) {
    LocalServer server;
    StoreMaps(server.DataFolder(), 100'000);
    // The maps went into the database file past the running server, so it starts afresh on them.
    server.Restart();

    // The slowest sort's median.
    const auto worst = [&](int from, const std::string& filter) {
        double slowest = 0;
        for (const char* sort : {"None", "newest", "nameAsc", "nameDesc", "ratingAsc", "ratingDesc", "authorAsc",
                                 "authorDesc", "featured"}) {
            const auto path = fmt::format("/GetMaps.php?meta&from={}&count=20&sortType={}&{}", from, sort, filter);
            std::vector<double> times;
            for (int i = 0; i < 5; ++i) {
                const auto start = Clock::now();
                // `value` throws if there is no answer, so a failed request cannot pass for a fast
                // one.
                server::Probe(server.Address(), path).value();
                times.push_back(MillisecondsSince(start));
            }
            slowest = std::max(slowest, Percentile(times, 0.5));
        }
        return slowest;
    };
    while (state.KeepRunning()) {
        state.counters["firstPage ms"] = worst(0, "");
        state.counters["lastPage ms"] = worst(89'980, "");
        // The names' numbers run from 0 to 9972 and then repeat, so about ten of the 100,000 maps
        // have this one.
        state.counters["searchFew ms"] = worst(0, "search=9972");
        state.counters["searchAll ms"] = worst(0, "search=MUD");
        state.counters["favourites ms"] = worst(0, "favsList=blank999aaaaaahjbj999aaaaabfidi999");
    }
}
BENCHMARK(ListOf100000Maps)->Iterations(1);

}  // namespace
