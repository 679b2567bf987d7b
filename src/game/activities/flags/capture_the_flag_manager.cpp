/*
 * Runs a match of capture the flag as this machine sees it. The room's calls arrive as signals:
 * captures set each flag's holder, and reports of the end gather in a set. Meanwhile OnFrame takes
 * the player's team, starts the game when the room is full, looks for a winner and counts the
 * reports. The state moves one way, from waiting through GameInProgress and SentGameOver to
 * GameOver, and those flags guard nearly every step.
 */
#include "game/activities/flags/capture_the_flag_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/activities/flags/flag_point.h"
#include "game/foundation/game_state.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/multiplayer/transform_view.h"

namespace {

// CheckReports lowers this to the number of players present, so a player left alone in the room
// can still end the game.
constexpr size_t kReportsNeeded = 2;

const char* NameOf(Team team) {
    return team == Team::Blue ? "blue" : "red";
}

}  // namespace

CaptureTheFlagManager* CaptureTheFlagManager::Running() {
    return GameState::GameType == GameType::CaptureTheFlag ? Instance.Get() : nullptr;
}

void CaptureTheFlagManager::OnCreate() {
    Instance = this;
    // The room's calls count only in a game of capture the flag.
    using View = VantorTransformView;
    View::flagCaptured.Add(*this, [this](int flagId, Team team) {
        if (Running() == this) SetFlagCaptured(flagId, team);
    });
    View::gameOverReported.Add(*this, [this](const RoomPlayer& player) {
        if (Running() == this) ReportGameOver(player);
    });
    View::ctfGameOn.Add(*this, [this] {
        if (Running() == this) GameOn();
    });
}

// Flag IDs travel through the room, so they must mean the same flag on each machine. Sorting by
// name gives that, as long as no two flags share a name. Hidden flags are included because this
// method is what shows them.
void CaptureTheFlagManager::OnStart() {
    const bool played = Running() != nullptr;
    FlagPoints = Scene::FindAll<FlagPoint>(Hidden::Include);
    std::ranges::stable_sort(FlagPoints, {}, [](const FlagPoint* flag) { return flag->node.name; });
    for (int id = 0; id < std::ssize(FlagPoints); ++id) {
        FlagPoints[id]->FlagPointID = id;
        FlagPoints[id]->node.SetActive(played);
    }
    CTFIndicators->SetActive(played);
    SetEnabled(played);
}

void CaptureTheFlagManager::OnFrame() {
    if (myTeam == Team::None) JoinTeam();
    if (GameOver) return;
    // GameOn is tried again on each frame with exactly PlayerCount players, since it does nothing
    // until our team is known.
    if (!GameInProgress) std::ssize(Rooms::Players()) == PlayerCount ? GameOn() : GameWaiting();
    CheckFlags();
    CheckReports();
}

// Tried each frame until both the vehicle's view and the room's team exist, as either may come
// first.
void CaptureTheFlagManager::JoinTeam() {
    const VantorTransformView* view = VantorTransformView::Mine();
    if (!view || Rooms::LocalPlayer().GetTeam() == Team::None) return;
    myTeam = Rooms::LocalPlayer().GetTeam();
    Log::Info("Assigned our team as: {}", NameOf(myTeam));
    // FlagPoint::OnTriggerEnter reads the side from here when the vehicle drives into a flag.
    view->node.Require<VehicleDataManager>().Team = myTeam == Team::Blue ? TeamSide::blue : TeamSide::red;
    CarUIControl::ShowTeam(myTeam);
    PlayerTeamIndicator->color = TeamColor(myTeam);
}

void CaptureTheFlagManager::GameWaiting() const {
    playersWaitingMessage->SetActive(true);
}

// Reached both from the room's signal and from OnFrame. The first call that finds a team does the
// work, and later ones return.
void CaptureTheFlagManager::GameOn() {
    if (myTeam == Team::None || GameInProgress || GameOver) return;
    GameInProgress = true;
    playersWaitingMessage->SetActive(false);
    CarUIControl::Instance->GameOn();
    Rooms::SetOpen(false);
    Rooms::SetVisible(false);
}

void CaptureTheFlagManager::SetFlagCaptured(int flagId, Team team) {
    // The ID comes from another machine, so it is checked before it is used as an index.
    if (flagId < 0 || flagId >= std::ssize(FlagPoints)) return;
    FlagPoints[flagId]->holder = team;
    FlagPoints[flagId]->SwitchColor(TeamColor(team));
    if (flagId < std::ssize(FlagIndicators)) FlagIndicators[flagId]->color = TeamColor(team);
    // Now, since another capture may follow before the next frame here, and after it on another machine.
    CheckFlags();
}

void CaptureTheFlagManager::CheckFlags() {
    const VantorTransformView* view = VantorTransformView::Mine();
    if (!GameInProgress || SentGameOver || !view) return;
    // The first flag's holder is the one candidate, since a winner must hold that flag too.
    // Holders Red, Red, Blue fail at the third. With no flags at all, blue wins as soon as the
    // game is on.
    const Team leader = FlagPoints.empty() ? Team::Blue : FlagPoints.front()->holder;
    const auto heldByLeader = [leader](const FlagPoint* flag) { return flag->holder == leader; };
    if (leader == Team::None || !std::ranges::all_of(FlagPoints, heldByLeader)) return;
    winningTeam = leader;
    // Sends the report once and fixes winningTeam: a later capture returns at the guard above.
    SentGameOver = true;
    view->SendGameOverReport();
    Log::Info("SENT GAME OVER - WAITING FOR OTHERS - {}", NameOf(winningTeam));
}

void CaptureTheFlagManager::ReportGameOver(const RoomPlayer& player) {
    if (PlayersReportingGameOver.insert(player.number).second) Log::Info("Someone reported game over!");
}

void CaptureTheFlagManager::CheckReports() {
    // With four players two reports are needed, with one player one. Reports that come before this
    // machine has seen the win stay in the set and count later.
    if (!SentGameOver || PlayersReportingGameOver.size() < std::min(kReportsNeeded, Rooms::Players().size())) return;
    Log::Info("GAME IS OVER!");
    GameOver = true;
    GameInProgress = false;
    CarUIControl::Instance->CaptureTheFlagGameOver(winningTeam);
}
