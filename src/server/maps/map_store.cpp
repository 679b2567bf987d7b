/*
 * Keeps maps, votes and route records in SQLite. A level text comes in through Save or
 * AddFeaturedFrom: its header lines become columns to search and sort, its whole text is stored,
 * and its route lines become rows with a least possible time. List builds its SQL from fixed
 * fragments and picks a page from the narrow maps table before it touches the long texts. Writes
 * that belong together share a transaction, and a deletion reaches the dependent tables through
 * the schema's cascades.
 */
#include "server/maps/map_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>

#include "protocol/fields.h"

namespace fs = std::filesystem;

namespace server {
namespace {

constexpr size_t kMaxNameBytes = 100;
constexpr size_t kMaxDescriptionBytes = 1000;

// The long texts have tables of their own, so that a search reads little. Each sort has an index.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS maps(
        serial INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, searched TEXT NOT NULL, visible INTEGER NOT NULL,
        featured INTEGER NOT NULL DEFAULT 0, rating INTEGER NOT NULL DEFAULT 0,
        name TEXT NOT NULL COLLATE NOCASE, author TEXT NOT NULL COLLATE NOCASE);
    CREATE TABLE IF NOT EXISTS map_contents(
        id TEXT PRIMARY KEY REFERENCES maps(id) ON DELETE CASCADE, owner TEXT NOT NULL, description TEXT NOT NULL,
        level TEXT NOT NULL, picture BLOB);
    CREATE TABLE IF NOT EXISTS votes(
        id TEXT REFERENCES maps(id) ON DELETE CASCADE, voter TEXT, PRIMARY KEY(id, voter)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS supplied_maps(id TEXT PRIMARY KEY) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS route_records(id TEXT PRIMARY KEY, holder TEXT NOT NULL, seconds REAL NOT NULL);
    CREATE TABLE IF NOT EXISTS map_routes(
        route TEXT NOT NULL, map TEXT NOT NULL REFERENCES maps(id) ON DELETE CASCADE, fastest REAL NOT NULL,
        PRIMARY KEY(route, map)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS map_routes_of_map ON map_routes(map);
    CREATE INDEX IF NOT EXISTS maps_id_any_case ON maps(id COLLATE NOCASE);

    CREATE INDEX IF NOT EXISTS maps_hidden ON maps(serial) WHERE NOT visible;
    CREATE INDEX IF NOT EXISTS maps_featured ON maps(serial) WHERE visible AND featured;
    CREATE INDEX IF NOT EXISTS maps_by_upload ON maps(serial, visible) WHERE visible;
    CREATE INDEX IF NOT EXISTS maps_name_up ON maps(name, id, visible) WHERE visible;
    CREATE INDEX IF NOT EXISTS maps_name_down ON maps(name DESC, id, visible) WHERE visible;
    CREATE INDEX IF NOT EXISTS maps_rating_up ON maps(rating, id, visible) WHERE visible;
    CREATE INDEX IF NOT EXISTS maps_rating_down ON maps(rating DESC, id, visible) WHERE visible;
    CREATE INDEX IF NOT EXISTS maps_author_up ON maps(author, id, visible) WHERE visible;
    CREATE INDEX IF NOT EXISTS maps_author_down ON maps(author DESC, id, visible) WHERE visible;
)";

// List pastes these into its SQL, so a sort name from outside is only ever looked up here. Equal
// names, authors or ratings fall back to the id; without that, maps could repeat or go missing
// between pages. Columns and directions match the indexes of the schema.
const std::map<std::string, std::string_view> kOrders{
    {"None", "serial"},          {"newest", "serial DESC"},         {"featured", "serial"},
    {"nameAsc", "name, id"},     {"nameDesc", "name DESC, id"},     {"ratingAsc", "rating, id"},
    {"authorAsc", "author, id"}, {"authorDesc", "author DESC, id"}, {"ratingDesc", "rating DESC, id"},
};

/// Left to itself, the planner walks the index of the sort however few maps pass the filter.
const char* Source(const MapQuery& query) {
    // SQLite fails a statement whose INDEXED BY index cannot serve it. Selection makes this one
    // usable with its condition on id, and the partial index below by stating both visible and
    // featured.
    if (query.ids) return "maps INDEXED BY sqlite_autoindex_maps_1";  // That of the unique id.
    if (query.sort == "featured") return "maps INDEXED BY maps_featured";
    return query.search.empty() ? "maps" : "maps NOT INDEXED";
}

/// The FROM and WHERE of a query, in which ?1 is the search text and ?2 the ids as a JSON array.
std::string Selection(const MapQuery& query) {
    std::string sql = fmt::format("FROM {} WHERE ", Source(query));
    sql += query.ids && query.includeHidden ? "1" : "visible";
    if (query.sort == "featured") sql += " AND featured";
    if (!query.search.empty()) sql += " AND instr(searched, lower(?1))";
    if (query.ids) sql += " AND id IN (SELECT value FROM json_each(?2))";
    return sql;
}

/// Safe between the bars of a list line.
std::string ListField(std::string_view line, size_t maxBytes) {
    std::string field = protocol::OneLine(line, maxBytes);
    std::ranges::replace(field, '|', '/');
    return field;
}

// A file that cannot be opened reads as empty, which lets AddFeaturedFrom add a map that has no
// picture.
std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

/// No vehicle covers ground faster than this, even falling; a route takes it at least along the straight lines between
/// its checkpoints.
constexpr double kFastestMetresPerSecond = 150;
constexpr double kFastestRoute = 1;  // Seconds, however short.

struct RouteInMap {
    std::string id;
    double fastest = kFastestRoute;
};

/// The routes of a level text: lines of a name, the id, and then the checkpoints as x;y;z.
std::vector<RouteInMap> RoutesOf(std::string_view levelText) {
    std::vector<RouteInMap> routes;
    for (size_t start = 0; start < levelText.size();) {
        const size_t end = std::min(levelText.find('\n', start), levelText.size());
        const std::string_view line = levelText.substr(start, end - start);
        start = end + 1;
        const size_t first = line.find('|');
        const size_t second = line.find('|', first + 1);
        if (first == line.npos || second == line.npos || !protocol::IsId(line.substr(first + 1, second - first - 1)))
            continue;
        RouteInMap route{std::string(line.substr(first + 1, second - first - 1))};
        std::optional<std::array<double, 3>> last;
        double metres = 0;
        for (size_t at = second + 1; at < line.size();) {
            const size_t next = std::min(line.find('|', at), line.size());
            std::array<double, 3> point{};
            std::string_view field = line.substr(at, next - at);
            at = next + 1;
            for (double& coordinate : point) {
                // Coordinates that are missing or unreadable count as 0, and a fourth is ignored:
                // 3;4 is the point 3, 4, 0.
                const size_t cut = std::min(field.find(';'), field.size());
                coordinate = protocol::ParseNumber<double>(field.substr(0, cut)).value_or(0);
                field.remove_prefix(std::min(cut + 1, field.size()));
            }
            if (last) metres += std::hypot((*last)[0] - point[0], (*last)[1] - point[1], (*last)[2] - point[2]);
            last = point;
        }
        if (!last) continue;
        // From 0;0;0 to 900;1200;0 is 1500 metres, so 10 seconds; 30 metres would give 0.2, which
        // is raised to 1. A length that is infinite or not a number leaves the default of 1
        // second.
        if (std::isfinite(metres)) route.fastest = std::max(kFastestRoute, metres / kFastestMetresPerSecond);
        routes.push_back(std::move(route));
    }
    return routes;
}

std::optional<std::string> FirstText(const Database::Rows& rows) {
    return rows ? std::optional(rows.Text(0)) : std::nullopt;
}

}  // namespace

// Each of the five lines must end in a newline, so a text that stops right after the author gives
// nothing. The third line is skipped, as ratings come from votes. A carriage return after True or
// False is enough to fail the match.
std::optional<MapHeader> MapHeader::Read(std::string_view levelText) {
    std::array<std::string_view, 5> lines;
    for (std::string_view& line : lines) {
        const size_t end = levelText.find('\n');
        if (end == levelText.npos) return std::nullopt;
        line = levelText.substr(0, end);
        levelText.remove_prefix(end + 1);
    }
    const auto& [name, description, rating, visible, author] = lines;
    if (visible != "True" && visible != "False") return std::nullopt;
    return MapHeader{ListField(name, kMaxNameBytes), ListField(description, kMaxDescriptionBytes), visible == "True",
                     ListField(author, kMaxNameBytes)};
}

MapStore::MapStore(Database& database) : db_(database) {
    // Asked before the schema runs, since that creates the table. A database with maps but no
    // map_routes yet has its routes worked out here from the stored level texts.
    const bool routesKnown = !!db_.Run("SELECT 1 FROM sqlite_master WHERE name = 'map_routes'");
    db_.Script(kSchema);
    if (routesKnown) return;
    Database::Transaction transaction(db_);
    for (auto row = db_.Run("SELECT id, level FROM map_contents"); row; row.Next())
        KeepRoutes(row.Text(0), row.Text(1));
    transaction.Commit();
}

std::optional<MapPage> MapStore::List(const MapQuery& query) {
    const auto order = kOrders.find(query.sort);
    if (order == kOrders.end()) return std::nullopt;
    const std::string selection = Selection(query);
    const std::string ids = query.ids ? fmt::format(R"(["{}"])", fmt::join(*query.ids, R"(",")")) : "";

    MapPage page;
    // With a filter, the matching rows must be counted. Otherwise the total is all maps less the
    // hidden ones: 1000 with 3 hidden give 997.
    if (query.ids || !query.search.empty() || query.sort == "featured") {
        // Naming ?2 gives the statement two parameters even when no filter mentions one, to match
        // the two values passed.
        page.total = db_.Run("SELECT count(*), ?2 " + selection, query.search, ids).Int(0);
    } else {
        // Counting a whole table does not visit its rows.
        page.total = db_.Run("SELECT (SELECT count(*) FROM maps) - count(*) FROM maps WHERE NOT visible").Int(0);
    }
    if (query.from >= page.total) return page;

    // The inner query finds the serials of one page, and only those rows are joined to the long
    // texts. IN keeps no order, so the outer query sorts again. From 20 with a count of 10 gives
    // the 21st to 30th map.
    const std::string sql = fmt::format(
        "SELECT id, name, description, visible, author, rating FROM maps JOIN map_contents USING(id) "
        "WHERE serial IN (SELECT serial {0} ORDER BY {1} LIMIT ?3 OFFSET ?4) ORDER BY {1}",
        selection, order->second);
    for (auto row = db_.Run(sql, query.search, ids, query.count, query.from); row; row.Next()) {
        page.entries.push_back({row.Text(0), {row.Text(1), row.Text(2), row.Int(3) != 0, row.Text(4)}, row.Int(5)});
    }
    return page;
}

std::optional<std::string> MapStore::LevelText(const std::string& id) {
    return FirstText(db_.Run("SELECT level FROM map_contents WHERE id = ?", id));
}

// Save leaves the picture of a new map NULL, and the length of NULL passes no comparison, so
// missing and empty pictures both give nothing.
std::optional<std::string> MapStore::Picture(const std::string& id) {
    return FirstText(db_.Run("SELECT picture FROM map_contents WHERE id = ? AND length(picture) > 0", id));
}

std::optional<std::string> MapStore::Owner(const std::string& id) {
    return FirstText(db_.Run("SELECT owner FROM map_contents WHERE id = ?", id));
}

void MapStore::Save(const std::string& id, const MapHeader& header, std::string_view levelText,
                    const std::string& owner) {
    // AddFeaturedFrom calls this inside a transaction of its own, so Database::Transaction has to
    // nest. The row in maps goes first because the other tables refer to it.
    Database::Transaction transaction(db_);
    // The newline keeps a search from matching across name and author: Ab by Cd is not found by
    // bc.
    db_.Run(R"(INSERT INTO maps(id, name, author, visible, searched) VALUES(?1, ?2, ?3, ?4, lower(?2 || char(10) || ?3))
               ON CONFLICT(id) DO UPDATE SET name = ?2, author = ?3, visible = ?4, searched = excluded.searched)",
            id, header.name, header.author, header.visible);
    // The update leaves out the owner, so that argument counts only for a new map.
    db_.Run(R"(INSERT INTO map_contents(id, owner, description, level) VALUES(?1, ?2, ?3, ?4)
               ON CONFLICT(id) DO UPDATE SET description = ?3, level = ?4)",
            id, owner, header.description, levelText);
    KeepRoutes(id, levelText);
    transaction.Commit();
}

bool MapStore::IdTakenInAnyCase(const std::string& id) {
    return !!db_.Run("SELECT 1 FROM maps WHERE id = ? COLLATE NOCASE", id);
}

void MapStore::KeepRoutes(const std::string& id, std::string_view levelText) {
    // Without this, a route cut from a changed level would live on.
    db_.Run("DELETE FROM map_routes WHERE map = ?", id);
    for (const RouteInMap& route : RoutesOf(levelText)) {
        db_.Run("INSERT OR IGNORE INTO map_routes VALUES(?, ?, ?)", route.id, id, route.fastest);
    }
}

std::optional<double> MapStore::FastestRun(const std::string& route) {
    // min over no rows would still return a row, holding NULL; HAVING drops it. A route in two
    // maps, at 12 and 9 seconds, gives 9.
    const auto row = db_.Run("SELECT min(fastest) FROM map_routes WHERE route = ? HAVING count(*) > 0", route);
    return row ? std::optional(row.Real(0)) : std::nullopt;
}

void MapStore::Remove(const std::string& id) {
    // Contents, votes and routes go by cascade, which needs foreign keys switched on for the
    // connection. Route records and the supplied_maps entry refer to no map and stay.
    db_.Run("DELETE FROM maps WHERE id = ?", id);
}

void MapStore::SetFeatured(const std::string& id, bool featured) {
    db_.Run("UPDATE maps SET featured = ? WHERE id = ?", featured, id);
}

bool MapStore::HasVoted(const std::string& id, const std::string& voter) {
    return !!db_.Run("SELECT 1 FROM votes WHERE id = ? AND voter = ?", id, voter);
}

void MapStore::Vote(const std::string& id, const std::string& voter, int amount) {
    Database::Transaction transaction(db_);
    db_.Run("INSERT OR IGNORE INTO votes VALUES(?, ?)", id, voter);
    // changes() is 0 when the insert was ignored, so a first +1 takes a rating from 5 to 6 and a
    // second leaves it at 6. No other write may come between the two statements.
    db_.Run("UPDATE maps SET rating = rating + ? WHERE id = ? AND changes() > 0", amount, id);
    transaction.Commit();
}

void MapStore::AddFeaturedFrom(const fs::path& folder) {
    if (!fs::is_directory(folder)) return;
    // A directory is listed in no fixed order; the set sorts the files, so the upload order
    // follows their names.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        const std::string id = file.stem();
        if (file.extension() != ".txt" || db_.Run("SELECT 1 FROM supplied_maps WHERE id = ?", id) || Owner(id))
            continue;
        const std::string levelText = ReadWhole(file);
        const auto header = MapHeader::Read(levelText);
        if (!header || !protocol::IsId(id)) {
            throw std::runtime_error(file.string() + " is not a level text with a name of ten letters");
        }

        // The map and its supplied_maps entry are committed together; without that entry, a
        // removed map would come back at the next call.
        Database::Transaction transaction(db_);
        Save(id, *header, levelText, "");
        SetFeatured(id, true);
        // Picture tests the length, which counts bytes for a blob but stops at the first zero byte
        // for a text.
        db_.Run("UPDATE map_contents SET picture = CAST(? AS BLOB) WHERE id = ?", ReadWhole(folder / (id + ".jpg")),
                id);
        db_.Run("INSERT INTO supplied_maps VALUES(?)", id);
        transaction.Commit();
    }
}

MapStore::Record MapStore::RouteRecord(const std::string& route) {
    const auto row = db_.Run("SELECT holder, seconds FROM route_records WHERE id = ?", route);
    return row ? Record{row.Text(0), row.Real(1)} : Record{};
}

void MapStore::SubmitTime(const std::string& route, const Record& run) {
    // Only a strictly lower time replaces the record: against 62.5, another 62.5 changes nothing
    // and 62.4 takes it.
    db_.Run(R"(INSERT INTO route_records VALUES(?1, ?2, ?3)
               ON CONFLICT(id) DO UPDATE SET holder = ?2, seconds = ?3 WHERE ?3 < seconds)",
            route, protocol::OneLine(run.holder, kMaxNameBytes), run.seconds);
}

}  // namespace server
