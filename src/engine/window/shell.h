// What the desktop around the window offers: its browser and its clipboard.
#pragma once

#include <string>

namespace Shell {

/// Shows the address in the desktop's browser. False, with the reason in `why`, when it cannot.
bool OpenUrl(const std::string& url, std::string& why);
/// False, with the reason in `why`, when there is no clipboard to take it.
bool SetClipboard(const std::string& text, std::string& why);

}  // namespace Shell
