#pragma once

/// The scene that a player starts in.
inline constexpr const char* kSplashScene = "splashGameScene";

/// The scenes from the splash to the privacy notice, and the assets of the objects that outlive them.
void RegisterStartUp();
