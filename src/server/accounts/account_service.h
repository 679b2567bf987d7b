#pragma once

#include <nlohmann/json_fwd.hpp>

#include "server/database.h"
#include "server/http/request.h"

namespace server {

/// The online service: accounts, currencies, statistics with their leaderboards, and the remote switches.
class AccountService {
public:
    static constexpr std::string_view kPrefix = "/api/";

    /// The file of switches need not exist. It is read for each request, so it can change while the server runs.
    AccountService(Database& database, std::filesystem::path switchesFile);

    Reply Handle(const Request& request);

private:
    using Json = nlohmann::json;

    Json Perform(std::string_view operation, const Json& arguments, const std::string& session);
    Json Login(const Json& arguments);
    Json Switches() const;
    Json SetDisplayName(const std::string& player, const Json& arguments);
    Json AddCurrency(const std::string& player, const Json& arguments);
    Json CreateStatistic(const std::string& player, const Json& arguments);
    Json UpdateStatistic(const std::string& player, const Json& arguments);
    Json Leaderboard(const Json& arguments);

    std::string PlayerOf(const std::string& session);
    std::string DefinedStatistic(const Json& arguments);

    Database& db_;
    std::filesystem::path switchesFile_;
};

}  // namespace server
