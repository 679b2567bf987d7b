#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/net/http.h"

/// The order of the map list. It is sent by name.
enum class SortType { None, nameAsc, nameDesc, ratingAsc, ratingDesc, authorAsc, authorDesc, newest, featured };

/// Which page of which list of maps.
struct MapQuery {
    int from = 0;
    int count = 0;
    SortType sortType = SortType::None;
    std::string search;
    std::string favsList;  ///< Empty for all maps.
    bool includeHidden = false;

    std::string Path() const;
};

/// The client of the map server. Each request is tried up to ten times in a row, and then exactly one of its callbacks
/// is called, unless that one is empty or this component is gone. A map id that is not made of letters and digits
/// fails at once.
class LevelWebHandler : public Component {
public:
    using Done = std::function<void()>;
    using Received = std::function<void(const std::string&)>;

    /// `failure` gets the reason.
    void DownloadLevelsMetadatasPage(const MapQuery& query, Received success, Received failure);
    void DownloadLevel(const std::string& mapID, Received success, Done failure = {});
    void UploadLevel(const std::string& levelData, const std::string& mapID, Done success, Done error);
    void RemoveLevel(const std::string& mapID, Done success, Done error);
    void DownloadMapImage(const std::string& mapID, std::function<void(TexturePtr, const std::string& mapID)> success);
    /// Sent once and not awaited.
    static void ChangeMapRating(const std::string& mapID, bool up);

    /// The reply is the holder's name and, on a second line, the seconds.
    Task DownloadRouteRecord(const std::string& routeID, Received success);
    void SubmitRouteTime(const std::string& routeID, const std::string& playerName, float seconds);

private:
    void AskAboutMap(const std::string& mapID, Http::Request request, std::string proof, Received success,
                     Done failure);
    /// A reply counts only if it contains `proof`. `failure` gets the last error's text.
    Routine Insist(Http::Request request, std::string proof, Received success, Received failure);
};
