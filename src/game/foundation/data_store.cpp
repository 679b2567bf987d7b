/*
 * Writes typed values to the preferences and keeps a registry of their names and types beside
 * them. Every setter goes through UpdateKey first, which loads the whole registry string, changes
 * one record and writes it all back. The getters read the preferences directly and never consult
 * the registry, so a key that isn't listed can still be read.
 */
#include "game/foundation/data_store.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "game/foundation/saved_keys.h"

namespace DataStore {
namespace {

constexpr int kFieldFinds = 9;

/// One record of the registry: name}time}uploaded}kind|. Its time is always that of the last save.
struct Key {
    std::string Name;
    KeyType Type = KeyType::String;
    bool Uploaded = false;
};

std::vector<Key> LoadKeys() {
    std::vector<Key> keys;
    for (const std::string& piece : text::Split(Prefs::GetString(FoundationKeys::kUsedKeys), '|')) {
        const auto fields = text::Split(piece, '}');
        // Pieces without four fields, or with an unreadable time or kind, are skipped. The next
        // save rewrites the registry from the list, so they are then gone for good.
        if (fields.size() != 4 || !text::ParseLong(fields[1])) continue;
        if (const auto kind = text::ParseInt(fields[3])) keys.push_back({fields[0], KeyType(*kind), fields[2] == "1"});
    }
    return keys;
}

void SaveKeysToDisk(const std::vector<Key>& keys) {
    const int64_t now = Calendar::LocalTicks().count();
    std::string registry;
    // An Int key "a" not yet uploaded is written as a}time}0}1|. In the format string each doubled
    // brace prints a single one.
    for (const Key& key : keys)
        fmt::format_to(std::back_inserter(registry), "{}}}{}}}{:d}}}{}|", key.Name, now, key.Uploaded, int(key.Type));
    // Written straight to the preferences: going through SetString would register the registry
    // itself and recurse without end.
    Prefs::SetString(FoundationKeys::kUsedKeys, registry);
}

void UpdateKey(const std::string& name, KeyType type) {
    // The registry has no escapes, so a name with a separator would break the records around it.
    if (name.empty() || name.find_first_of("|}") != std::string::npos)
        return Log::Info("Exception adding key for datastore");
    std::vector<Key> keys = LoadKeys();
    // Name and type must both match, so one name saved as Int and later as Bool has two records.
    const auto known = std::ranges::find_if(keys, [&](const Key& key) { return key.Name == name && key.Type == type; });
    if (known == keys.end()) {
        keys.push_back({name, type});
    } else {
        // The value is about to change, so an earlier upload no longer counts.
        known->Uploaded = false;
    }
    SaveKeysToDisk(keys);
}

}  // namespace

void SetString(const std::string& key, const std::string& value) {
    // A name that UpdateKey refuses is only left out of the registry. The value is still stored,
    // and the same goes for the other setters.
    UpdateKey(key, KeyType::String);
    Prefs::SetString(key, value);
}

void SetInt(const std::string& key, int value) {
    UpdateKey(key, KeyType::Int);
    Prefs::SetInt(key, value);
}

void SetBool(const std::string& key, bool value) {
    UpdateKey(key, KeyType::Bool);
    Prefs::SetInt(key, value);
}

void SetLong(const std::string& key, int64_t value) {
    UpdateKey(key, KeyType::Long);
    // Kept as text, which GetLong parses back, so all 64 bits survive.
    Prefs::SetString(key, std::to_string(value));
}

std::optional<std::string> GetString(const std::string& key) {
    // Tells a missing key, nullopt, from a stored empty string.
    return Prefs::HasKey(key) ? std::optional(Prefs::GetString(key)) : std::nullopt;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Prefs::GetString(key, fallback);
}

int GetInt(const std::string& key, int fallback) {
    return Prefs::GetInt(key, fallback);
}

bool GetBool(const std::string& key, bool fallback) {
    return Prefs::GetInt(key, fallback) == 1;
}

int64_t GetLong(const std::string& key) {
    return text::ParseLong(Prefs::GetString(key)).value_or(0);
}

int LastFoundFieldFind() {
    // Counts down and stops at the first find, so gaps don't matter: with 2 and 5 found the result
    // is 5.
    int last = kFieldFinds;
    while (last > 0 && !GetBool(fmt::format(FoundationKeys::kFoundFieldFind, last))) --last;
    return last;
}

}  // namespace DataStore
