/*
 * Builds the requests to the map server and repeats them until a usable reply comes. Most public
 * calls only describe a request and the text that proves its success, and leave the rest to
 * `Insist`, a coroutine that makes the attempts and then reports to a callback. Calls about one
 * map reach it through `AskAboutMap`, which checks the id first. `ChangeMapRating` goes past both
 * and sends a single request.
 */
#include "game/maps/level_web_handler.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "protocol/fields.h"

namespace {

constexpr int kAttempts = 10;
// Indexed by the value of `SortType`, so both must keep the same order: `newest` is 7 and finds
// "newest" at place 7.
constexpr std::array kSortNames{"None",      "nameAsc",    "nameDesc", "ratingAsc", "ratingDesc",
                                "authorAsc", "authorDesc", "newest",   "featured"};

// Lets a callback without arguments stand where `Insist` hands over a text. An empty `done` is
// allowed and does nothing.
LevelWebHandler::Received IgnoringText(LevelWebHandler::Done done) {
    return [done = std::move(done)](const std::string&) {
        if (done) done();
    };
}

}  // namespace

std::string MapQuery::Path() const {
    // The search text and the favourites are escaped because a character such as "&" in them would
    // start a new parameter.
    return fmt::format("GetMaps.php?meta&from={}&count={}&sortType={}&search={}&favsList={}&includeHidden={:d}", from,
                       count, kSortNames.at(static_cast<size_t>(sortType)), Http::Escape(search),
                       Http::Escape(favsList), includeHidden);
}

void LevelWebHandler::DownloadLevelsMetadatasPage(const MapQuery& query, Received success, Received failure) {
    Log::Info("{}", Http::Url(query.Path()));
    Start(Insist({.path = query.Path()}, "", std::move(success), [failure](const std::string& error) {
        // The last error may have no text, and the caller should still get a reason.
        if (failure) failure(error.empty() ? "Can't connect to server" : error);
    }));
}

void LevelWebHandler::DownloadLevel(const std::string& mapID, Received success, Done failure) {
    AskAboutMap(mapID, {.path = "GetMaps.php?ID=" + mapID}, "", std::move(success), std::move(failure));
}

void LevelWebHandler::UploadLevel(const std::string& levelData, const std::string& mapID, Done success, Done error) {
    if (mapID.empty()) Log::Info("file name is null");
    // A reply without the word "success" counts as a failed attempt, so the same map may be sent
    // several times before one callback reports the outcome.
    AskAboutMap(mapID, {.path = "UploadFile.php", .form = {{"file", "file"}, {"file", levelData, mapID, "text/xml"}}},
                "success", IgnoringText(std::move(success)), std::move(error));
}

void LevelWebHandler::RemoveLevel(const std::string& mapID, Done success, Done error) {
    AskAboutMap(mapID, {.path = "MapRemover.php?ID=" + mapID}, "success", IgnoringText(std::move(success)),
                std::move(error));
}

void LevelWebHandler::DownloadMapImage(const std::string& mapID,
                                       std::function<void(TexturePtr, const std::string&)> success) {
    // The id is captured by value, as the picture comes long after this call has returned, and is
    // passed on so that the receiver can tell whose picture it is. Bytes that cannot be decoded
    // end here without a call.
    const auto decode = [mapID, success = std::move(success)](const std::string& bytes) {
        std::optional<Texture> picture = Texture::Decode(bytes);
        if (!picture || !success) return;
        picture->wrap = Texture::Wrap::Clamp;
        success(std::make_shared<Texture>(std::move(*picture)), mapID);
    };
    AskAboutMap(mapID, {.path = "LevelPics/" + mapID + ".jpg"}, "", decode, {});
}

void LevelWebHandler::ChangeMapRating(const std::string& mapID, bool up) {
    // This call does not pass through `AskAboutMap`, so it checks the id itself before putting it
    // into the path.
    if (!protocol::IsWord(mapID)) return;
    Http::Send({.path = fmt::format("ChangeMapRating.php?ID={}&amount={}", mapID, up ? 1 : -1)});
}

Task LevelWebHandler::DownloadRouteRecord(const std::string& routeID, Received success) {
    return Start(
        Insist({.path = "RoutesHandlerNew.php?record&routeID=" + Http::Escape(routeID)}, "", std::move(success), {}));
}

void LevelWebHandler::SubmitRouteTime(const std::string& routeID, const std::string& playerName, float seconds) {
    const std::string path =
        fmt::format("RoutesHandlerNew.php?submit&playerID={}&routeID={}&time={}", Http::Escape(playerName),
                    Http::Escape(routeID), Http::Escape(text::FromFloat(seconds)));
    Log::Info("{}", Http::Url(path));
    Start(Insist({.path = path}, "", {}, {}));
}

void LevelWebHandler::AskAboutMap(const std::string& mapID, Http::Request request, std::string proof, Received success,
                                  Done failure) {
    if (protocol::IsWord(mapID)) {
        Start(Insist(std::move(request), std::move(proof), std::move(success), IgnoringText(std::move(failure))));
    } else if (failure) {
        // Called before this function returns, unlike the callbacks of a request, so callers must
        // have their own state ready before they ask.
        failure();
    }
}

// The parameters are taken by value because the coroutine runs on after its caller's variables are
// gone.
Routine LevelWebHandler::Insist(Http::Request request, std::string proof, Received success, Received failure) {
    Http::Reply reply;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        co_await Http::Fetch(request, reply);
        // A rejected reply leads straight to the next attempt, without a pause.
        if (!reply.Ok() || !text::Contains(reply.body, proof)) continue;
        if (success) success(reply.body);
        co_return;
    }
    if (failure) failure(reply.error);
}
