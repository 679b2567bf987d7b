#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

class SceneLoader;
struct FleetEntry;

/// The free-roam menu, "Menu": what to drive, what to tow, and where to go. Every free-roam scene returns to it.
class Hub : public Component {
public:
    static inline Ref<Hub> Instance;

    Ref<SceneLoader> loadingPanel;
    Pose stand;  ///< Where the chosen vehicle is shown.
    /// Raised at the start, and when the vehicle or the trailer's load has changed.
    Event<> choiceChanged;

    static const FleetEntry& Vehicle();
    /// Null for an empty trailer.
    static const FleetEntry* Load();
    static bool CanCarry(const FleetEntry& load);
    /// The others set out without the trailer.
    static bool CanTow(const FleetEntry& vehicle);

    void ChooseVehicle(const FleetEntry& vehicle);
    /// The next one, or with -1 the one before, of those that the player may drive.
    void StepVehicle(int step);
    void ChooseLoad(const FleetEntry* load);
    /// To any scene, behind the loading panel.
    void Leave(const std::string& scene) const;
    /// Alone, to a driving scene.
    void Roam(const std::string& scene) const;

    static bool SlideAccelerator();
    static void SetSlideAccelerator(bool on);
    static bool GameSound();
    static void SetGameSound(bool on);

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowVehicle();

    Ref<Node> shown_;
};
