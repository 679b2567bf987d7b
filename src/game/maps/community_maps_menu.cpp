/*
 * Fills a list of maps from the server by category, sort order and search text. Choosing a
 * category, sorting, searching and pulling at the end of the list all lead to LoadMapsPage, which
 * lets only one request run at a time by means of loadingMaps. Page 0 replaces the rows and later
 * pages add to them. A reply or an error comes back through a callback, and both finish in
 * EndLoad, which lifts the lock and starts a search that had to wait.
 */
#include "game/maps/community_maps_menu.h"

#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "game/foundation/game_state.h"
#include "game/maps/map_element.h"
#include "game/maps/map_lists.h"
#include "protocol/fields.h"

using namespace LevelEditorTools;

namespace {

constexpr int kWholeList = 1000;  // Maps, of a category that comes as one page.

/// The first entry keeps a list without maps from meaning all of them.
std::string FilterText(const MapIDs& maps) {
    // Each id is followed by 999, so the ids a and b give blank999a999b999.
    std::string filter = "blank999";
    for (const std::string& id : maps) filter += id + "999";
    return filter;
}

SortType SortFor(MapColumn column, bool ascending) {
    switch (column) {
        case MapColumn::Name: return ascending ? SortType::nameAsc : SortType::nameDesc;
        case MapColumn::Rating: return ascending ? SortType::ratingAsc : SortType::ratingDesc;
        case MapColumn::Author: return ascending ? SortType::authorAsc : SortType::authorDesc;
    }
    return SortType::None;
}

// Newest and Featured bring their own order. After them, featured is dropped for any other
// category but newest only for All, so going from Newest to Mine keeps the newest order.
SortType SortOnEntering(MapCategory category, SortType before) {
    if (category == MapCategory::Newest) return SortType::newest;
    if (category == MapCategory::Featured) return SortType::featured;
    const bool dropped = before == SortType::featured || (before == SortType::newest && category == MapCategory::All);
    return dropped ? SortType::None : before;
}

}  // namespace

void CommunityMapsMenu::OnEnable() {
    lastSortColumn_.reset();
    loadingMaps = searchWaiting_ = false;
    // Set without a notice, so that emptying the field does not set off a load ahead of the one
    // below.
    searchField->Set("", ui::Notify::No);
    ShowMapCategory(MapCategory::Featured);
}

void CommunityMapsMenu::OnFrame() {
    if (loadingMaps || !pullToLoadMessage->Live()) return;
    // The next page is due once the top of the message rises past the bottom edge of the list.
    // LoadMapsPage hides the message, and only a reply can bring it back.
    if (pullToLoadMessage->ScreenRect().max.y > regular.rows->ScreenRect().min.y) LoadMapsPage(currentPage_ + 1);
}

void CommunityMapsMenu::ShowMapCategory(MapCategory category) {
    if (!loadingMaps) {
        selectedMapCategory = category;
        currentSortType = SortOnEntering(category, currentSortType);
        if (category == MapCategory::Newest || category == MapCategory::Featured) lastSortColumn_.reset();
        // Emptied first, or the ids of Favourites or Mine would go on filtering a category that
        // has no such list.
        currentFavsListString_.clear();
        if (category == MapCategory::Favourites) currentFavsListString_ = FilterText(FavMapsList());
        if (category == MapCategory::Mine) currentFavsListString_ = FilterText(MyMapsList());
        LoadMapsPage(0);
    }
    // Runs even when a load has blocked the change, so that the buttons show the category that is
    // still in force.
    MarkChoices();
}

void CommunityMapsMenu::SortMaps(MapColumn column) {
    if (loadingMaps) return;
    // Has to come before lastSortColumn_ changes. A new column starts ascending and the same one
    // again turns round: Name, Name, Rating gives ascending, descending, ascending.
    raising_ = lastSortColumn_ != column || !raising_;
    lastSortColumn_ = column;
    currentSortType = SortFor(column, raising_);
    LoadMapsPage(0);
    MarkChoices();
}

void CommunityMapsMenu::SearchMap() {
    // During a load the call below returns at once, so the wish is kept for EndLoad. The field is
    // read only when the query is built, so several changes in the meantime make one search.
    searchWaiting_ = loadingMaps;
    LoadMapsPage(0);
}

void CommunityMapsMenu::MarkChoices() {
    for (size_t i = 0; i < categoryButtons.size(); ++i)
        categoryButtons[i]->selected = static_cast<MapCategory>(i) == selectedMapCategory;
    for (size_t i = 0; i < headers.size(); ++i) {
        const bool sorting = static_cast<MapColumn>(i) == lastSortColumn_;
        headers[i].button->selected = sorting;
        headers[i].arrow->name = sorting && !raising_ ? "menu-up" : "menu-down";
    }
}

void CommunityMapsMenu::LoadMapsPage(int page) {
    if (loadingMaps) return;
    loadingMaps = true;
    currentPage_ = page;
    if (page == 0) ClearList();
    regular.page->SetActive(!ShowsFeatured());
    featured.page->SetActive(ShowsFeatured());
    mapsLoadingObject->SetActive(page == 0);
    loadingMoreMapsMessage->SetActive(page > 0);
    pullToLoadMessage->node.SetActive(false);
    nothingFoundObject->SetActive(false);
    failureMessage->SetActive(false);

    const bool ownMaps = selectedMapCategory == MapCategory::Mine;
    // The start is counted in maps, not pages: with 20 to a page, page 2 starts at 40. Mine and
    // Featured ask for everything at once and must agree with onePage in OnLevelsMetasDownloaded.
    const MapQuery query{.from = page * mapsPerPage,
                         .count = ownMaps || ShowsFeatured() ? kWholeList : mapsPerPage,
                         .sortType = currentSortType,
                         .search = searchField->Value(),
                         .favsList = currentFavsListString_,
                         .includeHidden = ownMaps};
    webHandler().DownloadLevelsMetadatasPage(
        query, [this](const std::string& reply) { OnLevelsMetasDownloaded(reply); },
        [this](const std::string& error) { OnLevelListLoadError(error); });
}

void CommunityMapsMenu::ClearList() {
    // The nodes have to go while mapElements still points to them.
    for (MapElement* row : mapElements) row->node.DestroyNow();
    mapElements.clear();
    skippedMaps_ = 0;
    regular.rows->scroll = featured.rows->scroll = 0;
    playButton->SetActive(false);
    if (editMapButton) editMapButton->SetActive(false);
}

void CommunityMapsMenu::OnLevelsMetasDownloaded(const std::string& rawData) {
    Log::Info("{}", rawData);
    const std::optional<MapListing> listing = MapListing::Read(rawData);
    // Takes the same way out as a failed request, so that the message appears and the load is
    // ended.
    if (!listing) return OnLevelListLoadError("its answer cannot be read");
    for (const MapListing::Entry& map : listing->maps) {
        // A map that is not visible gets a row only if it counts as the player's own.
        if (protocol::IsWord(map.mapID) && (map.visible || IsMapMadeMyMe(map.mapID))) {
            AddRow(map);
        } else {
            // Skipped maps still count towards the total: 18 rows and 2 skipped ones complete a
            // total of 20. Without them the list would go on asking for more.
            ++skippedMaps_;
        }
    }

    const bool onePage = selectedMapCategory == MapCategory::Mine || ShowsFeatured();
    // An empty page also ends the list, or a total that is never reached would keep it loading.
    const bool more = !onePage && !listing->maps.empty() && std::ssize(mapElements) + skippedMaps_ < listing->total;
    // Moves both messages behind the rows that have just been added.
    for (Node* last : {loadingMoreMapsMessage.Get(), &pullToLoadMessage->node})
        last->SetSiblingIndex(regular.rows->node.ChildCount());
    pullToLoadMessage->node.SetActive(more);
    // No rows is not yet the end while more pages remain, since every map of this page may have
    // been skipped.
    nothingFoundObject->SetActive(mapElements.empty() && !more);
    EndLoad();
}

void CommunityMapsMenu::OnLevelListLoadError(const std::string& error) {
    Log::Info("No map list came from the server: {}", error);
    failureMessage->SetActive(true);
    EndLoad();
}

void CommunityMapsMenu::EndLoad() {
    mapsLoadingObject->SetActive(false);
    loadingMoreMapsMessage->SetActive(false);
    loadingMaps = false;
    // Has to follow the release of loadingMaps, or SearchMap would only put itself off again.
    if (searchWaiting_) SearchMap();
}

void CommunityMapsMenu::AddRow(const MapListing::Entry& map) {
    const List& list = ShowsFeatured() ? featured : regular;
    mapElements.emplace_back(Instantiate(list.row, &list.rows->node).Require<MapElement>())->Show(map);
    if (!ShowsFeatured()) return;
    webHandler().DownloadMapImage(map.mapID,
                                  [this](const TexturePtr& tex, const std::string& id) { AssignMapImage(tex, id); });
}

void CommunityMapsMenu::AssignMapImage(const TexturePtr& tex, const std::string& mapID) {
    // Goes by id instead of holding on to the row that asked, which may have been destroyed before
    // its picture arrives.
    for (MapElement* row : mapElements) {
        // A picture may come after the player has gone on to a list without pictures.
        if (row->mapFileName == mapID && row->mapPicImage) row->SetMapPic(tex);
    }
}

void CommunityMapsMenu::SelectMap(const std::string& mapID) {
    selectedMapID = mapID;
    // Goes through all rows, so that the earlier choice is unmarked in the same pass.
    for (MapElement* row : mapElements) {
        row->ToggleSelection(row->mapFileName == mapID);
        if (row->mapFileName == mapID) selectedMapName = row->mapNameText->text;
    }
    // Both buttons need a chosen map, so ClearList switches them off again along with the rows.
    playButton->SetActive(true);
    if (editMapButton) editMapButton->SetActive(IsMapMadeMyMe(mapID) || GameState::devRights());
}
