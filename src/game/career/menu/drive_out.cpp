/*
 * Plays the drive out of the garage. `OnStart` makes the vehicle and gives it to the camera and
 * the path follower, which then moves it from node to node while `OnFrame` turns the wheels. The
 * drive stops through `Park`, either from `Cutscen` at the end of the path or from `cameratrigger`
 * on contact. `Park` may be called more than once.
 */
#include "game/career/menu/drive_out.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "game/career/menu/cameras.h"
#include "game/career/menu/exhibit.h"
#include "game/career/progress.h"
#include "game/suspension/suspension_controller.h"

namespace {

constexpr float kBeforeBanner = 0.5f;  // game seconds
constexpr float kBeforeParticles = 3;
constexpr float kSag = 0.12f;  // metres that the springs give under a standing vehicle

}  // namespace

void vehicleLoadforcutscene::OnStart() {
    PlayerCar = Exhibit::Place(Career::Vehicle(), spawnPos->WorldPose());
    // Kinematic, because the follower sets the position directly and physics must not pull against
    // it. The springs therefore do not settle by themselves, and the next line lowers the body
    // instead.
    PlayerCar->Require<Rigidbody>().isKinematic = true;
    PlayerCar->Move(kDown * kSag);
    // The way is laid out for any vehicle, and is lifted here to the height at which this one rides.
    for (Node* mark : {pathFollower->nodes, CutscenePos}) mark->Move(PlayerCar->Position() - spawnPos->Position());
    cameraRotate->targetObject = PlayerCar;
    // Set before the follower is activated: without a `Player`, its first frame would end the
    // cut-scene.
    pathFollower->Player = PlayerCar;
    pathFollower->node.SetActive(true);
}

void vehicleLoadforcutscene::OnFrame() {
    // Developers' keys.
    if (Input::Pressed(KeyCode::Q)) pathFollower->node.SetActive(true);
    if (Input::Pressed(KeyCode::E)) tireRotation = !tireRotation;

    // The turn below is a fixed angle per frame, not scaled by time, so a paused game has to be
    // caught here or the wheels would spin on the spot.
    if (tireRotation || !PlayerCar || Time::Delta() == 0) return;
    const auto& rigs = PlayerCar->Require<SuspensionController>();
    for (const Suspension* axle : {rigs.CurrentFrontSuspension, rigs.CurrentRearSuspension}) {
        for (Node* wheel : axle->WheelHolders) wheel->RotateWorld(AngleAxis(xAngle, PlayerCar->Right()));
    }
}

void vehicleLoadforcutscene::Park() {
    if (PlayerCar) PlayerCar->Require<Rigidbody>().isKinematic = true;
    pathFollower->node.SetActive(false);
    tireRotation = true;
}

Routine vehicleLoadforcutscene::Cutscen() {
    Park();
    co_await Seconds(kBeforeBanner);
    banner->SetActive(true);
}

void PathFollower::CheckNode() {
    Timer = 0;
    // A leg starts from where the vehicle really is, not from the previous node.
    if (Player) startPosition = Player->Position();
}

void PathFollower::OnFrame() {
    if (!Player) return loder->onend();
    Timer += Time::Delta() * MoveSpeed;
    // `Timer` is the fraction of the leg: at a `MoveSpeed` of 0.5 it reaches 1 after two seconds.
    Player->SetPosition(Lerp(startPosition, nodes->Child(CurrentNode).Position(), Timer));
    if (Timer < 1) return;
    // Reaching the last child ends the drive: with four children that is index 3. The index
    // therefore never runs past the path.
    if (CurrentNode == nodes->ChildCount() - 1) return loder->onend();
    ++CurrentNode;
    CheckNode();
}

void gargagedor::openDoor() const {
    door->SetEnabled(true);
    if (auto* orbit = node.Get<CameraRotate>()) orbit->SetEnabled(false);
}

void GarqageCutscene::afterdooropen() const {
    loader->pathFollower->node.SetActive(true);
    // False is what lets the wheels turn.
    loader->tireRotation = false;
    particles->SetActive(true);
}

void cameratrigger::OnStart() {
    After(kBeforeParticles, [this] { particles->SetActive(true); });
}

void cameratrigger::OnTriggerEnter(Collider&) {
    vehicleLoadforcutscene& loader = *_vehicleLoadforcutscene;
    _camera->SetEnabled(true);
    // Comes before the new pose, as a follower still active would drag the vehicle back to its
    // path in the next frame.
    loader.Park();
    if (loader.PlayerCar) loader.PlayerCar->SetWorldPose(loader.CutscenePos->WorldPose());
    // Keeps the trigger from firing again for the vehicle's other colliders.
    node.SetActive(false);
    if (Gate) Gate->SetEnabled(true);
}

void myContext::DoSomething() const {
    for (Node* car : cars) {
        for (const TemplatePtr& effect : {explodeparticles, fireparticles})
            Instantiate(effect, car).SetLocalPosition({});
    }
}
