/*
 * Appends play events and crash reports as single lines of JSON to two files. Both kinds of record
 * pass through `Append`, which limits the file's size, stamps the time and closes the file again
 * before it returns, so a record is handed over even when the process is about to end.
 */
#include "platform/analytics/analytics.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/calendar.h"
#include "engine/core/faults.h"
#include "engine/storage/paths.h"

namespace Analytics {
namespace {

/// A file that has grown to this many bytes replaces the older one beside it.
constexpr uintmax_t kLargestFile = 1 << 20;

void Append(const std::filesystem::path& file, nlohmann::ordered_json record) {
    std::error_code error;
    // `file_size` returns the largest possible number when it fails, as for a file not made yet,
    // so `error` has to be checked after the comparison.
    if (std::filesystem::file_size(file, error) >= kLargestFile && !error)
        std::filesystem::rename(file, file.string() + ".old", error);
    record["time"] = Calendar::Format(Calendar::Now());
    // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw on them, even
    // from inside the terminate handler.
    std::ofstream(file, std::ios::app) << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void ReportCrash(const std::string& what) {
    Append(CrashFile(), {{"exception", what}, {"fatal", true}});
}

}  // namespace

std::filesystem::path EventFile() {
    return Paths::Data() / "events.jsonl";
}

std::filesystem::path CrashFile() {
    return Paths::Data() / "crashes.jsonl";
}

bool Available() {
    return access(Paths::Data().c_str(), W_OK) == 0;
}

void LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json record{{"event", name}};
    // Without parameters the record has no "parameters" key at all.
    for (const auto& [key, value] : parameters) record["parameters"][key] = value;
    Append(EventFile(), std::move(record));
}

void LogProgression(Progression status, const std::string& first, const std::string& second, const std::string& third) {
    constexpr std::array kStatuses{"start", "complete", "fail"};
    Append(EventFile(), {{"progression", kStatuses.at(static_cast<int>(status))}, {"path", {first, second, third}}});
}

void ReportUncaughtExceptions() {
    Faults::AlsoTell(ReportCrash);
    // Being static, this is set on the first call only. Setting the handler again would store our
    // own as `usual`, and it would then call itself without end.
    static const std::terminate_handler usual = std::set_terminate([] {
        try {
            if (const auto error = std::current_exception()) std::rethrow_exception(error);
        } catch (const std::exception& error) {
            ReportCrash(error.what());
        } catch (...) {
            ReportCrash("an exception of unknown type");
        }
        usual();
    });
}

}  // namespace Analytics
