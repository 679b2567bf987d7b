// A request and its reply, apart from the socket that carries them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooMany = 429,
    Failed = 500,
};

struct Request {
    bool post = false;
    std::string path;
    std::map<std::string, std::string> query;
    std::string body;      ///< Of a form, the content of its file.
    std::string fileName;  ///< Of that file.
    std::string token;
    std::string operatorToken;
    std::string session;
    std::string address;  ///< The client's, as text.

    bool Has(const std::string& key) const { return query.contains(key); }
    /// Empty when it is absent.
    std::string Value(const std::string& key) const { return Has(key) ? query.at(key) : ""; }
};

struct Reply {
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    Status status = Status::Ok;
};

/// Thrown to turn a request down. The game looks for "success" anywhere in a reply, so the reason is a fixed text: it
/// never holds that word, nor repeats anything from the request.
struct Refusal : std::runtime_error {
    Refusal(Status status, const char* reason) : std::runtime_error(reason), status(status) {}
    Reply AsReply() const { return {.body = what(), .status = status}; }

    Status status;
};

}  // namespace server
