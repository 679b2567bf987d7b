// The calls of a trail race and of capture the flag. Each counts only in its own kind of game.
#include "game/activities/flags/capture_the_flag_manager.h"
#include "game/activities/trail_race/trail_race_manager.h"
#include "game/foundation/game_state.h"
#include "game/multiplayer/transform_view.h"
#include "protocol/fields.h"

void VantorTransformView::ImTotallyLoaded() const {
    Send("OtherPlayerTotallyLoaded", {GameState::playerName()});
}

void VantorTransformView::OtherPlayerTotallyLoaded(const std::string& name) {
    constexpr size_t kLongestName = 40;
    if (auto* race = TrailRaceManager::Running())
        race->OnOtherPlayerTotallyLoaded(protocol::OneLine(name, kLongestName));
}

void VantorTransformView::ImReadyToRace() const {
    Send("OtherPlayerReadyToRace");
}

void VantorTransformView::OtherPlayerReadyToRace() {
    if (auto* race = TrailRaceManager::Running()) race->OnOtherPlayerReady();
}

void VantorTransformView::iFinishedTrailRace(float time) const {
    Send("OpponentFinishedTrailRace", {time});
}

void VantorTransformView::OpponentFinishedTrailRace(float time) {
    if (auto* race = TrailRaceManager::Running()) race->OnOtherPlayerFinished(time);
}

void VantorTransformView::SendRestartOffering() const {
    Send("RestartOffered");
}

void VantorTransformView::RestartOffered() {
    if (const auto* race = TrailRaceManager::Running()) race->OnRestartOfferingReceived();
}

void VantorTransformView::SendRestartAcceptation() const {
    Send("RestartAccepted");
}

void VantorTransformView::RestartAccepted() {
    if (auto* race = TrailRaceManager::Running()) race->OnRestartAccepted();
}

void VantorTransformView::SendFlagCapturedBlue(int flagId) const {
    Send("SetFlagCapturedBlue", {flagId});
}

void VantorTransformView::SetFlagCapturedBlue(int flagId) {
    if (auto* game = CaptureTheFlagManager::Running()) game->SetFlagCaptured(flagId, Team::Blue);
}

void VantorTransformView::SendFlagCapturedRed(int flagId) const {
    Send("SetFlagCapturedRed", {flagId});
}

void VantorTransformView::SetFlagCapturedRed(int flagId) {
    if (auto* game = CaptureTheFlagManager::Running()) game->SetFlagCaptured(flagId, Team::Red);
}

void VantorTransformView::SendGameOverReport() const {
    Send("ReportGameOver");
}

void VantorTransformView::ReportGameOver() {
    if (auto* game = CaptureTheFlagManager::Running()) game->ReportGameOver(View().Owner());
}

void VantorTransformView::SendCTFGameOn() const {
    Send("CTFGameOn");
}

void VantorTransformView::CTFGameOn() {
    if (auto* game = CaptureTheFlagManager::Running()) game->GameOn();
}
