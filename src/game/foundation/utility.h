// Small helpers that the whole game shares. Other subsystems add their own to this namespace, in their own folders.
#pragma once

#include <string>
#include <string_view>

namespace Utility {

/// 32 lower-case hexadecimal digits.
std::string MD5(std::string_view text);

/// Masks every listed word with "*", in any letter case and inside longer words too.
std::string CleanBadWords(std::string_view text);
bool HasBadWord(std::string_view text);

}  // namespace Utility
