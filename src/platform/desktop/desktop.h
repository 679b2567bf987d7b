// What the desktop does in place of a phone's browser, share sheet and connection report.
#pragma once

#include <string>

namespace Desktop {

/// Whether it is an http or https address without blanks or control characters.
bool IsWebLink(std::string_view url);
/// Opens it in the browser. Anything but a web link is refused, since other schemes can start programs.
bool OpenLink(const std::string& url);

/// Puts the subject and the text on the clipboard. False, with a line in the log, when there is none.
bool Share(const std::string& subject, const std::string& text);

/// Yes, since all that asks is served from this machine, unless a test has said otherwise for this run.
bool HasInternet();
void SetHasInternet(bool has);

}  // namespace Desktop
