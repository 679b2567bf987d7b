#pragma once

#include "content/screens/kit/kit.h"

class AudioSource;

/// A hidden "Settings" window with the two volumes, which it applies and saves. A scene adds its own rows to what is
/// returned. Closing it calls `close`, which must hide it; without one it hides itself. `music` may be null.
kit::Window AddSettingsPanel(Node& parent, AudioSource* music, kit::Action close = {});

/// A button that copies the game's link and says so.
kit::Handle<ui::Button> AddShareButton(const kit::Parent& parent);
