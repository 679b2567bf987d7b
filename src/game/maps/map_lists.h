// The player's own view of the community maps, kept in the preferences: favourites, uploads and votes.
// An id that is not made of letters and digits is never stored, and never read back.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace LevelEditorTools {

using MapIDs = std::vector<std::string>;

MapIDs FavMapsList();
void WriteFavMaps(const MapIDs& list);
void AddMapToFavs(const std::string& mapID);
void RemoveFromFavs(const std::string& mapID);
bool IsMapInFavs(const std::string& mapID);

MapIDs MyMapsList();
void WriteMyMaps(const MapIDs& list);
void AddMapToMyMaps(const std::string& mapID);
void RemoveFromMyMaps(const std::string& mapID);
bool IsMapMadeMyMe(const std::string& mapID);

struct MapVote {
    std::string mapID;
    int amount = 0;  ///< 1 or -1.
};

std::vector<MapVote> GetVotedMaps();
void WriteVotedMaps(const std::vector<MapVote>& votes);
/// The amount of the stored vote, if there is one.
std::optional<int> DidIVoteForMap(const std::string& mapID);
/// Replaces an earlier vote for that map.
void AddMapToVoted(const std::string& mapID, bool up);

}  // namespace LevelEditorTools
