/*
 * Builds the community map window from kit widgets and hands those widgets to the components that
 * drive them: a MapElement for one map, a CommunityMapsMenu for the window as a whole. Names,
 * authors, descriptions and ratings start as empty texts, and clicks go straight back to the
 * component, so no map data is kept here. Both public functions go through AddBrowser, then adjust
 * its footer or its confirming button. They return the node of a window that starts hidden, so the
 * caller has to activate it.
 */
#include "content/maps/browser.h"

#include "content/screens/kit/kit.h"
#include "game/maps/community_maps_menu.h"
#include "game/maps/map_element.h"

namespace {

using namespace ui::anchor;
using ui::Align;

constexpr float kWindowWidth = 1160;
constexpr float kListHeight = 416;
constexpr float kCardWidth = 280;  // At least.
constexpr float kPictureHeight = 232;
constexpr float kRatingWidth = 128;
constexpr float kAuthorWidth = 208;
constexpr float kRowPadding = 8;

/// What a row and a card have alike: the tab that selects the map, and its tint while the map is hidden.
kit::Handle<ui::Button> AddTab(MapElement& map) {
    const kit::Theme& theme = kit::TheTheme();
    // The click handler holds a plain reference to the element, while the button sits inside the
    // element's own node. The two therefore have to live equally long.
    const auto tab = kit::Box(map.node).Vertical().Item("Map", [&map] { map.SelectMyMap(); }).Grow();
    map.mainTab = tab;
    map.likedColor = theme.good;
    map.dislikedColor = theme.bad;
    // A row adds its badge to the same list, so code that shows or hides the marks has to go
    // through the whole list and not expect a single entry.
    map.hiddenMapMarks.push_back(tab.Plate(theme.bad.WithAlpha(0.12f), theme.controlRadius).Fill());
    return tab;
}

// Two buttons stand for one state. Each asks for a fixed result, true or false, instead of
// flipping whatever is set, so a repeated click asks for the same thing again.
void AddStar(const kit::Parent& row, MapElement& map) {
    map.inactiveStar =
        row.IconButton("star-outline", "Add to favourites", [&map] { map.ToggleFavorite(true); }).Ghost();
    map.activeStar = row.IconButton("star", "Remove from favourites", [&map] { map.ToggleFavorite(false); }).Primary();
}

// Returns the box so that a row can give it the fixed width of its column, while a card leaves the
// width as it comes.
kit::Box AddRating(const kit::Parent& row, MapElement& map) {
    const kit::Box rating = row.Row().Justified(Align::Center);
    rating.Icon("thumb-up", 18).Muted();
    map.mapRatingText = rating.Number("").FontSize(22);
    return rating;
}

void BuildRow(Node& root) {
    auto& map = root.Add<MapElement>();
    // Padding, gap and the widths of rating and author are the same constants that AddSortHeaders
    // uses. That is what keeps the columns under their headers, so change them in both places
    // together.
    const auto row = AddTab(map).Pad(kRowPadding, 6).Gap(kRowPadding);
    AddStar(row, map);
    const kit::Box words = row.Column().Grow().Gap(0);
    map.mapNameText = words.Heading("").FontSize(22).OneLine();
    map.mapDescriptionText = words.Caption("").OneLine();
    map.hiddenMapMarks.push_back(row.Badge("HIDDEN"));
    AddRating(row, map).Width(kRatingWidth);
    map.mapAuthorText = row.Text("").OneLine().Centered().Width(kAuthorWidth);
}

void BuildCard(Node& root) {
    auto& map = root.Add<MapElement>();
    const auto card = AddTab(map).Vertical();
    // The picture starts without a texture. The icon at its centre goes to the element as the
    // message to show until a preview arrives.
    const auto picture = card.Picture(nullptr, {0, kPictureHeight});
    map.mapPicImage = picture;
    map.previewLoadingMessage = picture.Icon("image-filter-hdr", 96).Muted().At(kCenter);

    const kit::Box top = card.Row();
    const kit::Box words = top.Column().Grow().Gap(0);
    map.mapNameText = words.Heading("").OneLine();
    map.mapAuthorText = words.Caption("").Accent().OneLine();
    AddRating(top, map);
    AddStar(top, map);
    map.mapDescriptionText = card.Caption("");
}

void AddSortHeaders(const kit::Box& row, CommunityMapsMenu& menu) {
    const auto header = [&](const char* label, MapColumn column) {
        const auto button = row.Button(label, [&menu, column] { menu.SortMaps(column); }).WithIcon("menu-down").Ghost();
        // The column's number is the index, so the headers may be added in any order. at() throws
        // for a column that has no slot.
        menu.headers.at(static_cast<size_t>(column)) = {button, button};
        return button;
    };
    row.Pad(kRowPadding, 0).Gap(kRowPadding);
    header("Name", MapColumn::Name);
    // Takes up the slack after "Name", which pushes the two fixed-width headers to the right,
    // above the columns they sort.
    row.Spacer();
    header("Rating", MapColumn::Rating).Width(kRatingWidth);
    header("Author", MapColumn::Author).Width(kAuthorWidth);
}

void AddRegularList(const kit::Box& page, CommunityMapsMenu& menu) {
    AddSortHeaders(page.Vertical().Gap(4).Row(), menu);
    const auto rows = page.List().Grow().Gap(4);
    menu.regular = {page, rows->element, MakeTemplate("Map row", BuildRow)};
    // These captions are children of the list, not of the page, so they share the list with the
    // rows. Both start hidden.
    const auto listEnd = [&](const char* words) { return rows.Caption(words).Centered().Height(40).Hidden(); };
    menu.loadingMoreMapsMessage = listEnd("Loading more maps...");
    menu.pullToLoadMessage = listEnd("Scroll for more")->element;
}

// The two lists, the spinner and the notices share one area and overlap. The notices start hidden;
// after that the menu has to decide which of them is seen.
void AddLists(const kit::Box& area, CommunityMapsMenu& menu) {
    AddRegularList(area.Layer("Regular maps"), menu);
    const auto cards = area.Gallery(kCardWidth).Named("Featured maps").Fill().Gap(12);
    menu.featured = {cards, cards->element, MakeTemplate("Map card", BuildCard)};

    menu.mapsLoadingObject = area.Spinner().At(kCenter);
    // Hands back the column so that a caller can put more under the words, as the failure notice
    // does with its button.
    const auto notice = [&](const char* icon, const char* words) {
        const kit::Box column = area.Panel().At(kCenter).Aligned(Align::Center).Pad(32, 24).Gap(12).Hidden();
        column.Icon(icon, 56).Muted();
        column.Heading(words).OneLine();
        return column;
    };
    menu.nothingFoundObject = notice("magnify", "No maps found");
    const kit::Box failure = notice("cloud-outline-off", "The maps could not be loaded");
    failure.Button("Try again", [&menu] { menu.TryAgain(); }).WithIcon("refresh");
    menu.failureMessage = failure;
}

CommunityMapsMenu& AddBrowser(Node& parent, const std::string& verb, const std::string& icon, MapChosen chosen) {
    const kit::Window window(parent, "Community maps", kWindowWidth);
    auto& menu = window.Hidden().node.Add<CommunityMapsMenu>();
    menu.searchField =
        window.Header().Field("Search by name or author", [&menu](const auto&) { menu.SearchMap(); }).Width(300);
    window.Closable();

    // The tab's index is cast straight to MapCategory, so the labels must stand in the order of
    // that enum. A click on "Favourites", for example, passes 2.
    const kit::Box tabs = window.Tabs({"All", "Newest", "Favourites", "My maps", "Featured"},
                                      [&menu](int tab) { menu.ShowMapCategory(static_cast<MapCategory>(tab)); });
    // The window is already hidden here, hence the request to include hidden buttons. The copy
    // does not check its target, so categoryButtons needs room for all five tabs.
    std::ranges::copy(tabs.node.GetAllInChildren<ui::Button>(Hidden::Include), menu.categoryButtons.begin());
    AddLists(window.Group("Lists").Height(kListHeight), menu);

    const kit::Box footer = window.Footer().Justified(Align::End).Height(kit::TheTheme().target);
    footer.Caption("Maps made by players in the level editor. Select one to drive it.").Grow();
    // The selection is read from the menu at the click, not now, when nothing has been selected
    // yet.
    const auto choose = [&menu, chosen] { chosen(menu.selectedMapID, menu.selectedMapName); };
    menu.playButton = footer.Button(verb, kit::kConfirmKeys, choose).WithIcon(icon).Primary().Width(200);
    return menu;
}

}  // namespace

Node& AddCommunityMapBrowser(Node& parent, MapChosen play, MapChosen edit) {
    CommunityMapsMenu& menu = AddBrowser(parent, "Play", "play", std::move(play));
    const auto choose = [&menu, edit] { edit(menu.selectedMapID, menu.selectedMapName); };
    menu.editMapButton = kit::Parent(*menu.playButton->Parent()).Button("Edit", choose).WithIcon("pencil").Width(160);
    // Takes over the index of the confirming button, which puts "Edit" directly before it and
    // leaves "Play" at the end of the footer.
    menu.editMapButton->SetSiblingIndex(menu.playButton->SiblingIndex());
    return menu.node;
}

Node& AddCommunityMapChooser(Node& parent, MapChosen chosen) {
    CommunityMapsMenu& menu = AddBrowser(parent, "Choose", "check", std::move(chosen));
    // A second handler beside the one from AddBrowser. It hides the window without destroying it,
    // so the same chooser can be opened again.
    menu.playButton->Require<ui::Button>().clicked.Add([&menu] { menu.node.SetActive(false); });
    return menu.node;
}
