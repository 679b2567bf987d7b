#pragma once

#include "engine/scene/node.h"

/// A cut-scene's camera, which keeps turned to its subject.
class CutsceneCamera : public Component {
public:
    Ref<Node> LookAt;
    Vec3 aimOffset;  ///< From the subject, along the world's axes.

    void OnLateFrame() override;
};

/// One level's figures, and the hooks through which its triggers and cut-scenes talk to the level's manager.
class LevelInfo : public Component {
public:
    static constexpr int kOrder = 5;  ///< Starts after the manager, which makes the vehicle.
    static constexpr const char* kDesertAndSnow = "Desert and Snow";

    bool isFromResources = false;  ///< It brings its environment with it.
    std::string nameOfEnvToLoad = "MuddyJungle";
    std::string typeOfEnv = "Desert";  ///< Or "Snow".
    Ref<Node> LevelStartPoint;
    int LevelPrice = 0;      ///< Coins for a win.
    int LevelTime = 0;       ///< Seconds.
    float startingFuel = 1;  ///< The share of a tank.
    bool ShowObjectivePanel = true;
    bool ShowFuelCounter = false;
    std::string ObjectiveText;

    Ref<Node> StartCutscene;
    Ref<CutsceneCamera> MyCarVirtualCam;
    Ref<Node> FinshCutsceneCarPos;
    Ref<Node> CutscenCar;

    void OnCreate() override;
    void OnStart() override;

    static void ChangeGearToLow();
    static void ChangeBGAUdioMuteStatus(bool status);
    static void CheckForBrakeTutorial();
    static void CheckForGearTutorial();
    static void CheckForLeftRightTutorial();
    static void CheckPointTutComplete();
    static void LevelCompleteAfterCutscene();
    static void ClickButtonSound();

    /// Call it before the cut-scene's own camera is shown, while the player's is still the main one.
    void HideControlsOnCutscene();
    void EnableControlsAfterCutsceneCutscene() const;
    void ChangeCameraFarTo01();
    void ChangeCameraFarClipPlaneToDefault() const;
    void EnableDisableGameplayUI(bool status);
    /// A copy of the player's vehicle that stands on its brakes and answers no trigger.
    void SpawnCarForFinishCutScene();

private:
    Ref<Node> mainCamera;
    float defaultfieldOfView = 0;  ///< Despite its name, a far plane.
    float defaultCameraFarClipPlane = 130;
};
