/*
 * Sends each written line through one spdlog logger and into every living `Capture`. The logger's
 * first sink is the terminal and its second, once a file is open, is that file. The logger lets
 * debug lines through, so each sink's own level decides what it shows, while captures get lines of
 * every level. Writing, swapping the file sink and adding or removing captures share one mutex.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace Log {
namespace {

constexpr size_t kMaxFileBytes = 2 << 20;

std::mutex mutex;
Level fileFrom = Level::Info;
std::vector<Capture*> captures;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%^%l%$: %v");
        made.set_level(spdlog::level::debug);
        made.sinks().front()->set_level(spdlog::level::info);
        made.flush_on(spdlog::level::info);
        return made;
    }();
    return logger;
}

// The table follows the order of `Level`, so a new level needs its entry at the same place.
spdlog::level::level_enum Convert(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void OpenFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, 1);
        sink->set_level(Convert(fileFrom));
        const std::scoped_lock lock(mutex);
        // Keeps just the terminal sink, so opening a second file replaces the first.
        Logger().sinks().resize(1);
        Logger().sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        // Unwinding has left the scope of `lock`, so `Write` can take the mutex again.
        Warning("The log is not being saved: {}", error.what());
    }
}

void PrintFrom(Level level) {
    Logger().sinks().front()->set_level(Convert(level));
}

void KeepFrom(Level level) {
    const std::scoped_lock lock(mutex);
    fileFrom = level;
    if (Logger().sinks().size() > 1) Logger().sinks().back()->set_level(Convert(level));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    Logger().log(Convert(level), line);
    for (Capture* capture : captures) capture->lines.append(line).push_back('\n');
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    std::erase(captures, this);
}

}  // namespace Log
