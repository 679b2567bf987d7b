// The keys under which the community maps' lists are kept in the preferences (see game/foundation/saved_keys.h).
#pragma once

#include <array>

namespace MapKeys {

inline constexpr char kFavourites[] = "FavMaps";
inline constexpr char kOwnMaps[] = "MyMaps";
inline constexpr char kVotes[] = "VotedMaps";

inline constexpr std::array kNames{kFavourites, kOwnMaps, kVotes};

}  // namespace MapKeys
