/*
 * Sets up the lasting manager and carries its reads and writes to the preferences. The header's
 * integer accessors all end in the two generic methods here, while the volumes are stored as
 * floats.
 */
#include "game/foundation/database_manager.h"

#include "engine/storage/prefs.h"
#include "game/foundation/lasting.h"
#include "game/foundation/saved_keys.h"

namespace {

using FoundationKeys::kMusicVolume;
using FoundationKeys::kSfxVolume;

}  // namespace

void DatabaseManager::OnCreate() {
    // Only the component that becomes the instance goes on to fill in the volumes.
    if (BecomeLastingInstance(instance, *this)) StoreMissingVolumes();
}

void DatabaseManager::StoreMissingVolumes() {
    for (const char* key : {kMusicVolume, kSfxVolume}) {
        // Testing for the key, not the value, keeps a volume saved as 0 from jumping back to full.
        if (!Prefs::HasKey(key)) Prefs::SetFloat(key, 1);
    }
}

int DatabaseManager::GetGenericInt(const std::string& key) {
    return Prefs::GetCount(key);
}

void DatabaseManager::SetGenericInt(const std::string& key, int value) {
    Prefs::SetInt(key, value);
}

float DatabaseManager::GetMusicVolume() {
    return Prefs::GetFloat(kMusicVolume);
}

void DatabaseManager::SetMusicVolume(float volume) {
    Prefs::SetFloat(kMusicVolume, volume);
}

float DatabaseManager::GetSfxVolume() {
    return Prefs::GetFloat(kSfxVolume);
}

void DatabaseManager::SetSfxVolume(float volume) {
    Prefs::SetFloat(kSfxVolume, volume);
}
