// Requests to the game's server. They never block: a reply arrives at the start of a later frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Http {

/// One part of a multipart form: a field or, with a file name, a file.
struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

/// A GET, or a POST when it has a form or JSON. It carries the installation's token, and the operator's if one is set.
struct Request {
    std::string path;  ///< After the server's base address, with its query: "GetMaps.php?ID=" + Escape(id).
    std::vector<FormPart> form;
    std::string json;
    std::vector<std::string> headers;  ///< Each as "Name: value".
    float timeout = 30;                ///< Real seconds for the whole exchange.
    size_t maxReplyBytes = 8 << 20;
};

struct Reply {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Readable. Set when no whole answer came, and for a status of 400 or more.

    bool Ok() const { return error.empty(); }
};

using Callback = std::function<void(const Reply&)>;

void Send(const Request& request, Callback done = {});
/// If `owner` is destroyed meanwhile the request still goes through, but `done` is not called.
void Send(const Request& request, const Object& owner, Callback done);
/// For a routine: `co_await Http::Fetch(request, reply);`. Both must outlive the wait, as the routine's own locals do.
Routine Fetch(const Request& request, Reply& reply);

/// Percent-encodes one value of a query.
std::string Escape(std::string_view value);
/// The full address of a path.
std::string Url(std::string_view path);
/// How many requests await their replies.
int Pending();

}  // namespace Http
