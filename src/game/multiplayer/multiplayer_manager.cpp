/*
 * Joins or creates the room that `GameState` describes, and follows the events of `Rooms` until
 * the search succeeds or is given up. `JoinRoom` chooses the way by game type and password, and a
 * refusal leads back to it until the tries are used up. Success loads the scene; failure raises
 * `gaveUp`. `WaitingForRoom`, `RoomsAttempted` and `triesAtRoomName` hold the state of the search,
 * and `EndSearch` resets them together. Between searches, the lists of current players are rebuilt
 * from the network views.
 */
#include "game/multiplayer/multiplayer_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/foundation/game_state.h"
#include "game/foundation/lasting.h"
#include "game/foundation/utility.h"
#include "platform/rooms/network_view.h"

using namespace RoomProperty;

namespace {

constexpr int kTriesAtOneName = 3;

bool IsOfType(const RoomInfo& room, GameType type) {
    // A room without the property gives an empty optional, which equals no type.
    return room.properties.Get<int>(kGameType) == static_cast<int>(type);
}

std::string PasswordDigest(const RoomInfo& room) {
    // An empty digest stands for a room without a password.
    return room.properties.Get<std::string>(kPassword).value_or("");
}

bool HasFreeSeat(const RoomInfo& room) {
    return room.playerCount < room.maxPlayers;
}

bool SuitsPublicSearch(const RoomInfo& room) {
    const NetProperties& terms = room.properties;
    // A room without a scene property never matches. The names in `RoomsAttempted` are left out so
    // that a room that refused once is not chosen again in the same search.
    return PasswordDigest(room).empty() && terms.Get<std::string>(kScene) == GameState::SceneName &&
           (!terms.Has(kCustomMap) || terms.Get<std::string>(kCustomMap) == GameState::mapToDownload) &&
           IsOfType(room, GameState::GameType) && HasFreeSeat(room) &&
           std::ranges::count(MultiplayerManager::RoomsAttempted, room.name) == 0;
}

const char* InWords(RoomRefusal reason) {
    switch (reason) {
        case RoomRefusal::Full: return "That room is full.";
        case RoomRefusal::Closed: return "That room is closed.";
        case RoomRefusal::WrongPassword: return "Wrong password.";
        default: return "Could not open a room. Try again.";
    }
}

}  // namespace

void MultiplayerManager::OnCreate() {
    // When this returns false, the object must not add the handlers below, or it would answer the
    // events of the room as well.
    if (!BecomeLastingInstance(Instance, *this)) return;
    RoomsAttempted.clear();
    Rooms::Events& on = Rooms::On();
    on.lobbyJoined.Add(*this, [this] {
        TotallyReady = false;
        // A search begun before the lobby was joined, or sent back to it, goes on from here.
        if (GameState::WaitingForRoom) JoinRoom();
    });
    on.roomCreated.Add(*this, [] { Log::Info("Created room: {}", Rooms::Current()->name); });
    on.roomJoined.Add(*this, [this] { OnJoinedRoom(); });
    on.joinFailed.Add(*this, [this](RoomRefusal reason) { OnRefused(reason); });
    on.createFailed.Add(*this, [this](RoomRefusal reason) { OnRefused(reason); });
    on.playerEntered.Add(*this, [](const RoomPlayer&) { RefreshCurrentPlayers(); });
    on.playerLeft.Add(*this, [](const RoomPlayer&) { RefreshCurrentPlayers(); });
    on.roomLeft.Add(*this, [this] { OnLeftRoom(); });
    on.disconnected.Add(*this, [this] { OnDisconnected(); });
}

void MultiplayerManager::OnFrame() {
    // Arrivals and departures refresh the lists at once; this timer also picks up views that
    // appear in between.
    if (!Rooms::InRoom() || Time::Now() <= nextRefreshTime) return;
    nextRefreshTime = Time::Now() + playersRefreshRate;
    RefreshCurrentPlayers();
}

void MultiplayerManager::Connect() {
    Rooms::Connect(ServerVersion);
}

void MultiplayerManager::JoinRoom() {
    // The name and properties are set before any join or create call, so they are in place when
    // the player enters.
    Rooms::SetPlayerName(GameState::playerName());
    Rooms::SetPlayerProperty("XP", std::to_string(GameState::LoadStatsData().XP));
    Rooms::SetPlayerProperty("DisplayName", GameState::playerName());
    const bool open = GameState::Password.empty();
    switch (GameState::GameType) {
        case GameType::FreeRoam:
        case GameType::CaptureTheFlag: return open ? JoinPublicFreeRoam() : JoinPrivateFreeRoam();
        case GameType::TrailRace: return open ? JoinPublicTrailRace() : JoinPrivateTrailRace();
        case GameType::None: return;
    }
}

void MultiplayerManager::JoinPublicFreeRoam() {
    const auto room = std::ranges::find_if(Rooms::List(), SuitsPublicSearch);
    // The name is recorded before the answer is known, so after a refusal the next pass moves on
    // to another room.
    if (room != Rooms::List().end()) return Rooms::Join(RoomsAttempted.emplace_back(room->name));
    // Joining a listed room does not count as a try. That part still ends, since each name is
    // attempted once, and then a room is created.
    ++Instance->triesAtRoomName;
    Rooms::Create(GameState::RoomName, GetRoomOptions());
}

void MultiplayerManager::JoinOrCreateNamedRoom() {
    ++Instance->triesAtRoomName;
    Rooms::JoinOrCreate(GameState::RoomName, GetRoomOptions(), GameState::Password);
}

void MultiplayerManager::Cancel() {
    // The search ends before the connection does. The other way round, `OnDisconnected` would
    // still see a waiting search and report a failure that the player asked for.
    Instance->EndSearch();
    Rooms::Disconnect();
}

void MultiplayerManager::LeaveRoom() {
    Rooms::Leave();
}

void MultiplayerManager::EndSearch() {
    GameState::WaitingForRoom = false;
    RoomsAttempted.clear();
    triesAtRoomName = 0;
}

void MultiplayerManager::OnJoinedRoom() {
    EndSearch();
    TotallyReady = false;
    traileringRequesterViewID = kNoView;
    // The room decides which map is played, so its id replaces the one that the player searched
    // with.
    if (const auto map = Rooms::Current()->properties.Get<std::string>(kCustomMap)) GameState::mapToDownload = *map;
    Rooms::LoadScene(GameState::SceneName);
}

void MultiplayerManager::OnRefused(RoomRefusal reason) {
    // Three refusals of the named room end the search: the count is 1 and 2 after the first two,
    // which try again, and 3 after the last.
    if (triesAtRoomName < kTriesAtOneName) return JoinRoom();
    // The search is closed before the event, so that a listener asking `Lobby::Searching` no
    // longer gets true because of it.
    EndSearch();
    gaveUp(InWords(reason));
}

void MultiplayerManager::OnLeftRoom() const {
    RefreshCurrentPlayers();
    // In the menu there is no scene to leave, and no message is raised.
    if (text::Lower(Scene::Name()) == "menu") return;
    Scene::Load("Menu");
    // Leaving by choice keeps the connection, so the message is for a lost one. It is raised after
    // the menu has been asked for.
    if (Rooms::CurrentState() != Rooms::State::Disconnected) return;
    droppedOut("The connection to the server was lost.");
}

void MultiplayerManager::OnDisconnected() {
    // Without a running search there is nothing to give up. After a join the flag is already
    // false, and `OnLeftRoom` handles the loss.
    if (!GameState::WaitingForRoom) return;
    EndSearch();
    gaveUp("The server does not answer.");
}

std::optional<RoomInfo> MultiplayerManager::FindPrivateRoom(const std::string& password) {
    for (const RoomInfo& room : Rooms::List()) {
        // Rooms list the digest of their password, so the typed one is digested in the same way
        // before comparing. Full rooms are passed over.
        if (PasswordDigest(room) == Utility::MD5(password) && HasFreeSeat(room)) return room;
    }
    return std::nullopt;
}

std::vector<RoomInfo> MultiplayerManager::GetAllTrailRaceRooms() {
    std::vector<RoomInfo> races;
    std::ranges::copy_if(Rooms::List(), std::back_inserter(races), [](const RoomInfo& room) {
        // An open race has at most its host in it, no password and a trail to run. A second player
        // takes it off the list.
        return IsOfType(room, GameType::TrailRace) && PasswordDigest(room).empty() && room.properties.Has(kTrail) &&
               room.playerCount <= 1 && room.open;
    });
    return races;
}

RoomOptions MultiplayerManager::GetRoomOptions() {
    return {GameState::MaxPlayers(), GetCustomProperties(), GetCustomPropertiesForLobby()};
}

NetProperties MultiplayerManager::GetCustomProperties() {
    NetProperties terms;
    terms.Set(kScene, GameState::SceneName);
    terms.Set(kGameType, static_cast<int>(GameState::GameType));
    // Left out for a public room, because the searches read a missing password as an open room.
    // The custom map below is left out likewise on an open map.
    if (!GameState::Password.empty()) terms.Set(kPassword, Utility::MD5(GameState::Password));
    terms.Set(kTrail, GameState::TrailID);
    terms.Set(kHost, GameState::playerName());
    terms.Set(kBet, GameState::TrailRaceBet);
    if (!GameState::mapToDownload.empty()) terms.Set(kCustomMap, GameState::mapToDownload);
    return terms;
}

std::vector<std::string> MultiplayerManager::GetCustomPropertiesForLobby() {
    if (GameState::GameType == GameType::None) return {};
    // These keys must cover what is read from a listed room. `GetAllTrailRaceRooms` needs the
    // trail, and `Lobby::TermsOf` the host and bet as well; for the other types it falls back to
    // its defaults.
    if (GameState::GameType == GameType::TrailRace)
        return {kScene, kGameType, kPassword, kTrail, kHost, kBet, kCustomMap};
    return {kScene, kGameType, kPassword, kCustomMap};
}

void MultiplayerManager::RefreshCurrentPlayers() {
    CurrentPlayerViews = NetworkView::All();
    CurrentPlayers.clear();
    for (const NetworkView* view : CurrentPlayerViews) {
        // `CurrentPlayerViews` includes the player's own view, `CurrentPlayers` the nodes of the
        // others.
        if (!view->IsMine()) CurrentPlayers.emplace_back(view->node);
    }
}

bool MultiplayerManager::EarlierPlayersPlaced() {
    const auto views = NetworkView::All();
    return std::ranges::all_of(Rooms::Players(), [&](const RoomPlayer* player) {
        // The player and those who came later are not waited for, so the lowest number never
        // waits. With players 1, 2 and 4, number 2 waits for 1 alone.
        if (player->number >= Rooms::LocalPlayer().number) return true;
        // In this mode a player also has to have a team, even when a view already exists.
        if (GameState::GameType == GameType::CaptureTheFlag && player->GetTeam() == Team::None) return false;
        return std::ranges::any_of(views, [&](const NetworkView* view) { return &view->Owner() == player; });
    });
}
