/*
 * Runs the server on its own until it is told to stop. `main` reads the address and the data
 * folder from the command line, and `Serve` starts the server, prints where it listens and sleeps
 * until a stop signal comes. Returning from `Serve` destroys the server, so a signal leads to an
 * ordinary exit with status 0.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/server_options.h"

namespace {

void PrintError(std::string_view message) {
    fmt::print(stderr, "error: {}\n", message);
}

void Serve(const ServerAddress& address, const std::string& dataDir) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    server::Options options = ServerOptions(dataDir);
    options.address = address;
    options.reportError = PrintError;
    const server::Server server(options);
    // Asks the server for its address, because port 0 in the options says nothing of the port it
    // got.
    fmt::print("Velkrath server ready on {} with its data in {}\n", server.Address().Text(),
               options.dataFolder.string());
    // Output to a pipe is buffered, and the wait below would hold back the line for a program that
    // reads it.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) {
    ServerAddress address;
    std::string dataDir;
    CLI::App app("Velkrath's server: community maps, accounts, leaderboards and rooms", "velkrath-server");
    app.set_version_flag("--version", "Velkrath server " VELKRATH_VERSION);
    app.add_option("--listen", address.host, "The address to listen on; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    app.add_option("--port", address.port, "The port, both TCP and UDP; 0 takes any free one")->capture_default_str();
    app.add_option("--data-dir", dataDir, "Keep the maps and accounts in this folder");
    app.footer(fmt::format("The operator token, if there is to be one, comes from {}.", protocol::kOperatorVariable));
    CLI11_PARSE(app, argc, argv);
    try {
        Serve(address, dataDir);
    } catch (const std::exception& error) {
        PrintError(error.what());
        return 1;
    }
    return 0;
}
