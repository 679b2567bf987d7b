/*
 * Turns each operation of the online service into a JSON POST under "api/" and its reply into one
 * of two callbacks. `Ask` does the work for all of them: it sends the arguments with the current
 * session, has `read` pick the results out of the body, and calls `succeeded` or `failed`. `Login`
 * fills the shared `account`, whose session later requests carry; a "not logged in" error or the
 * engine's stop empties it.
 */
#include "platform/online/online_service.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/loop/engine.h"
#include "platform/net/http.h"
#include "platform/net/installation.h"

using Json = nlohmann::json;

namespace OnlineService {
namespace {

constexpr float kTimeoutSeconds = 10;

struct Account {
    std::string session;
    std::string playerId;
};
Account account;

// A refusal by the server has a JSON body with a code and a message. With no answer the body is
// empty, parsing throws, and the error becomes `kUnreachable` with the text from `Http`. A good
// reply of the wrong shape ends there too, as unreadable.
Error ErrorOf(const Http::Reply& reply) {
    try {
        const Json body = Json::parse(reply.body);
        return {.code = body.at("code"), .report = body.at("message")};
    } catch (const Json::exception&) {
        return {.code = Error::kUnreachable, .report = reply.Ok() ? "The server's answer is unreadable" : reply.error};
    }
}

/// `read` turns the body of a good reply into a tuple of results.
template <class Read>
auto ResultsOf(const Http::Reply& reply, Read read) -> std::optional<decltype(read(Json()))> {
    try {
        // A missing key or a wrong type throws inside `read` just as bad JSON does, so readers use
        // `at` and need no checks of their own.
        if (reply.Ok()) return read(Json::parse(reply.body));
    } catch (const Json::exception&) {
        return std::nullopt;  // Reported as an error by the caller.
    }
    return std::nullopt;
}

template <class Read, class... Result>
void Ask(const std::string& operation, const Json& arguments, Answer<Result...> answer, Read read) {
    const Http::Request request{.path = "api/" + operation,
                                .json = arguments.dump(-1, ' ', false, Json::error_handler_t::replace),
                                .headers = {fmt::format("{}: {}", protocol::kSessionHeader, account.session)},
                                .timeout = kTimeoutSeconds};
    Http::Send(request, [answer = std::move(answer), read, session = account.session](const Http::Reply& reply) {
        // An answer that names no owner is always wanted; otherwise the owner must still be there.
        const bool wanted = !answer.owner || *answer.owner;
        // `read` runs even when nobody wants the answer any more, so a login takes effect although
        // its owner has gone. References passed to `succeeded` point into `results` and end with
        // the call.
        if (const auto results = ResultsOf(reply, read)) {
            if (wanted && answer.succeeded) std::apply(answer.succeeded, *results);
            return;
        }
        const Error error = ErrorOf(reply);
        // Only the session that the request was sent with may be dropped. If a request from
        // session A is refused after a new login gave session B, B stays.
        if (error.code == Error::kNotLoggedIn && session == account.session) account = {};
        if (wanted && answer.failed) answer.failed(error);
    });
}

// The empty tuple still counts as success, but the body has to be valid JSON, since it is parsed
// before this is called.
std::tuple<> NoResult(const Json&) {
    return {};
}

}  // namespace

void Login(Answer<> answer) {
    Ask("login", {{"installation", Installation::Identifier()}}, std::move(answer), [](const Json& body) {
        // Both values are read before the assignment, so a body lacking either one leaves the old
        // account untouched.
        account = Account{body.at("session"), body.at("playerId")};
        Engine::Get().stopped.Add([] { account = {}; });
        return std::tuple();
    });
}

bool LoggedIn() {
    return !account.session.empty();
}

const std::string& PlayerId() {
    return account.playerId;
}

void SetDisplayName(const std::string& name, Answer<> answer) {
    Ask("set-display-name", {{"name", name}}, std::move(answer), NoResult);
}

void AddCurrency(const std::string& code, int amount, Answer<int64_t> answer) {
    Ask("add-currency", {{"code", code}, {"amount", amount}}, std::move(answer),
        [](const Json& body) { return std::tuple(body.at("balance").get<int64_t>()); });
}

void UpdateStatistic(const std::string& name, int value, Answer<> answer) {
    Ask("update-statistic", {{"name", name}, {"value", value}}, std::move(answer), NoResult);
}

void CreateStatistic(const std::string& name, Answer<> answer) {
    Ask("create-statistic", {{"name", name}}, std::move(answer), NoResult);
}

void GetLeaderboard(const std::string& statistic, int start, int maxEntries, Answer<const Leaderboard&> answer) {
    const Json arguments{{"name", statistic}, {"start", start}, {"count", maxEntries}};
    Ask("leaderboard", arguments, std::move(answer), [](const Json& body) {
        Leaderboard board;
        for (const Json& entry : body.at("entries")) {
            // One malformed entry throws and fails the whole request, so a caller never gets part
            // of a board.
            board.push_back({entry.at("playerId"), entry.at("displayName"), entry.at("value")});
        }
        return std::tuple(board);
    });
}

void FetchSwitches(Answer<const Switches&> answer) {
    // An empty object rather than nothing, so that the body is "{}" and the request goes out as a
    // POST like the others.
    Ask("switches", Json::object(), std::move(answer),
        [](const Json& body) { return std::tuple(body.at("switches").get<Switches>()); });
}

}  // namespace OnlineService
