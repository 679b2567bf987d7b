#include "game/maps/level_web_handler.h"

#include "engine/core/text.h"

namespace {

constexpr int kAttempts = 10;

LevelWebHandler::Received IgnoringText(LevelWebHandler::Done done) {
    return [done = std::move(done)](const std::string&) {
        if (done) done();
    };
}

}  // namespace

void LevelWebHandler::DownloadLevel(const std::string& mapID, Received success, Done failure) {
    Start(Insist({.path = "GetMaps.php?ID=" + Http::Escape(mapID)}, "", std::move(success),
                 IgnoringText(std::move(failure))));
}

void LevelWebHandler::UploadLevel(const std::string& levelData, const std::string& mapID, Done success, Done error) {
    const Http::Request request{.path = "UploadFile.php",
                                .form = {{"file", "file"}, {"file", levelData, mapID, "text/xml"}}};
    Start(Insist(request, "success", IgnoringText(std::move(success)), IgnoringText(std::move(error))));
}

void LevelWebHandler::RemoveLevel(const std::string& mapID, Done success, Done error) {
    Start(Insist({.path = "MapRemover.php?ID=" + Http::Escape(mapID)}, "success", IgnoringText(std::move(success)),
                 IgnoringText(std::move(error))));
}

Routine LevelWebHandler::Insist(Http::Request request, std::string proof, Received success, Received failure) {
    Http::Reply reply;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        co_await Http::Fetch(request, reply);
        if (!reply.Ok() || !text::Contains(reply.body, proof)) continue;
        if (success) success(reply.body);
        co_return;
    }
    if (failure) failure(reply.error);
}
