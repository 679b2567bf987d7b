// The window in which community maps are found and chosen.
#pragma once

#include <functional>
#include <string>

class Node;

using MapChosen = std::function<void(const std::string& mapID, const std::string& name)>;

/// A hidden browser whose "Play" calls `play`. The player's own maps also offer "Edit".
Node& AddCommunityMapBrowser(Node& parent, MapChosen play, MapChosen edit);
/// A hidden browser whose "Choose" closes it and calls `chosen`.
Node& AddCommunityMapChooser(Node& parent, MapChosen chosen);
