/*
 * Builds the showroom page, with one carousel for each vehicle type, the tabs that switch between
 * them and the windows that offer a colour or a vehicle. Each VehicleSelection sits on its own
 * hidden layer, receives the widgets made for it and handles their clicks. Callbacks that run each
 * frame copy names, paints and locks from the game's state to the screen, so nothing has to
 * announce a change. The menu keeps the carousels in the order of their types.
 */
#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/widgets.h"
#include "content/hub/hub_scene.h"
#include "content/screens/kit/effects.h"
#include "game/career/menu/vehicle_selection.h"
#include "game/career/progress.h"
#include "game/career/rewards/reward_manager.h"
#include "game/foundation/economy.h"
#include "game/garage/fleet.h"

namespace career_menu {
namespace {

using kit::TheTheme;

struct TypeName {
    const char* tab;
    const char* event;
};
// The position is the vehicle type: type 1 is "Crawlers" on its tab and "crawler" in its event. A
// further type needs its entry here, since AddTabs and AddCarousel look it up without a check.
constexpr TypeName kTypeNames[] = {
    {"Trucks", "truck"}, {"Crawlers", "crawler"}, {"ATVs", "atv"}, {"Premium", "premium"}};

constexpr float kSideWidth = 248;
constexpr float kFootHeight = 112;
constexpr float kSwatch = 48;

void AddTabs(const kit::Box& bar, MainMenu& menu) {
    // The tabs stand in the order of kTabTypes, and VehicleTypesButtons fills in that order too.
    // Only the click passes on the type itself.
    for (const int type : MainMenu::kTabTypes) {
        const auto tab = bar.Button(kTypeNames[type].tab, [&menu, type] {
            menu.trucktype(type);
            menu.UpdateButtonsUI();
            MainMenu::VehicleTypeClickedEvent(kTypeNames[type].event);
            menu.ShowVehicleSelectionTut();
        });
        ChosenMark(tab.Width(128)).node.SetSiblingIndex(0);
        menu.VehicleTypesButtons.push_back(tab);
    }
}

void AddFacts(const kit::Box& panel, VehicleSelection& carousel) {
    const kit::Box heading = panel.Row();
    const Ref<ui::Text> name = heading.Title("").FontSize(32).OneLine().Grow();
    carousel.LockIcon = heading.Icon("lock").Accent();
    const Ref<ui::Text> description = panel.Caption("");
    const auto addBar = [&](const char* label) { return panel.Labelled(label).Progress().Width(120); };
    carousel.raceFillBar = addBar("Speed");
    carousel.brakeFillBar = addBar("Brakes");
    carousel.handlingFillBar = addBar("Handling");
    // Asks for the shown vehicle each frame, so the text follows the carousel however it was
    // moved. The three bars are not set here but handed to the carousel.
    kit::EachFrame(panel, [=, &carousel] {
        name->text = carousel.Shown().name;
        description->text = carousel.Shown().description;
    });
}

void AddPaints(const kit::Box& column, VehicleSelection& carousel) {
    for (int color = 0; color < Career::kColors; ++color) {
        const std::string name =
            color == 0 ? "Factory paint" : Table()["paints"].Items().at(color - 1)["name"].Scalar();
        const auto button = column.Item(name, [&carousel, color] { carousel.ChangePlayerCarColor(color); });
        button.Size(kSwatch, kSwatch).Ghost().Tip(name).node.Require<ui::Image>().radius = kit::kRound;
        ChosenMark(button, kit::kRound);
        const auto paint = button.Plate(kWhite, kit::kRound).Fill({4, 4});
        paint->bottomTint = kit::kSheen;
        paint->border = 1;
        paint->borderColor = kWhite.WithAlpha(0.3f);
        button.Icon("check").At(kit::kCenter);
        Seal(button, "lock", TheTheme().backdrop, 20).At(kit::kBottomRight, {-2, -2});
        kit::EachFrame(button,
                       [&carousel, &paint = *paint, color] { paint.color = carousel.SetColorsThroughIndex(color); });
        // Added in the order of the colours, so a button's index is its colour.
        carousel.VehicleColorButtons.push_back(button);
    }
    carousel.VehicleColorCustomisation = column;
}

void AddVehicleCards(const kit::Handle<ui::ScrollView>& strip, VehicleSelection& carousel, MainMenu& menu) {
    // The actions below keep a reference to the entry, so the list of vehicles must outlive the
    // cards and must not move.
    for (const FleetEntry& vehicle : carousel.Vehicles()) {
        const auto card = strip.Item(vehicle.name, [&carousel, &menu, &vehicle] {
            // The hint is created only after the carousels, so the action holds the menu and looks
            // the hint up when clicked.
            menu.VehicleSelectionTut->SetActive(false);
            carousel.ChangePlayerCar(vehicle.index);
        });
        card.Vertical().Aligned(kit::Align::Center).Width(160).Pad(4).Gap(0);
        // Hangs on the mark and not on the click, so the strip also scrolls to a card that was
        // marked by other means, such as Previous or Next.
        kit::WhenShown(ChosenMark(card).Hidden(), [&strip = *strip, &card = *card] { strip.Reveal(card.element); });
        Cutout(card, VehiclePicture(vehicle), {132, 76});
        card.Heading(vehicle.name).FontSize(18).OneLine();
        Node& lock = card.Icon("lock", 18).Muted().At(kit::kTopRight, {6, 6});
        // Checked each frame, so the lock goes as soon as the vehicle is owned, whichever way it
        // was gained.
        kit::EachFrame(card, [&lock, &vehicle] { lock.SetActive(!Career::Owns(int(vehicle.group), vehicle.index)); });
        // Decided once, while the card is built: a visit that stops being the first does not take
        // the key away again.
        if (vehicle.index == 0 && Career::IsFirstVisit()) card.Key(KeyCode::Enter);
        carousel.VehicleButtons.push_back(card);
    }
}

void AddVehicleAdvertButton(const kit::Parent& parent, std::string label) {
    AdvertButton(parent, std::move(label), Grant::kVehicle)->clicked.Add(MainMenu::RewardAdForVehiclesButtonClicked);
}

/// One place for whatever comes next: Select, the offer of the colour, or that of the vehicle.
void AddOffers(const kit::Box& place, VehicleSelection& carousel) {
    // Select, the colour's offer and the sale all fill the same place and would cover each other.
    // They go to the carousel as separate fields so that it can switch them one by one.
    const auto select = place.Button("Select", KeyCode::Enter, [&carousel] { carousel.Continue(); })
                            .WithIcon("check")
                            .Primary()
                            .Fill({0, 4});
    select.node.GetInChildren<ui::Text>()->style.size = 34;
    select.node.GetInChildren<ui::Icon>()->size = 34;
    carousel.selectButton = select;
    carousel.UnlockThisColorWithAdButton =
        place.Tile("lock-open", "Unlock colour", [&carousel] { carousel.BuyColorWithAd(); }).Primary().Fill({0, 4});

    const kit::Box sale = place.Column().Named("Sale").Fill({0, 4});
    const auto buy = sale.Button("Buy", [&carousel] { carousel.BuyVehicle(); }).Primary();
    const kit::Box tag = buy.Row().Gap(4);
    tag.Icon("coin").Tint(TheTheme().onAccent);
    carousel.priceText = tag.Number("").FontSize(21).Tint(TheTheme().onAccent);
    AddVehicleAdvertButton(sale, "Unlock by advert");
    carousel.priceHolder = tag;
    // This is the whole column and not just Buy, so hiding it takes the advert along. priceHolder
    // is only the coin and the number inside Buy.
    carousel.buyButton = sale;
}

void AddShortageWindow(VehicleSelection& carousel) {
    // A child of the carousel's node, so it can be seen only while that carousel's layer is shown.
    // Each type has its own window.
    const kit::Window window(carousel.node, "Not enough coins");
    window.Closable([&carousel] { carousel.CloseNotEnoughCashPanel(); });
    window.Text("Win levels or try the wheel to earn more, or watch an advert and drive it now.");
    AddVehicleAdvertButton(window.Footer(), "Watch advert");
    carousel.notEnoughCashPanel = window.Hidden();
}

VehicleSelection& AddCarousel(const kit::Box& page, MainMenu& menu, int type) {
    const kit::Box layer = page.Layer(kTypeNames[type].tab + std::string(" carousel")).Hidden();
    auto& carousel = layer.node.Add<VehicleSelection>();
    // Set before the helpers run, as AddVehicleCards asks the carousel for its vehicles and
    // nothing else here tells it the type.
    carousel.vehicletype = type;
    AddFacts(layer.Panel().Width(kSideWidth).At(kit::kTopLeft), carousel);
    AddPaints(layer.Panel().Pad(10).At(kit::kTopRight), carousel);

    // The row is filled from left to right: Previous, the strip, Next, the offers. The strip grows
    // into the width that the others leave.
    const kit::Box foot = layer.Row().Height(kFootHeight).Along(kit::kBottom, {0, 4});
    carousel.prevButton =
        foot.Group()
            .Size(48, 48)
            .IconButton("chevron-left", "Previous", KeyCode::PadLeftShoulder, [&carousel] { carousel.Previous(); })
            .Glass();
    AddVehicleCards(foot.Strip().Pad(4).Grow(), carousel, menu);
    carousel.nextButton =
        foot.Group()
            .Size(48, 48)
            .IconButton("chevron-right", "Next", KeyCode::PadRightShoulder, [&carousel] { carousel.Next(); })
            .Glass();
    AddOffers(foot.Group("Offers").Size(kSideWidth, kFootHeight), carousel);
    AddShortageWindow(carousel);
    return carousel;
}

void AddColorWindow(const kit::Box& screen, MainMenu& menu) {
    const kit::Window window = kit::Window(screen, "Unlock this colour").Closable();
    window.Text("It stays yours, for this vehicle.").Muted();
    // Stays hidden until the menu shows it, which it can do through this field without closing the
    // window.
    menu.NotEnoughCoinsForColors = window.Text("You do not have enough coins.").Tint(TheTheme().bad).Hidden();
    window.Footer().Button("Watch advert", MainMenu::ShowRewardedAdForColorsUnlocking).WithIcon("play-circle");
    window.Footer()
        .Button(fmt::format("Pay {}", Economy::Get().colorPrice), [&menu] { menu.UnlockColorsWithCoinsButton(); })
        .WithIcon("coin")
        .Primary();
    menu.UnlockColorPanel = window.Hidden();
}

}  // namespace

void AddShowroom(const kit::Box& screen, MainMenu& menu, Node& stand) {
    // Color01 to Color04 take the first four paints in order. Color01 thus gets paint 0, which
    // AddPaints offers as colour 1. The table needs at least four paints, each with a colour.
    int paint = 0;
    for (Color* color : {&menu.Color01, &menu.Color02, &menu.Color03, &menu.Color04})
        Table()["paints"].Items().at(paint++).Required("color", *color);

    // Reads vehicldSelectRef at the click, so Back goes to the carousel that is current then. It
    // must be set before the page can be left this way.
    const kit::Page page(screen, "Showroom", [&menu] { menu.vehicldSelectRef->Back(); });
    menu.VehicleSelection = page.Hidden();
    AddTabs(page.Header().Row(), menu);
    CoinChip(page.Header()).Height(TheTheme().target);
    for (int type = 0; type < Career::kVehicleTypes; ++type) {
        // Added by rising type, so the index in vehicleSelections is the type. All of them share
        // the one stand.
        menu.vehicleSelections.emplace_back(AddCarousel(page, menu, type));
        menu.vehicleSelections.back()->pos = stand;
    }
    // An empty box of a card's size that only gives the hint its place. The offset of 60 clears
    // the Previous button, which is 48 wide. It belongs to the page, so one hint serves all the
    // carousels.
    const kit::Box firstCard = page.Group("First card").Size(160, kFootHeight).At(kit::kBottomLeft, {60, 0});
    menu.VehicleSelectionTut = Prompt(firstCard, "Tap your first vehicle to pick it", 0.25f);
    kit::WhenShown(page, [&menu] { menu.ShowVehicleSelectionTut(); });
    AddColorWindow(screen, menu);
}

}  // namespace career_menu
