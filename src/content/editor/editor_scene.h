#pragma once

/// Edits the map that `GameState::mapToDownload` names, or else a new one.
inline constexpr const char* kLevelEditorScene = "LevelEditor";

void RegisterLevelEditor();
