// Writing and reading the texts that are stored or sent. Strict, and the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

/// Seven significant digits, as `%.7G` writes them.
std::string FromFloat(float value);
/// "True" or "False".
std::string FromBool(bool value);

// The whole text, apart from white space around it, must be the value. A float must be finite.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

/// Keeps empty fields, so n separators give n + 1 fields.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& fields, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string Lower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

}  // namespace text
