/*
 * Starts the game from its command line. `main` lets CLI11 fill an `Options` and hands it to
 * `Play`, which sets up the data folder, the log, a server, the window and the content in that
 * order, then loads the first scene and runs the window's loop. A server that cannot be started is
 * logged and the game goes on without it; other exceptions that reach `main` end the program with
 * status 1.
 */
#include <CLI/CLI.hpp>

#include "app/server_options.h"
#include "content/content.h"
#include "content/start_up/lasting_objects.h"
#include "content/start_up/start_up.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/loop/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/window/window.h"
#include "platform/net/server_link.h"

namespace {

struct Options {
    std::string scene = kSplashScene;
    std::string dataDir;
    // Empty means this machine's own server, found or started by `UseLocalServer`.
    std::optional<ServerAddress> server;
    int quality = Screen::kDefaultQuality;
    bool verbose = false;
    Window::Options window;
};

Int2 ParseSize(const std::string& given) {
    constexpr int kMost = 16384;
    const auto sides = text::Split(given, 'x');
    const Int2 size(text::ParseInt(sides.front()).value_or(0), text::ParseInt(sides.back()).value_or(0));
    // A side that is no number has become 0, and clamping changes any side out of range: 20000x720
    // would become 16384x720, so it is refused. The count of sides matters too, since a lone
    // "1280" is both front and back and would pass as 1280x1280.
    if (sides.size() != 2 || size != glm::clamp(size, Window::kSmallestSize, Int2(kMost))) {
        throw CLI::ValidationError("--size", fmt::format("give it like 1280x720, at least {}x{}",
                                                         Window::kSmallestSize.x, Window::kSmallestSize.y));
    }
    return size;
}

ServerAddress ParseServer(const std::string& given) {
    if (const auto address = ServerAddress::Parse(given)) return *address;
    throw CLI::ValidationError("--server", "give it like HOST or HOST:PORT");
}

// The options are bound by reference and written during the parse, so `options` must still be
// alive then. The exceptions of `ParseSize` and `ParseServer` surface there as well, and CLI11
// reports them like its own.
void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Velkrath " VELKRATH_VERSION);
    app.add_option("--scene", options.scene, "Start in this scene");
    app.add_option("--data-dir", options.dataDir, "Keep the player's data and the log in this folder");
    app.add_option_function<std::string>(
        "--server", [&](const std::string& address) { options.server = ParseServer(address); },
        "Use the server at HOST[:PORT] instead of one on this machine");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.window.size = ParseSize(size); }, "The window's size, WxH");
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    app.add_option("--quality", options.quality, "How finely to draw")->check(CLI::Range(0, Screen::kMaxQuality));
    app.add_flag("--verbose", options.verbose, "Also log each advert's comings and goings");
}

/// Links the game to this machine's server. If none is running the game hosts it, and it is returned.
std::unique_ptr<server::Server> UseLocalServer() {
    server::Options options = ServerOptions();
    options.reportError = [](std::string_view error) { Log::Error("Server: {}", error); };
    try {
        // Null if a server already runs at that address, in which case the game only links to it.
        auto hosted = server::StartUnlessRunning(options);
        ServerLink::Use(hosted ? hosted->Address() : options.address);
        Log::Info("{} the server at {}", hosted ? "Hosting" : "Using", ServerLink::Address()->Text());
        return hosted;
    } catch (const std::exception& error) {
        Log::Error("Playing without a server: {}", error.what());
        return nullptr;
    }
}

void Play(const Options& options) {
    // Comes first, because the log and the hosted server's default folder both lie under
    // `Paths::Data()`.
    Paths::SetData(options.dataDir);
    if (options.verbose) Log::KeepFrom(Log::Level::Detail);
    Log::OpenFile(Paths::Data() / "velkrath.log");
    Log::PrintFrom(Log::Level::Warning);
    ServerLink::Use(options.server);
    // Held until `Play` returns, since letting go of it ends the hosted server. Being declared
    // before the engine, it also outlives it.
    const auto hosted = options.server ? nullptr : UseLocalServer();
    Window& window = Window::Open(options.window);
    Screen::SetQuality(options.quality);
    Engine engine;
    Audio::OpenDevice();
    RegisterContent();
    CreateLastingObjects();
    if (!Scene::Exists(options.scene)) {
        throw std::runtime_error(
            fmt::format("There is no scene \"{}\". There are: {}", options.scene, text::Join(Scene::Names(), ", ")));
    }
    Scene::Load(options.scene);
    window.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Velkrath, an off-road driving game", "velkrath");
    Options options;
    Describe(app, options);
    // Returns from `main` by itself on a bad option, `--help` or `--version`, before a log or
    // window is opened.
    CLI11_PARSE(app, argc, argv);
    try {
        Play(options);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
    return 0;
}
