#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/scene/component.h"

struct FleetEntry;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The showroom's carousel for one vehicle type: it shows, paints and sells that type's vehicles.
class VehicleSelection : public Component {
public:
    static constexpr float kLoadingSeconds = 6.5f;
    /// The children of a colour button that the carousel switches.
    enum ColorMark { kSelected = 0, kApplied = 2, kLock = 3 };

    static inline Ref<VehicleSelection> instance;

    Ref<Node> selectButton;
    Ref<Node> buyButton;
    Ref<Node> priceHolder;
    Ref<Node> LockIcon;
    Ref<Node> nextButton;
    Ref<Node> prevButton;
    Ref<Node> VehicleColorCustomisation;
    Ref<Node> UnlockThisColorWithAdButton;
    Ref<Node> notEnoughCashPanel;
    std::vector<Ref<Node>> VehicleButtons;  ///< Child 0 of each marks it as chosen.
    std::vector<Ref<Node>> VehicleColorButtons;
    Ref<ui::Image> raceFillBar;
    Ref<ui::Image> brakeFillBar;
    Ref<ui::Image> handlingFillBar;
    Ref<ui::Text> priceText;
    Ref<Node> pos;  ///< Where the vehicle stands.
    Ref<Node> carobj;

    int vehicletype = 0;
    int currentVehicle = 0;
    int ColorIndex = 0;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    std::span<const FleetEntry> Vehicles() const;
    const FleetEntry& Shown() const;

    void ChangePlayerCar(int CarIndex);
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    void BuyVehicle();
    /// For an advert.
    void UnlockVehicle();
    void CloseNotEnoughCashPanel() const;

    void ChangePlayerCarColor(int index);
    Color SetColorsThroughIndex(int index) const;
    void ResetColorsForAllVehicles();
    /// Opens the offer of the colour shown.
    void BuyColorWithAd() const;
    void BuyColorWithCoins();
    void ColorUnlockedWithAdSuccessful();

    void Back();
    void Continue();
    /// Hides the carousel and takes its vehicle away.
    void Close() const;

private:
    void Step(int by);
    void ShowVehicle(int index);
    /// Select, or else the offer of whatever is not owned yet.
    void ShowOffer() const;
    void ColorButtonsAppearance() const;
    void TakeVehicle(std::string_view how);
    bool OwnsVehicle() const;
    bool OwnsColor(int color) const;
    static void waitfor7sec();
};
