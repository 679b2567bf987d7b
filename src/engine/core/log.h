// The log: plain lines on the terminal and, once a file is open, in that file.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Detail, Info, Warning, Error };

void OpenFile(const std::filesystem::path& file);
/// Lines below `level` stay off the terminal.
void PrintFrom(Level level);
/// Lines below `level` stay out of the file; at first it keeps everything but details.
void KeepFrom(Level level);
void Write(Level level, std::string_view line);

/// Chatter that only a close look wants, such as each advert's comings and goings.
template <class... Args>
void Detail(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Detail, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the lines written while it lives.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    ~Capture();

    bool Contains(std::string_view text) const { return lines.find(text) != std::string::npos; }

    std::string lines;
};

}  // namespace Log
