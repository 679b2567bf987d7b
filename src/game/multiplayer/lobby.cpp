/*
 * Turns the player's choice into the `GameState` values that `MultiplayerManager::JoinRoom` works
 * from. `Play` stores the terms and connects; `OnFrame` waits for the lobby and then passes them
 * to `Search` once. `OnFrame` also gathers the open races and raises `changed` when they or the
 * status differ from the last time. A failed search comes back through the manager's `gaveUp`
 * event into `Fail`, which keeps the reason for `Status` to show.
 */
#include "game/multiplayer/lobby.h"

#include <fmt/format.h>

#include "game/foundation/trails.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "platform/rooms/rooms.h"
#include "protocol/fields.h"
#include "protocol/secrets.h"

namespace {

constexpr size_t kLongestHostName = 40;

// The scene, trail, bet and room name may stay, since `Search` overwrites them before the next
// join.
void ForgetTerms() {
    GameState::GameMode = GameMode::None;
    GameState::GameType = GameType::None;
    GameState::Password.clear();
    GameState::mapToDownload.clear();
}

}  // namespace

void Lobby::OnCreate() {
    MultiplayerManager::Instance->gaveUp.Add(*this, [this](const std::string& why) { Fail(why); });
}

void Lobby::OnEnable() {
    failure_.clear();
    MultiplayerManager::Connect();
}

void Lobby::OnDisable() {
    // Once in a room, the connection must outlive the panel. `Instance` is tested because the
    // manager's `Cancel` goes through it.
    if (!Rooms::InRoom() && MultiplayerManager::Instance) Stop();
}

void Lobby::Play(RoomTerms terms) {
    if (Searching()) return;
    failure_.clear();
    // The terms wait here until `OnFrame` sees the lobby; the list of rooms is of no use before
    // that.
    wanted_ = std::move(terms);
    MultiplayerManager::Connect();
}

void Lobby::Stop() {
    wanted_.reset();
    MultiplayerManager::Cancel();
    ForgetTerms();
}

void Lobby::Cancel() {
    Stop();
    // `Stop` has disconnected, but the panel is still shown and needs the list of rooms again.
    MultiplayerManager::Connect();
}

void Lobby::Fail(const std::string& why) {
    wanted_.reset();
    failure_ = why;
    ForgetTerms();
}

void Lobby::OnFrame() {
    const Rooms::State state = Rooms::CurrentState();
    // Testing `Failed` keeps an earlier, more exact reason from being overwritten, and stops this
    // from firing on each frame.
    if (state == Rooms::State::Disconnected && !Failed()) Fail("The server does not answer.");
    // `wanted_` is emptied before `Search` runs, so the same wish is not searched for again on the
    // next frame.
    if (state == Rooms::State::InLobby && wanted_) Search(*std::exchange(wanted_, std::nullopt));

    std::vector<RoomTerms> races;
    for (const RoomInfo& room : MultiplayerManager::GetAllTrailRaceRooms()) {
        if (const auto terms = TermsOf(room)) races.push_back(*terms);
    }
    if (races == races_ && Status() == lastStatus_) return;
    // Stored before the event, so that a listener calling `OpenRaces` gets the new list.
    races_ = std::move(races);
    lastStatus_ = Status();
    changed();
}

std::string Lobby::Status() const {
    // The order matters: a failure hides all other states, and a running search hides the state of
    // the connection.
    if (Failed()) return failure_;
    if (Searching() || Rooms::InRoom()) return "Joining a room...";
    if (Rooms::CurrentState() != Rooms::State::InLobby) return "Connecting...";
    int players = 0;
    for (const RoomInfo& room : Rooms::List()) players += room.playerCount;
    return fmt::format("Online as {}. {} playing now.", GameState::playerName(), players);
}

void Lobby::Search(RoomTerms terms) {
    // A room name means that the player picked a race from the list. Such rooms have no password,
    // so whatever stands in the password field is ignored.
    const bool listedRace = !terms.roomName.empty();
    GameState::Password = listedRace ? "" : password;
    if (!GameState::Password.empty()) {
        const auto room = MultiplayerManager::FindPrivateRoom(password);
        // The terms of the room with that password replace the player's own. Without such a room,
        // or with one that cannot be played, the player's choice stands.
        terms = (room ? TermsOf(*room) : std::nullopt).value_or(terms);
    } else if (terms.type == GameType::TrailRace && !listedRace) {
        // Two who ask for the same race would otherwise each wait in a room of their own.
        const auto same = std::ranges::find_if(
            races_, [&](const RoomTerms& race) { return race.trail == terms.trail && race.bet == terms.bet; });
        if (same != races_.end()) terms = *same;
    }
    // Checked after the terms may have been replaced, so it is the bet of the room found that
    // counts. Having exactly the amount is enough.
    if (terms.bet > GameState::LoadStatsData().Money) return Fail(fmt::format("You need ${} for that bet.", terms.bet));

    GameState::GameMode = GameMode::Multiplayer;
    GameState::GameType = terms.type;
    GameState::SceneName = terms.scene;
    GameState::mapToDownload = terms.communityMap;
    GameState::TrailID = terms.trail;
    GameState::TrailRaceBet = terms.bet;
    // A found room is joined by its name; otherwise a fresh name is made for a new one.
    GameState::RoomName = terms.roomName.empty() ? protocol::NewSecret() : terms.roomName;
    // Set before the join, because the manager's handlers for the lobby and for a lost connection
    // act on a search only while this is true.
    GameState::WaitingForRoom = true;
    MultiplayerManager::JoinRoom();
}

std::optional<RoomTerms> Lobby::TermsOf(const RoomInfo& room) const {
    using namespace RoomProperty;
    const NetProperties& listed = room.properties;
    // A missing property becomes 0 or an empty text, and the tests below decide whether the room
    // is still usable.
    const RoomTerms terms{
        .type = static_cast<GameType>(listed.Get<int>(kGameType).value_or(0)),
        .scene = listed.Get<std::string>(kScene).value_or(""),
        .communityMap = listed.Get<std::string>(kCustomMap).value_or(""),
        .trail = listed.Get<int>(kTrail).value_or(0),
        .bet = listed.Get<int>(kBet).value_or(0),
        .roomName = room.name,
        .host = protocol::OneLine(listed.Get<std::string>(kHost).value_or(""), kLongestHostName),
    };
    const Trails::Trail* trail = Trails::GetByID(terms.trail);
    // A race needs a trail that this game knows, in the scene that belongs to that trail: a known
    // trail listed with another scene is dropped.
    const bool playable = terms.type == GameType::FreeRoam || terms.type == GameType::CaptureTheFlag ||
                          (terms.type == GameType::TrailRace && trail && terms.scene == trail->MapName);
    const bool known = std::ranges::count(scenes, terms.scene) > 0;
    return playable && known && terms.bet >= 0 ? std::optional(terms) : std::nullopt;
}
