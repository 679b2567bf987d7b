// What the game and the server agree on over HTTP. docs/server.md lists the requests.
#pragma once

#include <cstddef>

namespace protocol {

/// Carries the installation's token, which says whose map or vote this is.
inline constexpr const char* kTokenHeader = "X-Velkrath-Token";
inline constexpr const char* kOperatorHeader = "X-Velkrath-Operator";
inline constexpr const char* kSessionHeader = "X-Velkrath-Session";
/// The environment variable from which both sides take the operator token.
inline constexpr const char* kOperatorVariable = "VELKRATH_OPERATOR_TOKEN";

inline constexpr size_t kMaxMapBytes = 4 << 20;

/// The codes of the online service's errors.
struct ServiceCode {
    static constexpr int kUnreachable = 1;  ///< Set by the client when no readable answer came.
    static constexpr int kInvalidRequest = 2;
    static constexpr int kNotLoggedIn = 3;
    static constexpr int kLimitReached = 4;
    static constexpr int kStatisticNotFound = 1195;
};

}  // namespace protocol
