#pragma once

#include "content/screens/kit/kit.h"

/// A hidden window that says what the game stores and sends. The caller adds the button that closes it.
kit::Window AddPrivacyNotice(Node& parent);
