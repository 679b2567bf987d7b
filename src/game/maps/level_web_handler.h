#pragma once

#include "engine/scene/component.h"
#include "platform/net/http.h"

/// The client of the map server. Each request is tried up to ten times in a row, and then exactly one of its callbacks
/// is called, unless that one is empty or this component is gone.
class LevelWebHandler : public Component {
public:
    using Done = std::function<void()>;
    using Received = std::function<void(const std::string&)>;

    void DownloadLevel(const std::string& mapID, Received success, Done failure = {});
    void UploadLevel(const std::string& levelData, const std::string& mapID, Done success, Done error);
    void RemoveLevel(const std::string& mapID, Done success, Done error);

private:
    /// A reply counts only if it contains `proof`. `failure` gets the last error's text.
    Routine Insist(Http::Request request, std::string proof, Received success, Received failure);
};
