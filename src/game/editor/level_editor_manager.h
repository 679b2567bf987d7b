#pragma once

#include "engine/scene/node.h"

class LevelEditor;
namespace ui {
class Element;
class Text;
}  // namespace ui

/// Switches the edit scene between editing and a test drive, which leaves the map as it found it.
class LevelEditorManager : public Component {
public:
    static constexpr int kOrder = 20;

    Ref<Node> levelEditorComponents;  ///< Shown while editing, with the button that starts a drive.
    Ref<Node> gameplayComponents;     ///< Shown while driving, with the button that ends it.
    Ref<ui::Element> warningPanel;
    Ref<ui::Text> warningText;

    /// Without a spawn point there is no drive, only a warning.
    void SwitchMode(bool editing);
    void ShowWarning(const std::string& text);

    void OnStart() override;
    void OnFrame() override;

private:
    void BeginDrive();
    void EndDrive();
    void PlaceVehicle() const;

    Ref<LevelEditor> levelEditor;
    std::vector<Ref<Node>> spawnPoints;  ///< Of the drive that is under way.
    float warningAlpha = 0;              ///< Seconds left.
};
