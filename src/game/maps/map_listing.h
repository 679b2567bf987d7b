// The server's answer to a request for a page of the map list; see docs/server.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MapListing {
    struct Entry {
        std::string mapID;
        std::string name;
        std::string description;
        int rating = 0;
        bool visible = false;
        std::string author;
    };

    std::vector<Entry> maps;
    int total = 0;  ///< Over all pages.

    /// Nothing if any line of it cannot be read.
    static std::optional<MapListing> Read(std::string_view reply);
};
