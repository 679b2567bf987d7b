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
/// MD5, as 32 hexadecimal digits: a check on saved figures and built maps, not a guard on a secret.
std::string Md5(std::string_view bytes);
/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace protocol
