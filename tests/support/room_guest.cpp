/*
 * Speaks the room protocol with the relay directly. Messages reach `received_` only when Listen
 * polls the socket, which Got and Await do, so waiting means polling and testing in turn. The
 * constructor connects, sends Hello and waits for the lobby.
 */
#include "support/room_guest.h"

#include <thread>

using namespace protocol;
using namespace std::chrono_literals;

RoomGuest::RoomGuest(const ServerAddress& address, const std::string& version) : socket_(RoomSocket::Dial(address)) {
    Await([&] { return connected_; });
    Send(Hello{version});
    Await([&] { return !Got<LobbyJoined>().empty(); });
}

int RoomGuest::Enter(const std::string& room, const RoomOptions& options, const std::string& password) {
    // Old answers stay in `received_`, so only a count that grows shows that this request was
    // answered.
    const size_t joins = Got<Joined>().size();
    const size_t refusals = Got<Refused>().size();
    Send(protocol::Enter{true, true, room, RoomKey(room, password), options});
    Await([&] { return Got<Joined>().size() > joins || Got<Refused>().size() > refusals; });
    return Got<Joined>().size() > joins ? Got<Joined>().back().number : 0;
}

void RoomGuest::Send(Message message) {
    // Packets go out as Newest, everything else as Reliable. This is settled before the message is
    // moved from.
    const auto delivery =
        std::holds_alternative<Packet>(message) ? RoomSocket::Delivery::Newest : RoomSocket::Delivery::Reliable;
    socket_->Send(0, Encode(std::move(message)), delivery);
    socket_->Flush();
}

void RoomGuest::Listen() {
    while (const auto event = socket_->Poll()) {
        connected_ = event->kind != RoomSocket::Event::Kind::Disconnected;
        if (auto message = Decode(event->bytes)) received_.push_back(std::move(*message));
    }
}

void RoomGuest::Await(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    for (Listen(); !condition(); Listen()) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the relay does not answer");
        std::this_thread::sleep_for(1ms);
    }
}
