// What there is to do on a community map: race its routes, find its crates, and say what one thinks of it.
#pragma once

class LevelBuilder;
struct HudLayout;

/// Adds them to the scene in which `builder` makes a map for driving. They begin once that map stands.
void AddMapPastimes(const HudLayout& screen, LevelBuilder& builder);
