/*
 * Reads each secret from its file, or makes and stores one, and then remembers it for the life of
 * the process. A secret that could not be saved therefore still stays the same until the game
 * exits.
 */
#include "platform/net/installation.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "protocol/secrets.h"

namespace Installation {
namespace {

std::string LoadOrMake(const std::filesystem::path& path) {
    // Made before the file is read, because its length is also the length expected there. It is
    // discarded if a valid one is stored.
    std::string secret = protocol::NewSecret();
    const auto size = static_cast<ssize_t>(secret.size());
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The second game waits here until the first closes the file, then reads the secret just
    // written instead of replacing it.
    flock(file, LOCK_EX);  // Two games may start on one folder at once.

    std::string stored(secret.size(), ' ');
    // An empty or short file gives fewer bytes than asked for and counts as having no secret. If
    // `open` failed, the read and the write fail as well, which leads to the warning.
    if (pread(file, stored.data(), size, 0) == size && protocol::IsSecret(stored)) {
        secret = stored;
    } else if (pwrite(file, secret.data(), size, 0) != size || fsync(file) != 0) {
        Log::Warning("Cannot save {}: the server will not know this player next time", path.string());
    }
    close(file);
    return secret;
}

std::string Secret(const char* name) {
    // Keyed by the whole path, so a different data folder gets secrets of its own.
    static std::map<std::filesystem::path, std::string> known;
    const std::filesystem::path path = Paths::Data() / name;
    if (!known.contains(path)) known[path] = LoadOrMake(path);
    return known[path];
}

}  // namespace

std::string Identifier() {
    return Secret("account.key");
}

std::string Token() {
    return Secret("maps.key");
}

}  // namespace Installation
