/*
 * Runs the server binary that stands beside the test binary, learns its port from the first line
 * it prints, and points ServerLink at it until destruction.
 */
#include "support/server_process.h"

#include "platform/net/server_link.h"

namespace {

constexpr int kSecondsToStart = 60;

std::string Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velkrath-server";
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& folder)
    : process_({Program(), "--port", "0", "--data-dir", folder.empty() ? ownFolder_.Path() : folder}) {
    // A read that gives nothing counts as a line end, so the loop stops and the parse throws.
    std::string line;
    while (!line.ends_with('\n')) line += ReadBytes(process_.Socket(), 1, kSecondsToStart).value_or("\n");
    if (std::sscanf(line.c_str(), "Velkrath server ready on 127.0.0.1:%hu", &address_.port) != 1)
        throw std::runtime_error("the server did not start: " + line);
    ServerLink::Use(address_);
}

ServerProcess::~ServerProcess() {
    ServerLink::Use(std::nullopt);
}
