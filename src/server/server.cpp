/*
 * Runs one game server: an HTTP listener for maps and accounts, and a room socket that shares its
 * port number. Requests to the two services take turns on one database behind a mutex, while the
 * relay lives entirely on its own thread and needs no lock. Ports are opened after the data is
 * ready, and the relay thread starts last because it uses the socket. StartUnlessRunning asks the
 * status path first, so that a second game on the same machine uses the server already there.
 */
#include "server/server.h"

#include <mutex>
#include <thread>

#include "server/accounts/account_service.h"
#include "server/http/listener.h"
#include "server/maps/map_service.h"
#include "server/relay/relay.h"

using namespace std::chrono_literals;
using protocol::RoomSocket;

namespace server {
namespace {

constexpr int kMaxPlayers = 1024;
constexpr const char* kStatusPath = "/status";
// StartUnlessRunning compares a reply with this very text to recognise a running server, so
// changing it makes servers with the old text look like strangers.
constexpr const char* kStatus = "Velkrath server";

// Creates the folder while the members are being initialised, before the database opens its file
// there.
std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "server.db";
}

}  // namespace

class Server::Running {
public:
    // The members below read options rather than given, which has been moved from by then. That
    // works because options is declared before them.
    explicit Running(Options given)
        : options(std::move(given)),
          database_(DatabaseIn(options.dataFolder)),
          store_(database_),
          maps_(store_, options.operatorToken),
          accounts_(database_, options.dataFolder / "switches.json") {
        store_.AddFeaturedFrom(options.featuredFolder);
        OpenPorts();
        relayThread_ = std::jthread([this](const std::stop_token& stop) { RunRelay(stop); });
    }

    Options options;

private:
    // With port 0, each try lets the listener pick a port and then asks for the same number for
    // the rooms, up to 20 times. A fixed port gets one try. The port found is written back to
    // options, where Address reads it.
    void OpenPorts() {
        // A TCP port that happens to be free may be taken for UDP.
        for (int triesLeft = options.address.port == 0 ? 20 : 1; triesLeft > 0; --triesLeft) {
            listener_ = Listener::Open(options.address, [this](const Request& request) { return Answer(request); });
            if (listener_)
                socket_ = RoomSocket::Listen({options.address.host, listener_->Port()}, kMaxPlayers,
                                             options.relayLimits.connectionsPerAddress);
            // Also covers a listener that failed to open, since the socket is then still null.
            if (!socket_) continue;
            options.address.port = listener_->Port();
            return;
        }
        throw AddressTaken("Cannot listen on " + options.address.Text() +
                           ": the port is in use, or the address is not this machine's");
    }

    Reply Answer(const Request& request) {
        // Answered without the lock, so a slow database request does not make the server look
        // absent.
        if (request.path == kStatusPath) return {kStatus};
        try {
            // One lock for both services, since they share the database. It is released before a
            // handler below runs, so reportError is called without it.
            const std::scoped_lock lock(databaseMutex_);
            return request.path.starts_with(AccountService::kPrefix) ? accounts_.Handle(request)
                                                                     : maps_.Handle(request);
        } catch (const Refusal& refusal) {
            return refusal.AsReply();
        } catch (const std::exception& error) {
            options.reportError(error.what());
            return {.body = "The server could not do that", .status = Status::Failed};
        }
    }

    void RunRelay(const std::stop_token& stop) {
        Relay relay({.send = std::bind_front(&RoomSocket::Send, socket_.get()),
                     .drop = std::bind_front(&RoomSocket::Drop, socket_.get())},
                    options.relayLimits);
        while (!stop.stop_requested()) {
            // The relay ticks after each poll, with or without an event, so timed work does not
            // wait for traffic. The short wait also lets the loop notice a stop request soon.
            const auto event = socket_->Poll(20ms);
            relay.Tick(Relay::Clock::now());
            if (!event) continue;
            switch (event->kind) {
                using enum RoomSocket::Event::Kind;
                case Connected: relay.Connected(event->peer, Relay::Clock::now()); break;
                case Received: relay.Received(event->peer, event->bytes, Relay::Clock::now()); break;
                case Disconnected: relay.Disconnected(event->peer); break;
            }
        }
    }

    std::mutex databaseMutex_;
    Database database_;
    MapStore store_;
    MapService maps_;
    AccountService accounts_;
    // Last, so that the threads end before what they use.
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<RoomSocket> socket_;
    // Its destructor asks RunRelay to stop and joins it, and only then do the socket and the
    // listener go.
    std::jthread relayThread_;
};

Server::Server(Options options) : running_(std::make_unique<Running>(std::move(options))) {}

// Defined here because destroying the pointer needs the complete Running.
Server::~Server() = default;

const ServerAddress& Server::Address() const {
    return running_->options.address;
}

std::unique_ptr<Server> StartUnlessRunning(Options options) {
    const auto answers = [&] { return Probe(options.address, kStatusPath) == kStatus; };
    if (answers()) return nullptr;
    try {
        // Passes a copy, because the options are needed again if the address turns out to be
        // taken.
        return std::make_unique<Server>(options);
    } catch (const AddressTaken&) {
        if (answers()) return nullptr;  // Another game started at the same moment.
        options.address.port = 0;
        return std::make_unique<Server>(options);
    }
}

}  // namespace server
