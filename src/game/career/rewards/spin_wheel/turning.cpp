/*
 * Turns the wheel and brings it to rest on a slice that is drawn before it moves. Spin() picks the
 * slice and its angle, OnFrame() turns at full speed and then slows, and OnFinishedSpin() pays the
 * prize and tells the panel. rotationSpin falls from 0 towards -360 within a turn, while
 * mSpinCount holds the turns completed; the two together give the distance covered.
 */
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "game/career/rewards/prizes.h"
#include "game/career/rewards/spin_wheel.h"

namespace {

constexpr int kDraws = 1000;
constexpr int kSlowingTurns = 2;
constexpr float kPointerSwing = 45;

const char* ReasonToRefuse(const SpinWheelManager& wheel) {
    if (wheel.items.size() < 3) return "Minimum Items Count Is 3.";
    // The last two counted turns are for slowing, so three leave one at full speed.
    if (wheel.spinRounds < 3) return "Minimum Spin Count Is 3.";
    // With a minimum speed of zero the wheel would creep ever slower towards its target without
    // reaching it.
    if (wheel.spinSpeed <= 0 || wheel.minSpinSpeed <= 0) return "Negative speed or 0 value will not work.";
    return nullptr;
}

}  // namespace

int SliceForDraw(const std::vector<SpinItem>& items, int draw) {
    int total = 0;
    for (const SpinItem& item : items) total += item.chance;
    int sum = 0;
    for (int i = 0; i < std::ssize(items); ++i) {
        sum += items[i].chance;
        // Multiplying both sides avoids the rounding of a division. With chances 1, 2, 1, draw 250
        // gives 1000 > 1000 for slice 0, which fails, then 3000 > 1000, so slice 1; slice 0 thus
        // owns draws 0 to 249. Being strict, the test never picks a slice of zero chance.
        if (sum * kDraws > draw * total) return i;
    }
    // Reached when the chances total zero or the list is empty.
    return 0;
}

void SpinWheelManager::OnSpinButtonClick() {
    // The panel takes its spin only after Spin() has agreed, so a refused one costs nothing.
    if (!IsWheelSpinning() && Spin() && spintimer::instance) spintimer::instance->onclick();
}

bool SpinWheelManager::Spin() {
    if (const char* reason = ReasonToRefuse(*this)) {
        Log::Error("{}", reason);
        return false;
    }
    startButton->interactable = false;
    mSpinCount = 0;
    rotationSpin = 0;
    selectedItem = SliceForDraw(items, Random::Shared().Int(0, kDraws));
    // Negative because rotationSpin runs downwards: slice 2 of eight gives -112.5.
    finalRotation = -(float(selectedItem) + 0.5f) * ItemDegree();
    tickSFXPlayed = isSpinningFianl = false;
    isSpinning = true;
    ShowAngle();
    return true;
}

void SpinWheelManager::OnFrame() {
    if (!IsWheelSpinning()) return;
    isSpinning ? TurnAtFullSpeed() : SlowDown();
    ShowAngle();
}

void SpinWheelManager::TurnAtFullSpeed() {
    rotationSpin -= spinSpeed * Time::Delta();
    CountTurn();
    if (mSpinCount < spinRounds - kSlowingTurns) return;
    // The overrun is dropped so that SlowDown() measures its distance from zero.
    rotationSpin = 0;
    isSpinning = false;
    isSpinningFianl = true;
}

void SpinWheelManager::SlowDown() {
    // With five rounds, slowing begins at three turns and zero distance. At four turns and -90 it
    // is 360 + 90 = 450; for a target of -112.5 the whole way is 832.5, so the speed is about 54%
    // of the way to its minimum.
    const float travelled = float(mSpinCount - spinRounds + kSlowingTurns) * 360 - rotationSpin;
    rotationSpin -= Time::Delta() * Lerp(spinSpeed, minSpinSpeed, travelled / (kSlowingTurns * 360 - finalRotation));
    // The target angle is passed in earlier turns too, so it counts only once all rounds are done.
    if (mSpinCount < spinRounds) return CountTurn();
    if (rotationSpin > finalRotation) return;
    // However far the last frame took it, it comes to rest on the middle of the slice that it pays.
    rotationSpin = finalRotation;
    isSpinningFianl = false;
    OnFinishedSpin();
}

void SpinWheelManager::CountTurn() {
    if (rotationSpin > -360) return;
    // Adding 360 keeps the overrun: -365 becomes -5.
    rotationSpin += 360;
    ++mSpinCount;
}

void SpinWheelManager::ShowAngle() {
    wheel->SetLocalEuler({0, 0, Direction() * rotationSpin});
    if (handle) AdjustHandleRotation();
}

/// Each pin lifts the pointer over the first quarter of a slice, and it has fallen back by the middle.
void SpinWheelManager::AdjustHandleRotation() {
    // With slices of 45 degrees, -50 is 5 degrees past a pin: 0.44 quarters, which lifts the
    // pointer by 20 degrees.
    const float quarters = Repeat(-rotationSpin, ItemDegree()) / ItemDegree() * 4;
    if (quarters > 2) tickSFXPlayed = false;
    // The flag lets one tick sound per pin; it is cleared in the second half of the slice.
    if (quarters <= 1 && !std::exchange(tickSFXPlayed, true)) beepAudio->Play();
    const float lift = PingPong(std::min(quarters, 2.0f), 1) * kPointerSwing;
    handle->SetLocalEuler({0, 0, reverseHandleRotation ? -lift : lift});
}

const Prize* SpinWheelManager::SelectedPrize() const {
    const std::vector<Prize>& prizes = PrizeTables::Get().wheel;
    // Prizes are matched to slices by position, so both lists must keep the same order. A slice
    // beyond the table has no prize.
    return selectedItem < std::ssize(prizes) ? &prizes[selectedItem] : nullptr;
}

void SpinWheelManager::OnFinishedSpin() {
    const std::string& text = items.at(selectedItem).text;
    Log::Info("You have won, item : {}{}", selectedItem, text.empty() ? "" : " ( " + text + " )");
    const Prize* prize = SelectedPrize();
    if (prize) prize->Pay();
    // Set before Announce(), whose routine reads it to choose whether to show confetti. A prize of
    // another spin with no coins counts as sorry too.
    sorry = !prize || prize->coins == 0;
    happyParticle->Play();
    startButton->interactable = prize && prize->spin;
    if (spintimer::instance) spintimer::instance->Announce(selectedItem, prize);
    winAudio->Play();
}

void SpinWheelManager::showresult() const {
    const Prize* prize = SelectedPrize();
    if (!prize || !spintimer::instance) return;
    spintimer::instance->coinstext->text = prize->coins > 0 ? fmt::format("You Won {} coins", prize->coins)
                                           : prize->spin    ? "You Got Another Spin \n Try Again"
                                                            : "Better Luck Next Time";
}
