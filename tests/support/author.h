#pragma once

#include "game/editor/level_editor.h"
#include "support/player.h"

/// A player in the level editor, who points at places of the map. A place is the world's x and z.
class Author : public Player {
public:
    /// On a new map of 510 m, with hills, trees and boulders that are the same every time.
    Author();

    static LevelEditor& Editor() { return *LevelEditor::Instance; }
    static Vec2 PixelOf(Vec2 place);

    /// Presses a button that starts some work, and waits for its end.
    void Run(const std::string& button);
    /// Drags the view to a place, and scrolls to about that distance.
    void LookAt(Vec2 place, float distance);
    void Click(Vec2 place);
    void DoubleClick(Vec2 place);
    /// Picks up the pen, and draws a path through the places.
    void Draw(const std::vector<Vec2>& places);
    /// Slides a handle by some metres over the ground.
    void Pull(const std::string& handle, Vec2 shift);
    void ChooseProp(const std::string& category, const std::string& name);
    /// Each in turn is 12 m further along x.
    void AddSpawnPoints(Vec2 first, int count);
    /// From any step; false, with the message closed either way, if the upload has failed.
    [[nodiscard]] bool Publish(const std::string& visibility = "Make visible");
    /// Loads the editor anew with the map's stored text. It needs a `LocalServer`.
    void Reopen();
};
