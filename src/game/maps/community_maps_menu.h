#pragma once

#include <array>

#include "engine/scene/template.h"
#include "game/maps/level_web_handler.h"
#include "game/maps/map_listing.h"

class MapElement;
namespace ui {
class Button;
class Element;
class Icon;
class TextField;
}  // namespace ui

enum class MapCategory { All, Newest, Favourites, Mine, Featured };
enum class MapColumn { Name, Rating, Author };

/// The browser of community maps: categories, sorting, search, and a list that grows by a page whenever its end is
/// scrolled into view. It starts afresh, on the featured maps, each time it is shown.
class CommunityMapsMenu : public Component {
public:
    struct List {
        Ref<Node> page;         ///< With its headers.
        Ref<ui::Element> rows;  ///< Scrolls.
        TemplatePtr row;        ///< A `MapElement`.
    };
    struct Header {
        Ref<ui::Button> button;
        Ref<ui::Icon> arrow;
    };

    List regular, featured;
    std::array<Ref<ui::Button>, 5> categoryButtons;  ///< By category.
    std::array<Header, 3> headers;                   ///< By column.
    Ref<ui::TextField> searchField;
    // These two stay at the end of the regular list.
    Ref<ui::Element> pullToLoadMessage;
    Ref<Node> loadingMoreMapsMessage;
    Ref<Node> mapsLoadingObject, nothingFoundObject, failureMessage;
    Ref<Node> playButton;
    Ref<Node> editMapButton;  ///< Optional.
    int mapsPerPage = 20;

    MapCategory selectedMapCategory = MapCategory::Featured;
    SortType currentSortType = SortType::None;
    bool loadingMaps = false;
    std::vector<Ref<MapElement>> mapElements;
    std::string selectedMapID;
    std::string selectedMapName;

    // These two do nothing while a page is loading; a search waits for it.
    void ShowMapCategory(MapCategory category);
    void SortMaps(MapColumn column);
    void SearchMap();
    /// Asks again for the page that failed.
    void TryAgain() { LoadMapsPage(currentPage_); }
    void SelectMap(const std::string& mapID);

    void OnLevelsMetasDownloaded(const std::string& rawData);
    void OnLevelListLoadError(const std::string& error);
    void AssignMapImage(const TexturePtr& tex, const std::string& mapID);

    void OnEnable() override;
    void OnFrame() override;

private:
    void LoadMapsPage(int page);
    void ClearList();
    void AddRow(const MapListing::Entry& map);
    void EndLoad();
    void MarkChoices();
    bool ShowsFeatured() const { return selectedMapCategory == MapCategory::Featured; }
    LevelWebHandler& webHandler() { return node.GetOrAdd<LevelWebHandler>(); }

    std::optional<MapColumn> lastSortColumn_;
    bool raising_ = false;
    std::string currentFavsListString_;
    int currentPage_ = 0;
    int skippedMaps_ = 0;  ///< Listed by the server, on all pages so far, and not shown.
    bool searchWaiting_ = false;
};
