// The player's account on the server: display name, currencies, statistics and their leaderboards; and the remote
// switches. Each call is answered once, at the start of a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "protocol/web.h"

namespace OnlineService {

struct Error : protocol::ServiceCode {
    int code = 0;
    std::string report;  ///< Readable.
};

/// What to do with an answer: `{onSuccess, onError, this}`. Any of the three may be left out.
template <class... Result>
struct Answer {
    std::function<void(Result...)> succeeded;
    std::function<void(const Error&)> failed;
    /// If there is one and it is destroyed meanwhile, neither is called.
    std::optional<Ref<const Object>> owner;
};

struct LeaderboardEntry {
    std::string playerId;
    std::string displayName;
    int value = 0;
};
using Leaderboard = std::vector<LeaderboardEntry>;
using Switches = std::map<std::string, bool>;

/// As this installation. The server makes the account the first time.
void Login(Answer<> answer = {});
bool LoggedIn();
/// Public, unlike the installation's identifier. Empty until logged in.
const std::string& PlayerId();

void SetDisplayName(const std::string& name, Answer<> answer = {});
/// `code` is two capital letters. Answers with the new balance.
void AddCurrency(const std::string& code, int amount, Answer<int64_t> answer = {});

/// The server keeps each player's largest value. Fails with `kStatisticNotFound` until the statistic is created.
void UpdateStatistic(const std::string& name, int value, Answer<> answer = {});
/// Succeeds too if it exists. A name is 1 to 100 letters, digits, spaces and _-'.&()
void CreateStatistic(const std::string& name, Answer<> answer = {});
/// Largest value first; `start` counts from 0. Fails with `kStatisticNotFound` like an update.
void GetLeaderboard(const std::string& statistic, int start, int maxEntries, Answer<const Leaderboard&> answer);

/// Needs no login.
void FetchSwitches(Answer<const Switches&> answer);

}  // namespace OnlineService
