#pragma once

struct HudLayout;

/// The room's chat and player list under the tool bar, and the button that brings them in. Outside a room, nothing.
void AddChatPanel(const HudLayout& screen);
