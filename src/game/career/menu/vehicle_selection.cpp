/*
 * Runs the showroom carousel of one vehicle type, from browsing and painting to buying and taking
 * a vehicle out. Nearly everything is worked out from three fields, the type, the vehicle shown
 * and the colour tried on, so these are set before the buttons are refreshed. Browsing with the
 * arrows and trying colours change only what is seen; Continue stores the vehicle and its colour
 * for the career. The carousel leans on the main menu for panels, camera and extra colours, so the
 * menu's instance must exist before a carousel is enabled.
 */
#include "game/career/menu/vehicle_selection.h"

#include "engine/ui/graphics.h"
#include "game/career/menu/exhibit.h"
#include "game/career/menu/main_menu.h"
#include "game/career/menu/marks.h"
#include "game/career/menu/small_banner.h"
#include "game/career/progress.h"
#include "game/career/rewards/coin_display.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/economy.h"
#include "game/foundation/sound_manager.h"
#include "game/garage/fleet.h"
#include "game/services/career_events.h"
#include "game/services/remote_switches.h"
#include "platform/analytics/analytics.h"

namespace {

constexpr float kBeforeMuting = 0.3f;  // game seconds
constexpr float kNoticeSeconds = 2;
constexpr float kBarEasePerFrame = 0.05f;

MainMenu& Menu() {
    return *MainMenu::Instance;
}

void EaseBar(ui::Image& bar, float target) {
    // Covers a twentieth of the remaining gap on each frame, so the bar slows as it nears its
    // target: from 0 towards 1 it reads 0.05, then 0.0975. The speed follows the frame rate, not
    // the clock.
    bar.fillAmount = Lerp(bar.fillAmount, target, kBarEasePerFrame);
}

/// Colour 0 is the vehicle's own; 1 to 4 are those that are bought.
Color PaintOf(const FleetEntry& vehicle, int color) {
    const Color extras[] = {Menu().Color01, Menu().Color02, Menu().Color03, Menu().Color04};
    // Colour 3 is extras[2], that is Color03. Any number outside 1 to 4 falls back to the
    // vehicle's own paint.
    return color >= 1 && color <= std::ssize(extras) ? extras[color - 1] : vehicle.paint;
}

int ChosenOf(const FleetEntry& vehicle) {
    const int type = static_cast<int>(vehicle.group);
    // The check keeps a group numbered past the career's types away from the saved colours; such a
    // vehicle keeps its own paint.
    return type < Career::kVehicleTypes ? Career::ChosenColor(type, vehicle.index) : 0;
}

}  // namespace

std::span<const FleetEntry> VehicleSelection::Vehicles() const {
    return Fleet::Group(FleetGroup(vehicletype));
}

const FleetEntry& VehicleSelection::Shown() const {
    return Fleet::Career(vehicletype, currentVehicle);
}

bool VehicleSelection::OwnsVehicle() const {
    return Career::Owns(vehicletype, currentVehicle);
}

bool VehicleSelection::OwnsColor(int color) const {
    return Career::OwnsColor(vehicletype, currentVehicle, color);
}

void VehicleSelection::OnEnable() {
    // The menu must store the type before it activates this node, because it is read here and
    // everything below depends on it.
    vehicletype = Career::VehicleType();
    // The stored number may come from another type's carousel, so each opening starts again at
    // vehicle 0.
    DatabaseManager::SetCurrentVehicle(0);
    ShowVehicle(0);
}

void VehicleSelection::OnStart() {
    instance = this;
    // A new player learns the vehicle buttons by having to tap one.
    selectButton->SetActive(!Career::IsFirstVisit());
}

void VehicleSelection::OnFrame() {
    EaseBar(*raceFillBar, Shown().race);
    EaseBar(*brakeFillBar, Shown().brake);
    EaseBar(*handlingFillBar, Shown().handling);
}

void VehicleSelection::ChangePlayerCar(int CarIndex) {
    DatabaseManager::SetCurrentVehicle(CarIndex);
    ShowVehicle(CarIndex);
    SoundManager::Play(&SoundManager::SuspensionSound);
}

void VehicleSelection::Step(int by) {
    const int index = currentVehicle + by;
    // At either end the vehicle stays, though the sound still plays. Unlike ChangePlayerCar,
    // stepping does not store the vehicle; that waits for Continue.
    if (index >= 0 && index < std::ssize(Vehicles())) ShowVehicle(index);
    SoundManager::Play(&SoundManager::vehicleselsctionleft_right);
}

void VehicleSelection::ShowVehicle(int index) {
    // Set first, because Shown and the ownership checks below all read it.
    currentVehicle = index;
    Exhibit::Remove(carobj);
    carobj = Exhibit::Place(Shown(), pos->WorldPose());
    // carobj is read when the delay ends, so after a quick second step it is the newer vehicle
    // that gets muted.
    After(kBeforeMuting, [this] { Exhibit::Mute(carobj); });
    // The camera aims at the stand of the menu's vehicldSelectRef, which trucktype therefore sets
    // before it activates a carousel.
    Menu().ChangeCameraValues();
    // Must come before ShowOffer: it replaces the previous vehicle's ColorIndex with this one's
    // saved colour, and the offer depends on that.
    ResetColorsForAllVehicles();

    prevButton->SetActive(index > 0);
    nextButton->SetActive(index < std::ssize(Vehicles()) - 1);
    MarkOnly(VehicleButtons, index);
    ShowNumber(*priceText, Shown().price);
    ShowOffer();
}

// There are three outcomes. A vehicle not owned shows buy, price and lock; an owned one in a
// colour not owned shows the advert button; only when both are owned can it be selected.
void VehicleSelection::ShowOffer() const {
    const bool owned = OwnsVehicle();
    for (Node* part : {buyButton, priceHolder, LockIcon}) part->SetActive(!owned);
    VehicleColorCustomisation->SetActive(owned);
    UnlockThisColorWithAdButton->SetActive(owned && !OwnsColor(ColorIndex));
    selectButton->SetActive(owned && OwnsColor(ColorIndex));
}

void VehicleSelection::BuyVehicle() {
    MainMenu::PlayButtonClickSound();
    // Checked before spending, so that a second tap cannot charge for the same vehicle again.
    if (OwnsVehicle()) return;
    // Spend takes nothing when it fails, so the notice opens with the coins untouched.
    if (!Career::Spend(Shown().price)) return notEnoughCashPanel->SetActive(true);
    TakeVehicle("Coin");
}

void VehicleSelection::UnlockVehicle() {
    CloseNotEnoughCashPanel();
    TakeVehicle("Ad_DONE");
}

void VehicleSelection::TakeVehicle(std::string_view how) {
    // Ownership is stored first because ShowOffer reads it back to swap the price for the colours.
    Career::GiveVehicle(vehicletype, currentVehicle);
    ShowOffer();
    CareerEvents::Vehicle(how);
}

void VehicleSelection::CloseNotEnoughCashPanel() const {
    notEnoughCashPanel->SetActive(false);
    MainMenu::PlayButtonClickSound();
}

Color VehicleSelection::SetColorsThroughIndex(int index) const {
    return PaintOf(Shown(), index);
}

// Puts a colour on as a trial, owned or not. Nothing is saved, and ResetColorsForAllVehicles
// undoes it.
void VehicleSelection::ChangePlayerCarColor(int index) {
    ColorIndex = index;
    Shown().BodyMaterial()->Set("_Color", SetColorsThroughIndex(index));
    ShowOffer();
    ColorButtonsAppearance();
    SoundManager::Play(&SoundManager::SuspensionSound);
}

void VehicleSelection::ColorButtonsAppearance() const {
    // If colour 2 is tried on but not owned, its button shows selected and lock, without applied.
    // Colour 0 counts as owned, so its lock stays hidden.
    for (int color = 0; color < std::ssize(VehicleColorButtons); ++color) {
        const Node& button = *VehicleColorButtons[color];
        button.Child(kSelected).SetActive(color == ColorIndex);
        button.Child(kApplied).SetActive(color == ColorIndex && OwnsColor(color));
        button.Child(kLock).SetActive(!OwnsColor(color));
    }
}

// A colour that was bought is kept: each vehicle goes back to the one it was last taken out in.
void VehicleSelection::ResetColorsForAllVehicles() {
    // The paint is set on each fleet entry's material, so a colour tried on one vehicle would stay
    // there after moving to another. Repainting the whole fleet clears such trials.
    for (const FleetEntry& vehicle : Fleet::All())
        vehicle.BodyMaterial()->Set("_Color", PaintOf(vehicle, ChosenOf(vehicle)));
    ColorIndex = ChosenOf(Shown());
    ColorButtonsAppearance();
}

void VehicleSelection::BuyColorWithAd() const {
    MainMenu::PlayButtonClickSound();
    Menu().UnlockColorPanel->SetActive(!OwnsColor(ColorIndex));
}

void VehicleSelection::BuyColorWithCoins() {
    MainMenu::PlayButtonClickSound();
    // An owned colour stops the test before Spend, so it costs nothing. Otherwise the coins are
    // taken here and the method below gives the colour.
    if (OwnsColor(ColorIndex) || Career::Spend(Economy::Get().colorPrice)) return ColorUnlockedWithAdSuccessful();
    Menu().NotEnoughCoinsForColors->SetActive(true);
    After(kNoticeSeconds, [] { Menu().NotEnoughCoinsForColors->SetActive(false); });
}

void VehicleSelection::ColorUnlockedWithAdSuccessful() {
    // Coin purchases end here as well as adverts. The colour is stored before the two refreshes,
    // which read ownership again.
    if (!OwnsColor(ColorIndex)) Career::GiveColor(vehicletype, currentVehicle, ColorIndex);
    ShowOffer();
    ColorButtonsAppearance();
    Menu().UnlockColorPanel->SetActive(false);
}

// trucktype closes every carousel before opening one, so this also runs on those that have not
// placed a vehicle yet.
void VehicleSelection::Close() const {
    node.SetActive(false);
    Exhibit::Remove(carobj);
}

void VehicleSelection::Back() {
    Close();
    Menu().VehicleSelection->SetActive(false);
    Menu().mainPanel->SetActive(true);
    // Clears colours that were only tried on before the menu's own vehicle is placed. That vehicle
    // is the stored one, not one merely reached with the arrows.
    ResetColorsForAllVehicles();
    Menu().InstantiateCar();
    MainMenu::PlayBackSound();
    SmallBanner::Show();
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kShowroomBack);
}

void VehicleSelection::Continue() {
    DatabaseManager::SetCurrentVehicle(currentVehicle);
    // A colour that is not owned is stored as 0, so a trial never goes out on a drive.
    Career::ChooseColor(vehicletype, currentVehicle, OwnsColor(ColorIndex) ? ColorIndex : 0);
    Close();
    Menu().VehicleSelection->SetActive(false);
    Menu().modePanel->SetActive(true);
    // On a first visit the mode panel is usable at once. Later the loading panel covers it for
    // kLoadingSeconds, which is 6.5 and not the seven of the names.
    if (Career::IsFirstVisit()) {
        waitfor7sec();
    } else {
        Menu().sevenSec();
        After(kLoadingSeconds, waitfor7sec);
    }
    SoundManager::Play(&SoundManager::MissinSelectButton);
    Analytics::LogEvent("vehicle_select_btn_click");
    CareerEvents::Vehicle("selected");
    Analytics::LogEvent("Mode_Selection");
}

void VehicleSelection::waitfor7sec() {
    Menu().newLoading->SetActive(false);
    SmallBanner::Show();
}
