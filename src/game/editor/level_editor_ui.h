#pragma once

#include <map>

#include "game/editor/level_editor.h"

class CircleDrawer;
namespace ui {
class Button;
class Dropdown;
class Element;
class Image;
class Slider;
class Text;
class TextField;
class Toggle;
}  // namespace ui

/// The editor's screen. It shows the state of the `LevelEditor` on its node, and holds no part of the map. A control
/// that only calls the editor is bound straight to it, and is not listed here.
class LevelEditorUI : public Component {
public:
    static constexpr int kOrder = 30;
    /// Buttons of which one is marked as chosen.
    using Choice = std::vector<Ref<ui::Button>>;

    // ---- The frame
    Choice stepTabs;                     ///< From `Generation` on.
    std::vector<Ref<Node>> stepWindows;  ///< By step; the first is shown while there is none.
    Ref<Node> menu, processingTerrainWindow, messageWindow;
    Ref<ui::Text> processingTerrainText, messageCaption, messageText;

    /// As for a map whose ground is still to come.
    void InitializeUI();
    void ShowMessage(const std::string& caption, const std::string& body) const;

    // ---- Generation
    Choice generationTabs, patternImages;
    Ref<Node> randomGenerationWindow, advancedGenerationWindow, modsResetWarningWindow;
    Ref<ui::Slider> seedSlider, sizeSlider, bumpsStrengthSlider, treeDensitySlider, waterHeightSlider;
    Ref<ui::Toggle> onlyOnEdgesToggle, flatCenterToggle, enableWaterToggle, frozenWaterToggle;
    std::vector<Ref<ui::Text>> extraObjectButtons;
    Ref<Node> modifyExtraObjectWindow;
    Ref<ui::Dropdown> extraObjectDropdown;
    Ref<ui::Slider> extraObjectDensitySlider;
    Ref<ui::Toggle> extraObjectEdgesOnlyToggle;

    void ToggleMapGenerationApproach(bool random) const;
    void GenerateRandomSeed() const;
    void SetPattern(int id);
    void GenerateTerrain() const;
    void ModifyExtraObject(int objID);
    void SaveExtraObjectChanges();

    // ---- Stamps and paths
    Choice modTypeButtons, modActionButtons, stampButtons, pathPatternButtons, paintTextureButtons;
    Ref<Node> stampSelectorWindow, pathSelectorWindow, pathSettingsPanel, terrainPatternPanel, objectToAddWindow;
    Ref<Node> tapOnScreenText, tapTodrawPathText, drawPathText, applyModText;
    Ref<ui::Element> modsToolsPanel;
    Ref<ui::Text> modificationTypeText, modStrengthText;
    Ref<ui::Slider> modStrengthSlider;
    Ref<ui::Dropdown> addingExtraObjectDropdown;

    void ChangeStampID(int ID) const;
    void ChangePathPatternID(int ID) const;
    void ChangePathWidth(float width) const;
    void SetPaintTextureID(int id) const;
    void PreviewMod() const;
    void ApplyMod() const;
    void RemoveMod() const;

    // ---- Props
    Choice propCategoryTabs;  ///< One for each `PropType`, and last the developers', which lists everything.
    Ref<Node> propSelectorWindow, propButtonsParent;
    /// Adds a cell to the grid, for an entry of `propsDictionary`.
    std::function<void(int propID)> addPropButton;
    Ref<Node> selectPropText, tapToPlacePropText, adjustPropText;
    Ref<ui::Text> selectedPropNameText, extra0NameText, extra1NameText;
    Ref<ui::Image> selectedPropImage;
    Ref<ui::Element> propInteractionMenu;
    Ref<ui::Toggle> alignBySlopeToggle, extra0Toggle, extra1Toggle;

    void ChangePropCategory(int newCategory);
    void OpenPropSelector();
    void SelectProp(int propID) const;
    void AddSpawnPoint() const;
    void ToggleExtra0(bool on) const;
    void ToggleExtra1(bool on) const;

    // ---- Routes
    Ref<Node> routeButtonsParent;
    /// Adds a row to the list, for one of the editor's routes.
    std::function<void(int index, const std::string& name, bool selected)> addRouteButton;
    Ref<Node> selectRouteText, tapToPlaceWaypointText, moveCheckpointText;
    Ref<ui::Element> routeSettingsWindow;
    Ref<ui::TextField> routeNameInputField;

    void RouteNameChanged(const std::string& routeName) const;

    // ---- Mud
    Choice mudStampPatterns;
    Ref<Node> mudWarningMessage, adjustMudText;
    Ref<ui::Element> mudStampSettingsGroup;
    Ref<ui::Text> mudStampsCountText;
    Ref<ui::Slider> mudDepthSlider, mudViscositySlider;

    void ChangeMudStampPattern(int ID) const;

    // ---- Publishing
    Ref<ui::TextField> mapNameField, mapDescriptionField;
    Ref<Node> metaWarning, spawnPointsWarning, readyToUploadText;
    Ref<ui::Text> spawnPointsCountText, propsCountText, mapUploadStatusText, mapVisiblityStatusText;
    Ref<ui::Button> uploadButton, mapRemovalButton;
    Ref<Node> uploadWarningWindow, mapUploadingWindow, removalWarningWindow, mapRemovalWindow;
    Color goodColor, badColor, hiddenColor;

    void MapMetaChanged() const;
    void UploadMap(bool makeVisible) const;
    void RemoveMap() const;

    // ---- The handles and the ring about what is in hand
    std::map<std::string, Ref<ui::Element>> handles;  ///< By the virtual button that each feeds.
    Ref<ui::Text> scaleValueText;
    Ref<CircleDrawer> circleDrawer;
    float currentCircleDrawerRadius = 5;  ///< Metres, about a prop of scale and multiplier 1.
    float circleDrawerMinRadius = 2;

    /// Before it is shrunk to fit the screen.
    float RingRadiusOf(const Prop& prop) const;

    void OnCreate() override;
    void OnStart() override { InitializeUI(); }
    void OnFrame() override;

private:
    /// What the handles stand around.
    struct Subject {
        Vec3 center;
        Vec3 forward = kForward;  ///< Level.
        float radius = 0;
    };

    static void Mark(const Choice& buttons, int chosen);
    /// The first option is `none`, and option k the kind of object k - 1.
    void ListExtraObjects(ui::Dropdown& dropdown, const std::string& none) const;
    void LockStepTabs(bool locked) const;
    void OnLevelCreationStepChanged() const;

    void OnTerrainValuesRandomized();
    void UpdateExtraObjectsButtons() const;
    void UpdateModTools() const;
    void OnModActionChanged() const;
    void OnSelectedPropChanged() const;
    void OnPropStateChanged() const;
    void OnPlacedObjectScaleChanged(float newScale) const;
    void UpdateRouteList() const;
    void OnRouteCreationStepChanged() const;
    void OnSelectedMudStampChanged() const;
    void UpdateFinalizingWindow() const;
    void UpdateUploadButton() const;
    void UpdateMapStatus() const;
    void LevelUploadFinished(bool failed) const;
    void LevelRemovalFinished(bool failed) const;

    void UpdateCircleDrawer() const;
    Subject HeldSubject() const;
    /// The nearest pixel, to the right and down, at which the window and the tabs leave a handle free.
    Vec2 ClearOfWindows(Vec2 pixel, float handleRadius) const;
    void PoseButtons() const;

    Ref<LevelEditor> levelEditor;
    std::shared_ptr<const LevelEditorResources> editorResources;
    std::array<ExtraObjectReference, 3> usedExtraObjects;  ///< They reach the map only by generating.
    int lastExtraObjectSelected = 0;
    int selectedTerrainPatternID = 0;
    int selectedPropCategory = 0;
};
