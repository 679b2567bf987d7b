// The keys under which the activities keep their values in the preferences (see game/foundation/saved_keys.h).
#pragma once

#include <array>

namespace ActivityKeys {

inline constexpr char kFoundParts[] = "FoundPartsFF{}";
inline constexpr std::array kFamilies{kFoundParts};

/// A route's records stand under the map's name, the route's and that of the kind of vehicle, then one of these.
inline constexpr std::array kRouteVehicleKinds{"Any",     "Truck", "ATV",     "SideBySide",
                                               "Crawler", "Bike",  "TurnKey", "Trailer"};
inline constexpr char kRouteRecord[] = "";
inline constexpr char kRouteBest[] = "Best";
inline constexpr char kRouteRefreshed[] = "Refreshed";
inline constexpr char kRouteRecordKeeper[] = "RecordKeeper";
inline constexpr std::array kRouteRecords{kRouteRecord, kRouteBest, kRouteRefreshed, kRouteRecordKeeper};

}  // namespace ActivityKeys
