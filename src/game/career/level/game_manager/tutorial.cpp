// The choice between arrows and a wheel, and the prompts that bring in the controls one by one.
#include <array>

#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/career/level/game_manager.h"
#include "game/career/saved_keys.h"
#include "game/foundation/sound_manager.h"
#include "game/vehicle/car_controller.h"

namespace {

using CareerKeys::kBrakeTutorial;
using CareerKeys::kGearTutorial;
using CareerKeys::kRaceTutorial;
using CareerKeys::kSteeringTutorial;
using CareerKeys::kUsesWheel;
// StartTutorial clears all four, and the extra buttons stay hidden in CheckForRaceTutorial until
// all four are done.
constexpr std::array kSteps{kRaceTutorial, kBrakeTutorial, kSteeringTutorial, kGearTutorial};
// The brake is taught on the move, where it stops the vehicle; from a standstill it would reverse it.
constexpr float kBrakeLessonSpeed = 12;  // mph
constexpr float kBrakeLessonWait = 5;    // Game seconds, for whoever never gets up to that speed.

bool Done(const char* step) {
    return Prefs::GetInt(step) != 0;
}

/// False if it was done already.
bool Complete(const char* step) {
    if (Done(step)) return false;
    Prefs::SetInt(step, 1);
    return true;
}

}  // namespace

// Shows either the wheel or the arrows, with the matching child of the change button. Any stored
// value but 1 means arrows.
void M_GameManager::ApplyStoredControls() const {
    const bool wheel = Prefs::GetInt(kUsesWheel) == 1;
    SetShown({SteeringButton, ChangeControlsButton->Child(1)}, wheel);
    SetShown({LeftButton, RightButton, ChangeControlsButton->Child(0)}, !wheel);
}

void M_GameManager::ChangeControls() const {
    Prefs::SetInt(kUsesWheel, Prefs::GetInt(kUsesWheel) == 1 ? 0 : 1);
    ApplyStoredControls();
}

// The node stays active and is made invisible instead, so the pointer has to be turned off too, or
// an unseen button would go on taking touches.
void M_GameManager::ShowBrakeButton(bool shown) const {
    BrakeButton->interactable = BrakeButton->element.takesPointer = shown;
    BrakeButton->element.alpha = shown ? 1 : 0;
}

// Forgets earlier progress, so each closing of the objective in a tutorial level begins again at
// the drive prompt. The lessons use the arrows, hence the hidden wheel.
void M_GameManager::StartTutorial() {
    for (const char* step : kSteps) Prefs::SetInt(step, 0);
    SteeringButton->SetActive(false);
    CheckForRaceTutorial();
}

// Sets the screen from the steps that are done. Straight after StartTutorial none is, so the clock
// stops, the drive prompt shows, and the brake, gear and extra buttons are hidden.
void M_GameManager::CheckForRaceTutorial() {
    if (!Done(kRaceTutorial)) {
        StopTimer = true;
        SoundManager::Say(&SoundManager::Dialogue05);
        RaceTut->SetActive(true);
    }
    ShowBrakeButton(Done(kBrakeTutorial));
    if (Done(kSteeringTutorial)) SetShown({LeftButton, RightButton}, true);
    GearButton->SetActive(Done(kGearTutorial));
    SetShown(ExtraButtons, std::ranges::all_of(kSteps, Done));
}

// The pedal that answers the drive prompt goes on driving: the world does not stop under it.
void M_GameManager::RaceTutorialComplete() {
    // The pedal may be pressed many times; only the first press gets past here, so a single brake
    // lesson is started.
    if (!Complete(kRaceTutorial)) return;
    Start(BrakeLessonOnTheMove());
    StopTimer = false;
    RaceTut->SetActive(false);
}

Routine M_GameManager::BrakeLessonOnTheMove() {
    const float until = Time::Now() + kBrakeLessonWait;
    // Ends at 12 mph or after 5 game seconds, whichever comes first. Without a controller only the
    // time counts.
    co_await Until([this, until] {
        return Time::Now() >= until || (playerCarController && playerCarController->Speed >= kBrakeLessonSpeed);
    });
    CheckForBrakeButtonTutorial();
}

// Brings in the arrows together with the brake, so both are taught by one prompt.
void M_GameManager::CheckForBrakeButtonTutorial() const {
    if (Done(kBrakeTutorial)) return;
    SoundManager::Say(&SoundManager::Dialogue06);
    ShowBrakeButton(true);
    SetShown({BrakeTut, LeftButton, RightButton}, true);
}

void M_GameManager::BrakeTutorialComplete() const {
    if (!Complete(kBrakeTutorial)) return;
    // The arrows came with the brake prompt, so steering counts as taught. From here
    // CheckForLeftRightTutorial and LeftRightTutorialComplete return at once.
    Complete(kSteeringTutorial);
    BrakeTut->SetActive(false);
    CheckPointTut->SetActive(true);
}

void M_GameManager::CheckPointTutComplete() const {
    CheckPointTut->SetActive(false);
}

void M_GameManager::CheckForLeftRightTutorial() const {
    if (Done(kSteeringTutorial)) return;
    SoundManager::Say(&SoundManager::Dialogue07);
    SetShown({LeftButton, RightButton}, true);
}

void M_GameManager::LeftRightTutorialComplete() const {
    if (!Complete(kSteeringTutorial)) return;
    SetShown({LeftRightTut}, false);
    Time::SetScale(1);
}

// Reached through a hook in LevelInfo, not from the brake lesson, so the level decides when the
// gear button comes.
void M_GameManager::CheckForGearTutorial() const {
    if (Done(kGearTutorial)) return;
    SoundManager::Say(&SoundManager::Dialogue08);
    GearButton->SetActive(true);
}

void M_GameManager::GearTutorialComplete() const {
    if (!Complete(kGearTutorial)) return;
    GearTut->SetActive(false);
    Time::SetScale(1);
    SetShown(ExtraButtons, true);
    // The last extra button stays hidden: of three, the first two remain. The test is needed
    // because back() on an empty list is undefined.
    if (!ExtraButtons.empty()) ExtraButtons.back()->SetActive(false);
}
