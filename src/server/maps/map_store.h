#pragma once

#include <optional>
#include <vector>

#include "server/database.h"

namespace server {

/// What the list shows of a map, as its author gave it.
struct MapHeader {
    std::string name;
    std::string description;
    bool visible = false;
    std::string author;

    /// From the first five lines of a level text.
    static std::optional<MapHeader> Read(std::string_view levelText);
};

struct MapQuery {
    int from = 0;
    int count = 0;
    std::string sort = "None";
    std::string search;
    std::optional<std::vector<std::string>> ids;  ///< Only these. Each must be a checked id.
    bool includeHidden = false;                   ///< Counts only together with `ids`.
};

struct MapPage {
    struct Entry {
        std::string id;
        MapHeader header;
        int64_t rating = 0;
    };
    std::vector<Entry> entries;
    int64_t total = 0;  ///< Over all pages.
};

/// The community's maps, their votes and the records of their routes. It checks no rights.
class MapStore {
public:
    explicit MapStore(Database& database);

    /// Nothing for an unknown sort.
    std::optional<MapPage> List(const MapQuery& query);
    std::optional<std::string> LevelText(const std::string& id);
    std::optional<std::string> Picture(const std::string& id);
    /// The digest of the token that first uploaded it; empty for a map that came with the server.
    std::optional<std::string> Owner(const std::string& id);

    /// Whether a map has this id, whatever the case of its letters.
    bool IdTakenInAnyCase(const std::string& id);
    /// A map that exists keeps its owner, rating and place in the upload order.
    void Save(const std::string& id, const MapHeader& header, std::string_view levelText, const std::string& owner);
    void Remove(const std::string& id);
    void SetFeatured(const std::string& id, bool featured);
    bool HasVoted(const std::string& id, const std::string& voter);
    /// Only a voter's first vote on a map counts.
    void Vote(const std::string& id, const std::string& voter, int amount);

    /// Adds each ID.txt of the folder as a featured map, with ID.jpg as its picture. An id is only ever added once, so
    /// a map that the operator has changed or removed stays that way.
    void AddFeaturedFrom(const std::filesystem::path& folder);

    struct Record {
        std::string holder;
        double seconds = 0;
    };
    Record RouteRecord(const std::string& route);
    void SubmitTime(const std::string& route, const Record& run);
    /// The least time in which a route of some map can be driven; nothing when no map has it.
    std::optional<double> FastestRun(const std::string& route);

private:
    void KeepRoutes(const std::string& id, std::string_view levelText);

    Database& db_;
};

}  // namespace server
