// The calls of a trail race and of capture the flag. Each counts only in its own kind of game, whose manager listens
// while it runs.
#include "game/foundation/game_state.h"
#include "game/multiplayer/transform_view.h"
#include "protocol/fields.h"

void VantorTransformView::ImTotallyLoaded() const {
    Send("OtherPlayerTotallyLoaded", {GameState::playerName()});
}

// The name comes from another player, so it goes through OneLine with a limit of 40 before the
// listeners get it. The event they listen to differs from this method only in its small first
// letter, as do restartOffered and restartAccepted below, so mind the case when editing.
void VantorTransformView::OtherPlayerTotallyLoaded(const std::string& name) {
    constexpr size_t kLongestName = 40;
    otherPlayerTotallyLoaded(protocol::OneLine(name, kLongestName));
}

void VantorTransformView::ImReadyToRace() const {
    Send("OtherPlayerReadyToRace");
}

void VantorTransformView::OtherPlayerReadyToRace() {
    otherPlayerReady();
}

void VantorTransformView::iFinishedTrailRace(float time) const {
    Send("OpponentFinishedTrailRace", {time});
}

void VantorTransformView::OpponentFinishedTrailRace(float time) {
    opponentFinished(time);
}

void VantorTransformView::SendRestartOffering() const {
    Send("RestartOffered");
}

void VantorTransformView::RestartOffered() {
    restartOffered();
}

void VantorTransformView::SendRestartAcceptation() const {
    Send("RestartAccepted");
}

void VantorTransformView::RestartAccepted() {
    restartAccepted();
}

void VantorTransformView::SendFlagCapturedBlue(int flagId) const {
    Send("SetFlagCapturedBlue", {flagId});
}

void VantorTransformView::SetFlagCapturedBlue(int flagId) {
    // The team is not an argument: which of the two calls arrived decides it, and only the flag's
    // id travels.
    flagCaptured(flagId, Team::Blue);
}

void VantorTransformView::SendFlagCapturedRed(int flagId) const {
    Send("SetFlagCapturedRed", {flagId});
}

void VantorTransformView::SetFlagCapturedRed(int flagId) {
    flagCaptured(flagId, Team::Red);
}

void VantorTransformView::SendGameOverReport() const {
    Send("ReportGameOver");
}

void VantorTransformView::ReportGameOver() {
    // The call carries no name. Who reported follows from the view it came in on, whose owner is
    // handed to the listeners.
    gameOverReported(View().Owner());
}

void VantorTransformView::SendCTFGameOn() const {
    Send("CTFGameOn");
}

void VantorTransformView::CTFGameOn() {
    ctfGameOn();
}
