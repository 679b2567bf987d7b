/*
 * Builds the page on which the player picks a place to drive, one card for each mode, and supplies
 * the pictures of those places to this page and the level grid. PhotographPlaces renders the
 * landscapes into the asset cache, and PlacePicture fetches them by the same name, so the
 * photographs must be taken before a card is made. A click goes to MainMenu::SelectMode. Modes 2
 * and 3 also carry an overlay that blocks the card while it is shown, and ModesCheker holds those
 * locks and their advert buttons.
 */
#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "content/career/menu/widgets.h"
#include "content/world/landscape.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "game/career/level/catalogue.h"
#include "game/career/menu/level_selection.h"
#include "game/career/progress.h"
#include "game/career/rewards/reward_manager.h"

namespace career_menu {
namespace {

using kit::TheTheme;

constexpr Vec2 kPicture{272, 300};
// An index like the other modes, so it is the second card. That card takes the first focus and
// carries the prompt.
constexpr int kTutorialMode = 1;

// The key under which a picture is stored and found again. It depends on the place, so both sides
// must go through this function.
std::string PictureName(int mode) {
    return std::string("Pictures/Places/") + Career::PlaceOf(mode);
}

TexturePtr Photograph(int mode) {
    return PhotographLandscape(LandscapeRecipe::Load(Career::PlaceOf(mode)).Backdrop(),
                               {Pose{{0, 3.5f, 2}, Euler(0, 12, 0)}, {.fieldOfView = 50}, {480, 480}});
}

/// Returns the overlay; `advert` is set to its button.
Node& AddLock(const kit::Box& slot, ui::Button& card, const Yaml& mode, int grant, Ref<Node>& advert) {
    const auto lock = slot.Layer("Lock");
    const kit::Box words = lock.Column().Aligned(kit::Align::Center).At(kit::kTop, {0, 104}).Gap(12);
    Seal(words, "lock", TheTheme().backdrop, 64);
    words.Heading(mode["opens"].Scalar()).FontSize(21).OneLine().Outlined();
    advert = AdvertButton(lock, "Open by advert", grant).At(kit::kBottom, {0, -TheTheme().target - TheTheme().gap});
    // Runs on the slot and not on the lock, because the card has to be enabled again after the
    // lock is hidden. The callback keeps the lock's node, since the handle is a local.
    kit::EachFrame(slot, [&card, &lock = lock.node] { card.interactable = !lock.ActiveSelf(); });
    return lock;
}

kit::Handle<ui::Button> AddCard(const kit::Box& slot, MainMenu& menu, int mode) {
    const Yaml& words = Table()["modes"].Items().at(mode);
    const auto card = slot.Item(words["name"].Scalar(), [&menu, mode] {
        menu.ModeSelectionTut->SetActive(false);
        menu.SelectMode(mode);
    });
    card.Vertical().Pad(8).Gap(0)->takesFirstFocus = mode == kTutorialMode;
    // On a first visit Enter goes straight to the tutorial. Later the key is left unbound here,
    // and focus alone marks the card.
    if (mode == kTutorialMode && Career::IsFirstVisit()) card.Key(KeyCode::Enter);
    card.Picture(PlacePicture(mode), kPicture);
    const kit::Box text = card.Column().Width(kPicture.x).Pad(8, 12);
    text.Title(words["name"].Scalar()).FontSize(32);
    text.Caption(words["about"].Scalar()).Height(40)->align = kit::kTopLeft;
    const kit::Box progress = text.Row().Gap(12);
    const Ref<ui::Image> bar = *progress.Progress().Grow();
    const Ref<ui::Text> count = progress.Caption("").OneLine();
    kit::WhenShown(card, [=] {
        // The frontier counts from 0, so a new player is at "Level 1" and the bar already shows
        // one level's worth. It is read whenever the card appears, as progress is made between
        // visits.
        const int reached = Career::Frontier(mode) + 1;
        // The cast keeps the fraction. Dividing two whole numbers would leave the bar empty until
        // the last level.
        bar->fillAmount = float(reached) / Career::kLevelsPerMode;
        count->text = fmt::format("Level {} of {}", reached, Career::kLevelsPerMode);
    });
    return card;
}

}  // namespace

void PhotographPlaces() {
    // Without a renderer there is nothing to take pictures with, so none are put in the cache.
    if (!Renderer::Started()) return;
    for (int mode = 0; mode < Career::kModes; ++mode)
        Assets::Cached<Texture>(PictureName(mode), [mode] { return Photograph(mode); });
}

TexturePtr PlacePicture(int mode) {
    return Assets::Load<Texture>(PictureName(mode));
}

void AddModes(const kit::Box& screen, MainMenu& menu) {
    const kit::Page page(screen, "Where to?", [&menu] { menu.BackFromModeSelection(); });
    menu.modePanel = page.Hidden();
    DimYard(page);
    CoinChip(page.Header()).Height(TheTheme().target);
    // Sits on the menu's node and not on the hidden page, so it doesn't depend on the page being
    // open.
    auto& locks = menu.node.Add<ModesCheker>();
    const kit::Box row = page.Row().Gap(20).At(kit::kCenter, {0, 16});
    for (int mode = 0; mode < Career::kModes; ++mode) {
        const kit::Box slot = row.Column();
        ui::Button& card = *AddCard(slot, menu, mode);
        const Yaml& words = Table()["modes"].Items().at(mode);
        if (mode == kTutorialMode) menu.ModeSelectionTut = Prompt(slot, "Start in the jungle");
        // The lock is added to the slot after the card, and so lies over it. Modes 0 and 1 get
        // none and are open from the start.
        if (mode == 2) locks.Mode2lock = AddLock(slot, card, words, Grant::kMode2, locks.Reward2);
        if (mode == 3) locks.Mode3lock = AddLock(slot, card, words, Grant::kMode3, locks.Reward3);
    }
    kit::WhenShown(page, [&menu] { menu.ShowModeSelectionTut(); });
}

}  // namespace career_menu
