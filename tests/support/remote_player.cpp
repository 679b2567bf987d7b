/*
 * Runs this same program a second time as another game, and gives it orders over a socket. Call
 * sends a function's distance from Landmark with the packed arguments; Serve, in the other
 * process, adds its own Landmark, runs the function between two frames and answers with a success
 * flag and the result or error text. Call waits for that answer, so a game has one order at a
 * time. ServeIfAsked turns a process into the serving side and never returns from it.
 */
#include "support/remote_player.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "game/foundation/data_store.h"
#include "platform/net/server_link.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kOption = "--remote-player";
constexpr int kSecondsForAnOrder = 300;
constexpr std::chrono::microseconds kFrame(1'000'000 / 60);

/// A function's address differs from process to process, but not its distance from this one.
intptr_t Landmark() {
    return reinterpret_cast<intptr_t>(&Landmark);
}

/// Makes every frame take its real time, those that an order plays too. A late frame is not made up for.
void KeepToTheWallClock() {
    Engine::Get().frameBegun.Add([due = Clock::now()]() mutable {
        std::this_thread::sleep_until(due);
        // In milliseconds: if a frame due at 100 begins at 150, the next is due at max(100, 133) +
        // 17 = 150, at once, and the rest of the delay is dropped.
        due = std::max(due, Clock::now() - kFrame) + kFrame;
    });
}

}  // namespace

RemotePlayer::RemotePlayer(const ServerAddress& server, const std::string& name)
    : name_(name), process_({"/proc/self/exe", kOption, server.Text(), name}) {}

RemotePlayer::~RemotePlayer() {
    // An exception that left a destructor would end the whole test program.
    try {
        Quit();
    } catch (const std::exception& problem) {
        ADD_FAILURE() << problem.what();
    }
}

void RemotePlayer::Quit() {
    if (!process_.Running()) return;
    // Asked first, while the game can still answer.
    EXPECT_EQ(Do([](Player&) { return Faults::Count(); }), 0) << name_ << "'s engine caught something; see the log";
    // The other side reads the end of the stream, leaves Serve and exits with success.
    shutdown(process_.Socket(), SHUT_WR);
    EXPECT_EQ(process_.End(0), 0) << name_ << "'s game did not end well";
}

std::optional<std::string> RemotePlayer::ReadText(int socket) {
    const auto head = ReadBytes(socket, sizeof(size_t), kSecondsForAnOrder);
    if (!head) return std::nullopt;
    std::string_view bytes = *head;
    return ReadBytes(socket, Unpack<size_t>(bytes), kSecondsForAnOrder);
}

std::string RemotePlayer::Call(Thunk thunk, const std::string& arguments) {
    // The inner Pack writes the distance as plain data; the outer one puts the length of the whole
    // order in front, which ReadText reads first.
    WriteBytes(process_.Socket(), Pack(Pack(reinterpret_cast<intptr_t>(thunk) - Landmark()) + arguments));
    const auto reply = ReadText(process_.Socket());
    if (!reply) throw std::runtime_error(name_ + "'s game has crashed or hangs");
    std::string_view rest = *reply;
    if (!Unpack<bool>(rest)) throw std::runtime_error(name_ + ": " + std::string(rest));
    return std::string(rest);
}

bool RemotePlayer::Eventually(const std::function<bool()>& condition, float seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<float>(seconds);
    // The condition is asked before the clock, so it gets at least one chance.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kFrame);
    }
    return true;
}

void RemotePlayer::Tap(const std::string& control) {
    // If it never can be, the tap says why.
    (void)Await([](Player& player, const std::string& name) { return player.CanTap(name); }, control);
    Do([](Player& player, const std::string& name) { player.Tap(name); }, control);
}

bool RemotePlayer::Sees(const std::string& text) {
    return Do([](Player& player, const std::string& wanted) { return player.Sees(wanted); }, text);
}

bool RemotePlayer::AwaitText(const std::string& text) {
    return Eventually([&] { return Sees(text); });
}

void RemotePlayer::ServeIfAsked(int argc, char** argv) {
    if (argc != 4 || std::string_view(argv[1]) != kOption) return;
    dup2(STDERR_FILENO, STDOUT_FILENO);  // Orders and replies have the socket to themselves.
    Log::PrintFrom(Log::Level::Warning);
    ServerLink::Use(ServerAddress::Parse(argv[2]));
    {
        // The block destroys the player before std::exit, which would not run the destructors of
        // locals.
        Player player;
        DataStore::SetString("GeneratedName", argv[3]);
        KeepToTheWallClock();
        Serve(player);
    }
    std::exit(EXIT_SUCCESS);
}

void RemotePlayer::Serve(Player& player) {
    for (;; player.Frames(1)) {
        // A timeout of 0 never waits, so the game plays on without orders. Those already waiting
        // are all served before the next frame.
        for (pollfd orders{STDIN_FILENO, POLLIN, 0}; poll(&orders, 1, 0) > 0;) {
            const auto order = ReadText(STDIN_FILENO);
            if (!order) return;
            std::string_view rest = *order;
            const auto thunk = reinterpret_cast<Thunk>(Landmark() + Unpack<intptr_t>(rest));
            std::string reply;
            try {
                reply = Pack(true) + thunk(player, rest);
            } catch (const std::exception& problem) {
                reply = Pack(false) + problem.what();
            }
            WriteBytes(STDIN_FILENO, Pack(reply));
        }
    }
}
