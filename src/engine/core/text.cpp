/*
 * Converts numbers and booleans to text and back, and cuts and joins strings. The number readers
 * share `Parse`, which trims, converts with `std::from_chars` and accepts only a text that was
 * used to its end. A text that fails gives an empty optional instead of a default value. `Replace`
 * is a split followed by a join.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace text {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is removed; "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string FromFloat(float value) {
    // Negative zero equals 0 too, so it is written as "0", not "-0".
    return fmt::format("{:.7G}", value == 0 ? 0.0 : static_cast<double>(value));
}

std::string FromBool(bool value) {
    return value ? "True" : "False";
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = Lower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would match at 0 without end, so the text then stays one field.
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        fields.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
    return fmt::format("{}", fmt::join(fields, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // New text is not searched again: replacing "a" with "aa" in "aba" gives "aabaa".
    return Join(Split(text, from), to);
}

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

}  // namespace text
