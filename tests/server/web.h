// Requests as the game words them, sent through its own client.
#pragma once

#include <gmock/gmock.h>

#include "platform/net/http.h"
#include "support/player.h"

inline Http::Reply Ask(Player& player, const Http::Request& request) {
    std::optional<Http::Reply> answer;
    Http::Send(request, [&](const Http::Reply& reply) { answer = reply; });
    while (!answer) player.Frames(1);  // Ends by the request's own time-out at the latest.
    return *answer;
}

inline std::string LevelText(const std::string& name, const std::string& author = "Ann", bool visible = true) {
    return fmt::format("{}\nAbout it\n77\n{}\n{}\n12345\n", name, visible ? "True" : "False", author);
}

inline Http::Request UploadOf(const std::string& id, const std::string& levelText) {
    return {.path = "UploadFile.php", .form = {{"file", "file"}, {"file", levelText, id, "text/xml"}}};
}
