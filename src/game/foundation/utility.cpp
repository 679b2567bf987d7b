/*
 * Forwards MD5 to the protocol code and masks listed words; `HasBadWord` reports whether masking
 * changed anything.
 */
#include "game/foundation/utility.h"

#include "engine/core/text.h"
#include "protocol/secrets.h"

namespace Utility {
namespace {

/// Each is matched wherever it occurs, so a longer form is listed only to mask its ending too.
constexpr std::string_view kBadWords[] = {
    "fuck",  "fucker",  "fucking", "fuk",      "shit",     "shitty", "bitch",      "bitches",
    "cunt",  "asshole", "bastard", "dick",     "dickhead", "pussy",  "whore",      "slut",
    "twat",  "wanker",  "damn",    "crap",     "piss",     "pissed", "bollocks",   "nigger",
    "nigga", "faggot",  "retard",  "retarded", "chink",    "kike",   "douche bag", "blow job",
};

}  // namespace

std::string MD5(std::string_view text) {
    return protocol::Md5(text);
}

// Searches a lower-case copy but masks the original at the same positions, so `text::Lower` must
// keep the length. The copy is never masked, which lets a longer word match after a shorter one
// inside it. "Scrap" is hit at 1 and becomes "S****".
std::string CleanBadWords(std::string_view text) {
    const std::string lower = text::Lower(text);
    std::string clean(text);
    for (const std::string_view word : kBadWords) {
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
            clean.replace(at, word.size(), word.size(), '*');
    }
    return clean;
}

bool HasBadWord(std::string_view text) {
    return CleanBadWords(text) != text;
}

}  // namespace Utility
