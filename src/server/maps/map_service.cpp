/*
 * Answers the game's map requests: Handle picks an operation by path, and each one checks its
 * input, then the caller's rights, then the allowances of the address, before it changes the
 * store. Whatever fails on the way is thrown as a Refusal, which Handle passes on to its own
 * caller. Players are known only by the digest of their token, which marks both the owner of a map
 * and a voter. The allowances live in memory and are changed without a lock, so calls to Handle
 * must come one at a time.
 */
#include "server/maps/map_service.h"

#include <fmt/format.h>

#include <cmath>

#include "protocol/fields.h"
#include "protocol/secrets.h"
#include "protocol/web.h"

namespace server {
namespace {

constexpr int kMaxPageSize = 1000;

// What one address may do, far beyond one player's use: a map is some 100 KB, and takes an evening or more to make.
constexpr double kNewMapsAtOnce = 60;
constexpr double kNewMapsPerHour = 30;
// In bytes: 32 MiB, or some 300 maps of the usual size.
constexpr double kUploadBytesAtOnce = 32 << 20;
constexpr double kUploadBytesPerHour = 32 << 20;
constexpr double kVotesAtOnce = 120;
constexpr double kVotesPerHour = 120;
/// Those who share an address, a household say, each have their vote.
constexpr double kVotesOnAMap = 5;
// An empty store is full again after a day; a single vote comes back after 24 / 5 = 4.8 hours.
constexpr double kVotesOnAMapPerHour = kVotesOnAMap / 24;
constexpr double kTimesAtOnce = 60;
constexpr double kTimesPerHour = 240;

/// Takes one of the allowance, or turns the request down.
void Take(Allowance& allowance, const std::string& key, double amount, const char* refusal) {
    const auto now = Allowance::Clock::now();
    // Spend does not check, and would take the store below zero. Testing first also means that a
    // refused request costs nothing.
    if (!allowance.Has(key, amount, now)) throw Refusal(Status::TooMany, refusal);
    allowance.Spend(key, amount, now);
}
constexpr std::string_view kPictures = "/LevelPics/";
const Reply kSuccess{"success"};

std::string CheckedId(std::string_view id) {
    if (!protocol::IsId(id)) throw Refusal(Status::BadRequest, "An id is ten letters");
    return std::string(id);
}

int CheckedCount(std::string_view text) {
    // Text that is no number becomes -1, and so is refused together with the negative numbers.
    const int number = protocol::ParseNumber<int>(text).value_or(-1);
    if (number < 0) throw Refusal(Status::BadRequest, "from and count are whole numbers, 0 or more");
    return number;
}

/// Who is asking, in the form that is stored.
std::string Caller(const Request& request) {
    if (!protocol::IsSecret(request.token)) throw Refusal(Status::Unauthorized, "The request carries no token");
    return protocol::Digest(request.token);
}

// Also called on an owner with the result dropped, just to refuse an unknown map.
std::string Found(std::optional<std::string> content) {
    if (!content) throw Refusal(Status::NotFound, "There is no such map");
    return std::move(*content);
}

/// Reads "blank999" followed by each id and "999". An empty text is no filter at all.
std::optional<std::vector<std::string>> ReadIdList(std::string_view list) {
    constexpr std::string_view kSeparator = "999";
    // No filter differs from an empty one: "blank999" alone gives a list without ids, not a
    // missing list.
    if (list.empty()) return std::nullopt;
    std::vector<std::string> ids;
    // In "blank999ABCDEFGHIJ999" the pieces are 0 to 5 and 8 to 18; the next start is 21, the
    // size, which ends the loop. The leading "blank" is dropped because it is no id.
    for (size_t start = 0, end = 0; start < list.size(); start = end + kSeparator.size()) {
        // A last piece without its separator runs to the end of the text.
        end = std::min(list.find(kSeparator, start), list.size());
        if (const auto id = list.substr(start, end - start); protocol::IsId(id)) ids.emplace_back(id);
    }
    return ids;
}

}  // namespace

MapService::MapService(MapStore& store, const std::string& operatorToken)
    : store_(store),
      operatorDigest_(operatorToken.empty() ? "" : protocol::Digest(operatorToken)),
      newMaps_(kNewMapsAtOnce, kNewMapsPerHour),
      uploadBytes_(kUploadBytesAtOnce, kUploadBytesPerHour),
      votes_(kVotesAtOnce, kVotesPerHour),
      votesOnAMap_(kVotesOnAMap, kVotesOnAMapPerHour),
      times_(kTimesAtOnce, kTimesPerHour) {}

Reply MapService::Handle(const Request& request) {
    const std::string_view path = request.path;
    // Must stand before the next line, which takes the same path without "meta" and returns the
    // text of a single map.
    if (path == "/GetMaps.php" && request.Has("meta")) return List(request);
    if (path == "/GetMaps.php") return {Found(store_.LevelText(request.Value("ID")))};
    if (path == "/UploadFile.php" && request.post) return Upload(request);
    if (path == "/MapRemover.php") return Remove(request);
    if (path == "/ChangeMapRating.php") return Vote(request);
    if (path == "/FeatureMap.php") return Feature(request);
    if (path == "/RoutesHandlerNew.php") return Route(request);
    if (path.starts_with(kPictures)) return Picture(path.substr(kPictures.size()));
    throw Refusal(Status::NotFound, "There is no such page");
}

Reply MapService::List(const Request& request) {
    // A count above the page size is cut down, not refused: 5000 gives at most 1000 entries. A
    // negative or unreadable one is refused.
    const auto page = store_.List({.from = CheckedCount(request.Value("from")),
                                   .count = std::min(CheckedCount(request.Value("count")), kMaxPageSize),
                                   .sort = request.Value("sortType"),
                                   .search = request.Value("search"),
                                   .ids = ReadIdList(request.Value("favsList")),
                                   .includeHidden = request.Value("includeHidden") == "1"});
    if (!page) throw Refusal(Status::BadRequest, "There is no such sort");
    std::string lines;
    for (const auto& [id, header, rating] : page->entries) {
        lines += fmt::format("{}|{}|{}|{}|{}|{}\n", id, header.name, header.description, rating,
                             header.visible ? "True" : "False", header.author);
    }
    // The total stands alone on the last line, without a line break, so even a page with no
    // entries has a body.
    return {lines + std::to_string(page->total)};
}

Reply MapService::Upload(const Request& request) {
    const std::string id = CheckedId(request.fileName);
    // The listener's own limit leaves 4 KiB for the form around the map, so the file itself is
    // measured here.
    if (request.body.size() > protocol::kMaxMapBytes) throw Refusal(Status::TooLarge, "The map is too large");
    const auto header = MapHeader::Read(request.body);
    if (!header) throw Refusal(Status::BadRequest, "That is not a map");
    RequireRightToChange(request, id);
    // A new id passes the check above without a token, so this call is what demands one. The
    // operator needs one here as well.
    const std::string owner = Caller(request);
    const bool isNew = !store_.Owner(id);
    // So that no map can pass for another in the list. Those from before keep their ids.
    if (isNew && store_.IdTakenInAnyCase(id)) throw Refusal(Status::Conflict, "Another map has that id");
    // Only tested here, and spent once the bytes are granted too; otherwise an upload refused for
    // its size would still use up one of the new maps. Replacing a map costs bytes alone.
    if (isNew && !newMaps_.Has(request.address, 1, Allowance::Clock::now())) {
        throw Refusal(Status::TooMany, "Too many new maps from your address: try again later");
    }
    Take(uploadBytes_, request.address, static_cast<double>(request.body.size()),
         "Too many uploads from your address: try again later");
    if (isNew) newMaps_.Spend(request.address, 1, Allowance::Clock::now());
    store_.Save(id, *header, request.body, owner);
    return kSuccess;
}

Reply MapService::Remove(const Request& request) {
    const std::string id = CheckedId(request.Value("ID"));
    RequireRightToChange(request, id);
    store_.Remove(id);
    return kSuccess;
}

Reply MapService::Vote(const Request& request) {
    const std::string id = request.Value("ID");
    const std::string amount = request.Value("amount");
    if (amount != "1" && amount != "-1") throw Refusal(Status::BadRequest, "A vote is 1 or -1");
    // Comes before the allowances, so that votes on unknown maps use up nothing and add no keys.
    Found(store_.Owner(id));
    const std::string voter = Caller(request);
    // Answered as a success before any allowance is touched, so repeating a vote is free, and a
    // different amount changes nothing.
    if (store_.HasVoted(id, voter)) return kSuccess;  // Only the first counts.
    // The key joins address and map, so each map has its own five votes per address. It is spent
    // only after the address's general allowance has also agreed.
    if (!votesOnAMap_.Has(request.address + " " + id, 1, Allowance::Clock::now())) {
        throw Refusal(Status::TooMany, "Enough votes on this map have come from your address");
    }
    Take(votes_, request.address, 1, "Too many votes from your address: try again later");
    votesOnAMap_.Spend(request.address + " " + id, 1, Allowance::Clock::now());
    store_.Vote(id, voter, amount == "1" ? 1 : -1);
    return kSuccess;
}

Reply MapService::Feature(const Request& request) {
    if (!FromOperator(request)) throw Refusal(Status::Forbidden, "Only the operator may feature a map");
    const std::string id = request.Value("ID");
    Found(store_.Owner(id));
    // Only "0" takes the mark away; a request that leaves the value out features the map.
    store_.SetFeatured(id, request.Value("featured") != "0");
    return kSuccess;
}

Reply MapService::Picture(std::string_view fileName) {
    constexpr std::string_view kEnding = ".jpg";
    // For a name shorter than the ending the subtraction wraps to a huge length, which substr cuts
    // to the whole name. The next line then finds no ending and does not ask the store.
    const std::string id(fileName.substr(0, fileName.size() - kEnding.size()));
    const auto picture = fileName.ends_with(kEnding) ? store_.Picture(id) : std::nullopt;
    if (!picture) throw Refusal(Status::NotFound, "There is no such picture");
    return {*picture, "image/jpeg"};
}

Reply MapService::Route(const Request& request) {
    const std::string route = CheckedId(request.Value("routeID"));
    if (request.Has("record")) {
        const auto [holder, seconds] = store_.RouteRecord(route);
        return {fmt::format("{}\n{}", holder, seconds)};
    }
    if (!request.Has("submit")) throw Refusal(Status::BadRequest, "Ask for record or submit");
    // The game reads a record as a float, so it must be one.
    const std::string time = request.Value("time");
    // Text that is no number becomes 0, which the next line refuses along with infinity and NaN.
    const float seconds = protocol::ParseNumber<float>(time).value_or(0);
    if (!std::isfinite(seconds) || seconds <= 0) throw Refusal(Status::BadRequest, "A time is a number above 0");
    // Taken before the route is looked up, so times for unknown routes and impossibly fast ones
    // count against the address too.
    Take(times_, request.address, 1, "Too many times from your address: try again later");
    const auto fastest = store_.FastestRun(route);
    if (!fastest) throw Refusal(Status::NotFound, "No map has that route");
    // A time equal to the fastest run still passes.
    if (seconds < *fastest) throw Refusal(Status::BadRequest, "Nobody drives that route so fast");
    // The text is read again as a double, so that the store does not get the value rounded to a
    // float.
    store_.SubmitTime(route, {request.Value("playerID"), protocol::ParseNumber<double>(time).value()});
    return kSuccess;
}

bool MapService::FromOperator(const Request& request) const {
    // Both sides are digests; the operator's token itself is not kept in the service.
    return protocol::SameSecret(operatorDigest_, protocol::Digest(request.operatorToken));
}

void MapService::RequireRightToChange(const Request& request, const std::string& id) {
    const auto owner = store_.Owner(id);
    // The order matters: Caller throws when there is no token, so it comes last. An id without an
    // owner is free to anyone, and the operator passes this check without a player's token.
    if (!owner || FromOperator(request) || protocol::SameSecret(*owner, Caller(request))) return;
    throw Refusal(Status::Forbidden, "This map belongs to another player");
}

}  // namespace server
