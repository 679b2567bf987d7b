/*
 * Checks short texts against the characters allowed in them, and reduces free text to one line of
 * limited size.
 */
#include "protocol/fields.h"

#include <algorithm>

namespace protocol {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ContinuesCharacter(char c) {
    // In UTF-8, every byte of a character after its first has the form 10xxxxxx.
    return (c & 0xC0) == 0x80;
}

}  // namespace

bool IsWord(std::string_view text, std::string_view others) {
    const auto allowed = [&](char c) { return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos; };
    return !text.empty() && std::ranges::all_of(text, allowed);
}

bool IsId(std::string_view text) {
    constexpr size_t kLength = 10;
    return text.size() == kLength && std::ranges::all_of(text, IsLetter);
}

std::string OneLine(std::string_view text, size_t maxBytes) {
    std::string line(text);
    // As a signed `char`, the bytes of non-ASCII characters would be negative, and erased too.
    std::erase_if(line, [](unsigned char c) { return c < ' '; });
    // A cut inside a character moves back to its start: "aé" limited to 2 bytes becomes "a".
    size_t length = std::min(line.size(), maxBytes);
    while (length > 0 && ContinuesCharacter(line[length])) --length;
    line.resize(length);
    return line;
}

}  // namespace protocol
