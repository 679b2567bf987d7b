/*
 * Charges each incoming message to its sender's credit, decodes it and passes it to the Handle
 * overload for its type. A player starts without a version, and its hello brings it into the
 * lobby. Tick sends the lobby news held back by the interval and ends connections that stay
 * silent. Where the relay itself ends a connection, Disconnected clears the player's state before
 * the outbox drops the peer.
 */
#include "server/relay/relay.h"

#include <utility>

namespace server {

using namespace protocol;

void Relay::Connected(Peer peer, Clock::time_point now) {
    now_ = std::max(now_, now);
    Disconnected(peer);
    // Credit starts full, at 2000 messages and 655360 bytes with the default limits. lastHeard can
    // stay unset because Afford caps what a long gap earns.
    players_[peer] = {.peer = peer,
                      .messageCredit = limits_.messagesPerSecond * limits_.burstSeconds,
                      .byteCredit = limits_.bytesPerSecond * limits_.burstSeconds,
                      .connected = now};
}

void Relay::Received(Peer peer, std::string_view bytes, Clock::time_point now) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    Player& player = found->second;
    now_ = std::max(now_, now);

    // Skipping a reliable message would leave the room out of step, so a player over its limits has to go.
    player.expelled = bytes.size() > kMaxMessageBytes || !Afford(player, bytes.size(), now);
    if (auto message = player.expelled ? std::nullopt : Decode(bytes)) {
        std::visit([&](auto& content) { Handle(player, content); }, *message);
    }
    // Acted on only after the handler returns, because Disconnected erases the player it was
    // working on.
    if (player.expelled) {
        Disconnected(peer);
        outbox_.drop(peer);
    }
}

void Relay::Disconnected(Peer peer) {
    const auto found = players_.find(peer);
    if (found == players_.end()) return;
    found->second.version.reset();  // So that it is not told about the room it leaves.
    if (found->second.room) RemoveFromRoom(found->second);
    players_.erase(found);
}

void Relay::Tick(Clock::time_point now) {
    now_ = std::max(now_, now);
    for (auto news = lobbyNews_.begin(); news != lobbyNews_.end();) {
        LobbyNews& latest = news->second;
        if (now_ - latest.told < LobbyInterval()) {
            ++news;
        } else if (latest.pending) {
            TellLobby(news->first.first, latest.bytes);
            // The entry outlives its news by one interval, so that the next change has to wait; if
            // none comes, it is erased.
            latest = {.told = now_};
            ++news;
        } else {
            news = lobbyNews_.erase(news);
        }
    }

    if (now_ < nextSweep_) return;
    nextSweep_ = now_ + std::chrono::milliseconds(100);
    const auto helloDeadline =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits_.helloSeconds));
    // Collected first, since Disconnected erases from the map being walked.
    std::vector<Peer> silent;
    for (const auto& [peer, player] : players_) {
        if (!player.version && now_ - player.connected > helloDeadline) silent.push_back(peer);
    }
    for (const Peer peer : silent) {
        Disconnected(peer);
        outbox_.drop(peer);
    }
}

bool Relay::Afford(Player& player, size_t bytes, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - std::exchange(player.lastHeard, now)).count();
    const auto spend = [&](double& credit, double rate, double cost) {
        // At 400 a second, an empty credit is worth 200 after half a second, and 199 once the
        // message is paid for.
        credit = std::min(credit + rate * seconds, rate * limits_.burstSeconds) - cost;
        return credit >= 0;
    };
    return spend(player.messageCredit, limits_.messagesPerSecond, 1) &&
           spend(player.byteCredit, limits_.bytesPerSecond, static_cast<double>(bytes));
}

void Relay::Send(const Player& player, Message message) const {
    outbox_.send(player.peer, Encode(std::move(message)), Delivery::Reliable);
}

void Relay::SendToRoom(const Room& room, const Player* except, std::string_view bytes, Delivery delivery) const {
    for (const auto& [number, member] : room.members) {
        if (member != except) outbox_.send(member->peer, bytes, delivery);
    }
}

void Relay::Handle(Player& player, Hello& hello) {
    // A version is set once. An overlong one is ignored, which leaves the helloSeconds deadline
    // running.
    if (player.version || hello.version.size() > kMaxNameBytes) return;
    player.version = hello.version;
    ShowLobby(player);
}

void Relay::Handle(Player& player, SetProfile& change) {
    // Overwrites whatever sender the client wrote, so nobody can speak for another member.
    change.sender = player.number;
    const std::string bytes = Encode(change);
    if (bytes.size() > kMaxDescriptionBytes) return;
    player.profile = std::move(change.profile);
    if (player.room) SendToRoom(*player.room, &player, bytes);
}

}  // namespace server
