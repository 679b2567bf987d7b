/*
 * Answers account requests, each a small JSON object sent by POST. Handle parses it and Perform
 * picks the operation from the path; login and switches need no session, while the others first
 * turn the session into a player. A ServiceRefusal thrown anywhere below Handle becomes a JSON
 * reply with a code and a message. Players, sessions, balances and scores live in the database,
 * where session secrets and installation identifiers are kept only as digests.
 */
#include "server/accounts/account_service.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

#include "protocol/fields.h"
#include "protocol/secrets.h"
#include "protocol/web.h"

namespace server {
namespace {

using Json = nlohmann::json;
using Code = protocol::ServiceCode;

constexpr size_t kMaxRequestBytes = 4096;
constexpr size_t kMaxNameBytes = 100;
constexpr size_t kPlayerIdLength = 16;
constexpr int kSessionsPerPlayer = 8;
constexpr int kStatisticsPerCreator = 1000;
constexpr int kMaxLeaderboardEntries = 100;

// `installation` and `secret` are digests. Of two equal scores the earlier has the lower serial, and ranks first.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players(
        id TEXT PRIMARY KEY, installation TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS sessions(
        serial INTEGER PRIMARY KEY, secret TEXT NOT NULL UNIQUE, player TEXT NOT NULL REFERENCES players);
    CREATE TABLE IF NOT EXISTS balances(
        player TEXT REFERENCES players, code TEXT, amount INTEGER NOT NULL, PRIMARY KEY(player, code));
    CREATE TABLE IF NOT EXISTS statistics(name TEXT PRIMARY KEY, creator TEXT NOT NULL REFERENCES players);
    CREATE TABLE IF NOT EXISTS scores(
        serial INTEGER PRIMARY KEY, statistic TEXT NOT NULL REFERENCES statistics,
        player TEXT NOT NULL REFERENCES players, value INTEGER NOT NULL, UNIQUE(statistic, player));

    CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player);
    CREATE INDEX IF NOT EXISTS statistics_by_creator ON statistics(creator);
    CREATE INDEX IF NOT EXISTS scores_ranked ON scores(statistic, value DESC);
)";

// Carries the service's own error code besides the HTTP status. Handle puts the code in the
// reply's body.
struct ServiceRefusal : Refusal {
    ServiceRefusal(const char* reason, int code = Code::kInvalidRequest, Status status = Status::BadRequest)
        : Refusal(status, reason), code(code) {}
    int code;
};

Reply JsonReply(const Json& body, Status status = Status::Ok) {
    // Text that is not valid UTF-8 gets replacement characters here; by default dump would throw.
    return {body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json", status};
}

std::string TextIn(const Json& arguments, const char* key) {
    const auto found = arguments.find(key);
    if (found == arguments.end() || !found->is_string()) throw ServiceRefusal("A text is missing");
    return *found;
}

// A number written as 5.0 is refused too, because the parser holds it as a float.
int NumberIn(const Json& arguments, const char* key, int least = INT_MIN) {
    const auto found = arguments.find(key);
    if (found == arguments.end() || !found->is_number_integer()) throw ServiceRefusal("A whole number is missing");
    // Compared as double, which holds every int exactly. Converted to int first, 4294967297 could
    // pass as 1.
    if (found->get<double>() < least || found->get<double>() > INT_MAX)
        throw ServiceRefusal("A number is out of range");
    return *found;
}

std::string StatisticName(const Json& arguments) {
    std::string name = TextIn(arguments, "name");
    if (name.size() > kMaxNameBytes || !protocol::IsWord(name, " _-'.&()")) {
        throw ServiceRefusal("A statistic cannot have that name");
    }
    return name;
}

}  // namespace

AccountService::AccountService(Database& database, std::filesystem::path switchesFile)
    : db_(database), switchesFile_(std::move(switchesFile)) {
    // Each statement has IF NOT EXISTS, so this also runs over a database that is already filled.
    db_.Script(kSchema);
}

Reply AccountService::Handle(const Request& request) {
    try {
        const bool readable = request.post && request.body.size() <= kMaxRequestBytes;
        // With exceptions off, malformed text parses to a discarded value. Like the null for an
        // unreadable request, it is no object, so the one check below refuses both.
        const Json arguments = readable ? Json::parse(request.body, nullptr, false) : Json();
        if (!arguments.is_object()) throw ServiceRefusal("Post a small JSON object");
        // Relies on the path beginning with kPrefix, as only its length is cut off.
        return JsonReply(Perform(request.path.substr(kPrefix.size()), arguments, request.session));
    } catch (const ServiceRefusal& refusal) {
        return JsonReply({{"code", refusal.code}, {"message", refusal.what()}}, refusal.status);
    }
}

Json AccountService::Perform(std::string_view operation, const Json& arguments, const std::string& session) {
    if (operation == "login") return Login(arguments);
    if (operation == "switches") return Switches();
    // Operations below this line require a login. An unknown one without a valid session is
    // therefore answered as not logged in, and not as missing.
    const std::string player = PlayerOf(session);
    if (operation == "set-display-name") return SetDisplayName(player, arguments);
    if (operation == "add-currency") return AddCurrency(player, arguments);
    if (operation == "create-statistic") return CreateStatistic(player, arguments);
    if (operation == "update-statistic") return UpdateStatistic(player, arguments);
    if (operation == "leaderboard") return Leaderboard(arguments);
    throw ServiceRefusal("There is no such operation", Code::kInvalidRequest, Status::NotFound);
}

Json AccountService::Login(const Json& arguments) {
    const std::string identifier = TextIn(arguments, "installation");
    if (!protocol::IsSecret(identifier)) throw ServiceRefusal("That is not an installation's identifier");
    const std::string installation = protocol::Digest(identifier);
    const std::string session = protocol::NewSecret();

    Database::Transaction transaction(db_);
    // For a known installation the insert does nothing and the fresh id is thrown away. The SELECT
    // that follows finds the player's id in either case.
    db_.Run("INSERT INTO players(id, installation) VALUES(?, ?) ON CONFLICT(installation) DO NOTHING",
            protocol::NewSecret().substr(0, kPlayerIdLength), installation);
    const std::string player = db_.Run("SELECT id FROM players WHERE installation = ?", installation).Text(0);
    db_.Run("INSERT INTO sessions(secret, player) VALUES(?, ?)", protocol::Digest(session), player);
    // LIMIT -1 means no limit, so everything after the newest eight sessions goes. A ninth login
    // ends the oldest session.
    db_.Run(R"(DELETE FROM sessions WHERE serial IN
               (SELECT serial FROM sessions WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?))",
            player, kSessionsPerPlayer);
    transaction.Commit();
    // The secret itself leaves only in this reply; the table has just its digest.
    return {{"session", session}, {"playerId", player}};
}

// The file is read again for each request, so an edit shows without a restart. One that cannot be
// opened means no switches. One with wrong content throws a runtime_error, which Handle does not
// catch.
Json AccountService::Switches() const {
    std::ifstream file(switchesFile_);
    const Json switches = file ? Json::parse(file, nullptr, false) : Json::object();
    if (!switches.is_object() || !std::all_of(switches.begin(), switches.end(), std::mem_fn(&Json::is_boolean))) {
        throw std::runtime_error(switchesFile_.string() + " must be a JSON object of true and false values");
    }
    return {{"switches", switches}};
}

Json AccountService::SetDisplayName(const std::string& player, const Json& arguments) {
    const std::string name = protocol::OneLine(TextIn(arguments, "name"), kMaxNameBytes);
    // Checked after OneLine, since a name of nothing but control characters is empty only then.
    if (name.empty()) throw ServiceRefusal("A display name cannot be empty");
    db_.Run("UPDATE players SET display_name = ? WHERE id = ?", name, player);
    return Json::object();
}

Json AccountService::AddCurrency(const std::string& player, const Json& arguments) {
    const std::string code = TextIn(arguments, "code");
    if (code.size() != 2 || !std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; })) {
        throw ServiceRefusal("A currency's code is two capital letters");
    }
    // The first amount creates the balance and later ones are added to it. Negative amounts are
    // allowed: 50 and then -20 leaves 30.
    db_.Run("INSERT INTO balances VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = amount + ?3", player, code,
            NumberIn(arguments, "amount"));
    return {{"balance", db_.Run("SELECT amount FROM balances WHERE player = ? AND code = ?", player, code).Int(0)}};
}

Json AccountService::CreateStatistic(const std::string& player, const Json& arguments) {
    const std::string name = StatisticName(arguments);
    // Counted before the name is looked at, so a player at the limit is refused even for a
    // statistic that exists.
    if (db_.Run("SELECT count(*) FROM statistics WHERE creator = ?", player).Int(0) >= kStatisticsPerCreator) {
        throw ServiceRefusal("This player has created too many statistics", Code::kLimitReached, Status::Forbidden);
    }
    // Names are shared by all players. Creating one that exists succeeds without a change, and its
    // first creator stays.
    db_.Run("INSERT OR IGNORE INTO statistics VALUES(?, ?)", name, player);
    return Json::object();
}

Json AccountService::UpdateStatistic(const std::string& player, const Json& arguments) {
    // Keeps a player's best score. With 70 stored, 60 or another 70 changes nothing, so an equal
    // score keeps its serial and its rank. A 90 replaces the row under a new serial, and so ranks
    // behind those who already had 90.
    db_.Run(R"(REPLACE INTO scores(statistic, player, value) SELECT ?1, ?2, ?3
               WHERE NOT EXISTS (SELECT 1 FROM scores WHERE statistic = ?1 AND player = ?2 AND value >= ?3))",
            DefinedStatistic(arguments), player, NumberIn(arguments, "value"));
    return Json::object();
}

Json AccountService::Leaderboard(const Json& arguments) {
    // A count above the maximum is cut, not refused. The lower bound of 0 matters, because SQLite
    // takes a negative LIMIT as no limit.
    const int count = std::min(NumberIn(arguments, "count", 0), kMaxLeaderboardEntries);
    auto row = db_.Run(R"(SELECT id, display_name, value FROM scores JOIN players ON id = player
                          WHERE statistic = ? ORDER BY value DESC, serial LIMIT ? OFFSET ?)",
                       DefinedStatistic(arguments), count, NumberIn(arguments, "start", 0));
    // Made an array at once, so that a page past the end gives an empty list and not null.
    Json entries = Json::array();
    for (; row; row.Next()) {
        entries.push_back({{"playerId", row.Text(0)}, {"displayName", row.Text(1)}, {"value", row.Int(2)}});
    }
    return {{"entries", entries}};
}

// Sessions are found by digest, the form in which Login stored them.
std::string AccountService::PlayerOf(const std::string& session) {
    const auto row = db_.Run("SELECT player FROM sessions WHERE secret = ?", protocol::Digest(session));
    if (!row) throw ServiceRefusal("Not logged in", Code::kNotLoggedIn, Status::Unauthorized);
    return row.Text(0);
}

// An unknown name gets a code of its own, which tells it apart from a malformed one.
std::string AccountService::DefinedStatistic(const Json& arguments) {
    std::string name = StatisticName(arguments);
    if (!db_.Run("SELECT 1 FROM statistics WHERE name = ?", name)) {
        throw ServiceRefusal("There is no such statistic", Code::kStatisticNotFound, Status::NotFound);
    }
    return name;
}

}  // namespace server
