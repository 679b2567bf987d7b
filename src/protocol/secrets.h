// Random tokens, and the digests under which they are stored and compared.
#pragma once

#include <string>
#include <string_view>

namespace protocol {

/// 128 random bits, as 32 hexadecimal digits.
std::string NewSecret();
/// Whether the text has the form that `NewSecret` gives.
bool IsSecret(std::string_view text);
/// SHA-256, as 64 hexadecimal digits.
std::string Digest(std::string_view bytes);
/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace protocol
