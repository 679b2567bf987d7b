#include "engine/window/shell.h"

#include <SDL.h>

#include <string_view>

namespace Shell {

bool OpenUrl(const std::string& url, std::string& why) {
    // A run without a window on a desktop has nobody to show a browser to.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "offscreen") {
        why = "there is no desktop";
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    why = SDL_GetError();
    return false;
}

bool SetClipboard(const std::string& text, std::string& why) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    why = SDL_GetError();
    return false;
}

}  // namespace Shell
