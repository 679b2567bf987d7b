/*
 * The public face of the one `Session`: requests are passed on to it, and questions are answered
 * from its state. The session itself checks whether a request comes at the right moment. Lists of
 * players are put together afresh on each call, and the master is derived from them rather than
 * stored.
 */
#include "platform/rooms/rooms.h"

#include "platform/rooms/session.h"

namespace {

constexpr const char* kTeamKey = "team";

}  // namespace

Team RoomPlayer::GetTeam() const {
    const Team team{properties.Get<uint8_t>(kTeamKey).value_or(0)};
    // The byte may come from another player's properties, so a value beyond `Blue`, such as 7, has
    // to count as no team.
    return team <= Team::Blue ? team : Team::None;
}

namespace Rooms {

Events& On() {
    return Session::Get().events;
}

State CurrentState() {
    return Session::Get().state;
}

void Connect(const std::string& version) {
    Session::Get().Connect(version);
}

void Disconnect() {
    Session::Get().Disconnect();
}

bool Connected() {
    // Relies on the order of `State`: everything from `JoiningLobby` on, `Leaving` included,
    // counts as connected.
    return CurrentState() > State::Connecting;
}

const std::vector<RoomInfo>& List() {
    return Session::Get().lobby;
}

void Create(const std::string& room, const RoomOptions& options, const std::string& password) {
    Session::Get().Enter({.mayCreate = true, .room = room, .options = options}, password);
}

void Join(const std::string& room, const std::string& password) {
    Session::Get().Enter({.mayJoin = true, .room = room}, password);
}

void JoinOrCreate(const std::string& room, const RoomOptions& options, const std::string& password) {
    Session::Get().Enter({.mayJoin = true, .mayCreate = true, .room = room, .options = options}, password);
}

bool InRoom() {
    return CurrentState() == State::InRoom;
}

const RoomInfo* Current() {
    return InRoom() ? &Session::Get().room : nullptr;
}

void Leave() {
    Session::Get().Leave();
}

void SetOpen(bool open) {
    // Changed here at once, without waiting for the relay. Outside a room nothing is sent, and the
    // next join replaces `room` as a whole.
    Session::Get().room.open = open;
    Session::Get().SendInRoom(protocol::SetOpen{open});
}

void SetVisible(bool visible) {
    Session::Get().room.visible = visible;
    Session::Get().SendInRoom(protocol::SetVisible{visible});
}

void LoadScene(const std::string& scene) {
    Session::Get().LoadScene(scene);
}

Node& Instantiate(const std::string& templatePath, const Pose& pose) {
    return Session::Get().Instantiate(templatePath, pose);
}

const RoomPlayer& LocalPlayer() {
    return Session::Get().me;
}

std::vector<Ref<const RoomPlayer>> Players() {
    if (!InRoom()) return {};
    std::vector<Ref<const RoomPlayer>> players{LocalPlayer()};
    for (const auto& [number, player] : Session::Get().others) players.emplace_back(player);
    // The local player was put in first: as number 2 among 1 and 3, the list is 2, 1, 3 before
    // sorting.
    std::ranges::sort(players, {}, [](const RoomPlayer* player) { return player->number; });
    return players;
}

std::vector<Ref<const RoomPlayer>> PlayersOf(Team team) {
    auto players = Players();
    std::erase_if(players, [&](const RoomPlayer* player) { return player->GetTeam() != team; });
    return players;
}

const RoomPlayer* FindPlayer(int number) {
    return Session::Get().FindPlayer(number);
}

const RoomPlayer* Master() {
    // In a room the list holds at least the local player, so there is a front. The lowest number
    // joined first.
    return InRoom() ? Players().front().Get() : nullptr;
}

bool IsMaster() {
    return Master() == &LocalPlayer();
}

void SetPlayerName(const std::string& name) {
    Session::Get().me.name = name;
    // Sends the whole profile. Without a connection it is dropped, and goes out with the next
    // greeting instead.
    Session::Get().SendProfile();
}

void SetPlayerProperty(const std::string& key, NetValue value) {
    Session::Get().me.properties.Set(key, std::move(value));
    Session::Get().SendProfile();
}

void SetTeam(Team team) {
    SetPlayerProperty(kTeamKey, static_cast<uint8_t>(team));
}

}  // namespace Rooms
