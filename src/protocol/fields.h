// Checking the short texts that arrive in requests.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// The whole text must be the number, and `T` must be able to hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Not empty, and made only of ASCII letters, digits and the characters in `others`.
bool IsWord(std::string_view text, std::string_view others = "");
/// The id of a map or a route: ten ASCII letters.
bool IsId(std::string_view text);
/// Without control characters, and cut to at most that many bytes between two UTF-8 characters.
std::string OneLine(std::string_view text, size_t maxBytes);

}  // namespace protocol
