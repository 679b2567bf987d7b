#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/loop/engine.h"

namespace Desktop {
namespace {

bool hasInternet = true;

}  // namespace

bool IsWebLink(std::string_view url) {
    const std::string lower = text::Lower(url);
    const auto printable = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) && std::ranges::all_of(url, printable);
}

bool OpenLink(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("Refused to open \"{}\": it is no http or https link", url);
        return false;
    }
    // A run without a window on a desktop has nobody to show a browser to.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool onDesktop = driver && std::string_view(driver) != "offscreen";
    if (onDesktop && SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open {}: {}", url, onDesktop ? SDL_GetError() : "there is no desktop");
    return false;
}

bool Share(const std::string& subject, const std::string& text) {
    if (SDL_SetClipboardText(fmt::format("{}\n{}", subject, text).c_str()) == 0) return true;
    Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    return false;
}

bool HasInternet() {
    return hasInternet;
}

void SetHasInternet(bool has) {
    hasInternet = has;
    Engine::Get().stopped.Add([] { hasInternet = true; });
}

}  // namespace Desktop
