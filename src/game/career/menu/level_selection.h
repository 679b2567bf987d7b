// Choosing what to play: the locks of the later modes, and a mode's grid of levels.
#pragma once

#include "engine/scene/component.h"

class SceneLoader;
namespace ui {
class Button;
}

/// Keeps the overlays that lock modes 2 and 3.
class ModesCheker : public Component {
public:
    static inline Ref<ModesCheker> Instance;

    Ref<Node> Mode2lock;
    Ref<Node> Mode3lock;
    // The advert buttons that open them.
    Ref<Node> Reward2;
    Ref<Node> Reward3;

    void OnStart() override;

    void unlockmode2() const;
    void unlockmode3() const;

private:
    void ShowLocks() const;
};

/// The grid of the current mode. It opens with the highest open level chosen, and offers the one after it.
class LevelSelection : public Component {
public:
    /// The children of a level button.
    enum Mark { kFace, kSelected, kOpen, kLock };

    static inline Ref<LevelSelection> instance;

    Ref<Node> ModeSelectionPanel;
    Ref<SceneLoader> loadingPanel;
    std::vector<Ref<ui::Button>> levelButtons;
    // The offers of the next level, by the frontier at which each is shown: of mode 0, mode 1, and modes 2 and 3.
    std::vector<Ref<Node>> Rewardbtn;
    std::vector<Ref<Node>> Rewardbtn1;
    std::vector<Ref<Node>> Rewardbtn2;

    void OnEnable() override { CheckUnlockLevels(); }
    void OnStart() override { instance = this; }

    void CheckUnlockLevels();
    void SelectLevel(int level) const;
    /// Starts the chosen level.
    void next() const;
    void Back() const;

    // Each opens the levels up to that one, for an advert or for coins.
    void TrainingModeLevelsUnlock(int level) { Open(0, level); }
    void Mode1LevelsUnlock(int level) { Open(1, level); }
    void Mode2LevelsUnlock(int level);
    void BuyLevelsMode1(int level) { Buy(1, level); }
    void BuyLevelsMode2(int level);

    // Training levels 1 to 4 can also be opened singly, which shows until the grid is next opened.
    void unlocklevel(int level) const;
    void BuylevelsTraingMode(int level) const;
    void unlockedLEVELS() const;

private:
    void Open(int mode, int level);
    void Buy(int mode, int level);
    void ShowOpen(int level, bool open) const;
    void Choose(int level) const;
    Routine ButtonsAnim();

    Task animation_;
};
