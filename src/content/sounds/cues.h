#pragma once

/// The short sounds of menus and career levels, under "Sounds/Cues/". Their notes all fit the menu's music.
void RegisterCues();
