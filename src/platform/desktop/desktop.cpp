/*
 * Passes links and shared text on to the desktop's shell and logs a warning when that fails. The
 * connection state is a plain flag that holds until the engine stops.
 */
#include "platform/desktop/desktop.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/loop/engine.h"
#include "engine/window/shell.h"

namespace Desktop {
namespace {

bool hasInternet = true;

}  // namespace

bool IsWebLink(std::string_view url) {
    const std::string lower = text::Lower(url);
    // The letter is unsigned so that bytes above 0x7f pass; as negative chars they would count as
    // less than a blank.
    const auto printable = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) && std::ranges::all_of(url, printable);
}

bool OpenLink(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("Refused to open \"{}\": it is no http or https link", url);
        return false;
    }
    std::string why;
    if (Shell::OpenUrl(url, why)) return true;
    Log::Warning("Could not open {}: {}", url, why);
    return false;
}

bool Share(const std::string& subject, const std::string& text) {
    std::string why;
    if (Shell::SetClipboard(fmt::format("{}\n{}", subject, text), why)) return true;
    Log::Warning("Could not copy to the clipboard: {}", why);
    return false;
}

bool HasInternet() {
    return hasInternet;
}

void SetHasInternet(bool has) {
    hasInternet = has;
    // The flag outlives the engine, so it is put back for the next run. Several calls add several
    // handlers, which all do the same.
    Engine::Get().stopped.Add([] { hasInternet = true; });
}

}  // namespace Desktop
