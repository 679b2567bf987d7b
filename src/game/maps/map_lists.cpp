/*
 * Keeps the player's favourites, own maps and votes as texts in `Prefs`, with "#" between entries.
 * Nothing is cached: a change reads the whole list, alters that copy and writes all of it back, so
 * the next question sees it. Ids that fail `protocol::IsWord` are dropped both on reading and on
 * writing.
 */
#include "game/maps/map_lists.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "game/maps/saved_keys.h"
#include "protocol/fields.h"

namespace LevelEditorTools {
namespace {

// An id that held a separator would fall apart into two entries at the next reading, so such ids
// must not reach the stored text.
MapIDs WellFormed(MapIDs list) {
    std::erase_if(list, [](const std::string& id) { return !protocol::IsWord(id); });
    return list;
}

MapIDs ReadList(const char* key) {
    return WellFormed(text::Split(Prefs::GetString(key), '#'));
}

bool Holds(const MapIDs& list, const std::string& mapID) {
    return std::ranges::find(list, mapID) != list.end();
}

// An id that is already there keeps its place and is not added twice; a new one goes to the end.
MapIDs With(MapIDs list, const std::string& mapID) {
    if (!Holds(list, mapID)) list.push_back(mapID);
    return list;
}

MapIDs Without(MapIDs list, const std::string& mapID) {
    std::erase(list, mapID);
    return list;
}

}  // namespace

MapIDs FavMapsList() {
    return ReadList(MapKeys::kFavourites);
}

void WriteFavMaps(const MapIDs& list) {
    Prefs::SetString(MapKeys::kFavourites, text::Join(WellFormed(list), "#"));
}

void AddMapToFavs(const std::string& mapID) {
    WriteFavMaps(With(FavMapsList(), mapID));
}

void RemoveFromFavs(const std::string& mapID) {
    WriteFavMaps(Without(FavMapsList(), mapID));
}

bool IsMapInFavs(const std::string& mapID) {
    return Holds(FavMapsList(), mapID);
}

MapIDs MyMapsList() {
    return ReadList(MapKeys::kOwnMaps);
}

void WriteMyMaps(const MapIDs& list) {
    std::string stored;
    // Here "#" follows each id, as in "a1#b2#", while favourites have it only between ids, as in
    // "a1#b2".
    for (const std::string& id : WellFormed(list)) stored += id + '#';
    Prefs::SetString(MapKeys::kOwnMaps, stored);
}

void AddMapToMyMaps(const std::string& mapID) {
    WriteMyMaps(With(MyMapsList(), mapID));
}

void RemoveFromMyMaps(const std::string& mapID) {
    WriteMyMaps(Without(MyMapsList(), mapID));
}

bool IsMapMadeMyMe(const std::string& mapID) {
    return Holds(MyMapsList(), mapID);
}

// An entry is an id and an amount, such as "a1/-1". One with another number of pieces, a malformed
// id or an amount that is no number is skipped, and the others still count.
std::vector<MapVote> GetVotedMaps() {
    std::vector<MapVote> votes;
    for (const std::string& entry : text::Split(Prefs::GetString(MapKeys::kVotes), '#')) {
        const std::vector<std::string> pieces = text::Split(entry, '/');
        if (pieces.size() != 2 || !protocol::IsWord(pieces[0])) continue;
        if (const std::optional<int> amount = text::ParseInt(pieces[1])) votes.push_back({pieces[0], *amount});
    }
    return votes;
}

void WriteVotedMaps(const std::vector<MapVote>& votes) {
    std::string stored;
    for (const MapVote& vote : votes) {
        if (protocol::IsWord(vote.mapID)) stored += fmt::format("{}/{}#", vote.mapID, vote.amount);
    }
    Prefs::SetString(MapKeys::kVotes, stored);
}

// Gives the stored amount, or nothing if there is no vote, so callers can tell a missing vote from
// any number.
std::optional<int> DidIVoteForMap(const std::string& mapID) {
    const std::vector<MapVote> votes = GetVotedMaps();
    const auto vote = std::ranges::find(votes, mapID, &MapVote::mapID);
    return vote == votes.end() ? std::nullopt : std::optional(vote->amount);
}

void AddMapToVoted(const std::string& mapID, bool up) {
    std::vector<MapVote> votes = GetVotedMaps();
    auto vote = std::ranges::find(votes, mapID, &MapVote::mapID);
    // `insert` may move the vector's storage, so the iterator is replaced by the one it returns.
    // The next line then sets the amount of a new and of an existing entry alike, and a map never
    // gets a second entry here.
    if (vote == votes.end()) vote = votes.insert(vote, {mapID});
    vote->amount = up ? 1 : -1;
    WriteVotedMaps(votes);
}

}  // namespace LevelEditorTools
