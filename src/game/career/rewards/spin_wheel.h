// The prize wheel, and the panel that counts its spins.
#pragma once

#include "engine/render/texture.h"
#include "game/career/rewards/day_timer.h"
#include "game/career/saved_keys.h"

class AudioSource;
struct Prize;
namespace ui {
class Button;
class Image;
class ParticleBurst;
}  // namespace ui

struct SpinItem {
    std::string text;
    TexturePtr icon;
    int chance = 1;
    Color color;
};

/// The slice that a draw of 0..999 falls on.
int SliceForDraw(const std::vector<SpinItem>& items, int draw);

/// Turns, slows down, and stops on a slice that was drawn by weight beforehand. Angles are degrees.
class SpinWheelManager : public Component {
public:
    static inline Ref<SpinWheelManager> instance;

    std::vector<SpinItem> items;
    Ref<Node> wheel;
    Ref<Node> handle;  ///< The pointer.
    Ref<ui::Button> startButton;
    Ref<ui::ParticleBurst> happyParticle;
    Ref<AudioSource> beepAudio;
    Ref<AudioSource> winAudio;
    bool reverseWheelRotation = false;
    bool reverseHandleRotation = false;
    float spinSpeed = 400;
    float minSpinSpeed = 40;
    int spinRounds = 7;

    // ---- How `AutoGenerateSpin` draws it
    Ref<Node> autoGenerateParent;
    Color pinColor;
    bool randomColor = true;
    bool hasItemSpace = true;
    float spaceSize = 5;
    Color spaceColor;
    bool generateItemsText = true;
    float itemsTextPosition = 100;
    Color itemsTextColor;
    int itemsTextSize = 35;
    bool itemsHasOutline = true;
    Color itemsOutlineColor = kBlack;
    bool generateItemsIcon = true;
    float itemsIconPosition = 190;
    float itemsIconSize = 45;

    bool sorry = false;  ///< The last prize was no coins.
    int selectedItem = 0;

    void OnEnable() override { instance = this; }
    void OnFrame() override;

    virtual void OnSpinButtonClick();
    virtual void OnFinishedSpin();
    /// False, with the reason in the log, if the wheel is not set up to turn.
    bool Spin();
    bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
    void showresult() const;

    void AutoGenerateSpin();
    void AddSlice(SpinItem item);
    void RemoveSlice(int index);
    // For developers.
    void TestAddRandomSlice();
    void TestRemoveLastSlice() { RemoveSlice(int(items.size()) - 1); }

private:
    float ItemDegree() const { return 360.0f / float(items.size()); }
    float Direction() const { return reverseWheelRotation ? -1 : 1; }
    void TurnAtFullSpeed();
    void SlowDown();
    void CountTurn();
    void ShowAngle();
    void AdjustHandleRotation();
    const Prize* SelectedPrize() const;

    bool PrepareItems();
    void GenerateSlices() const;
    void GenerateSpacesAndPins() const;
    void GenerateItems() const;

    bool isSpinning = false;
    bool isSpinningFianl = false;
    int mSpinCount = 0;
    float rotationSpin = 0;  ///< Within the current turn: 0 down to -360.
    float finalRotation = 0;
    bool tickSFXPlayed = false;
};

class spintimer : public Component {
public:
    /// As `CoinsToAdd`: the prize was a spin.
    static constexpr int kAnotherSpin = -1;
    static constexpr DayTimer kAdvertSpinTimer{CareerKeys::kAdvertSpinTimer};
    static constexpr DayTimer kFreeSpinTimer{CareerKeys::kFreeSpinTimer, DayTimer::Stores::Start};

    static inline Ref<spintimer> instance;

    Ref<ui::Button> spinButton;
    Ref<ui::Button> backbutton;
    Ref<Node> watchadforspin;
    Ref<Node> arrow;
    Ref<Node> congratspanel;
    Ref<Node> confetti;
    Ref<Node> Timmer;
    Ref<Node> CoinsAttractor;
    Ref<ui::Text> timeText;
    Ref<ui::Text> coinstext;
    Ref<ui::Text> CoinsDisplayText;
    Ref<ui::Text> CongratsPanelTitle;
    Ref<ui::Text> CongratsRewardText;
    Ref<ui::Text> ClaimCloseButtonText;
    Ref<ui::Text> SpinCounter;
    Ref<ui::Image> RewardImage;
    std::vector<TexturePtr> rewardSprites;  ///< One for each slice.
    Ref<SpinWheelManager> spinWheelManager;
    std::vector<Ref<Component>> CircleAnimations;  ///< They run only while the wheel turns.
    int CoinsToAdd = 0;
    bool ispining = true;  ///< The next spin starts the advert spin's wait.

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Charges for a spin that has begun.
    void onclick();
    /// Words the prize of a slice, and offers what comes next.
    void Announce(int slice, const Prize* prize);
    void ClaimSpinRewardButton();
    /// The spin that an advert pays.
    void watchtospin();
    void soundmainmenu() const { spinWheelManager->sorry = false; }
    static bool IsEligibleForReward() { return kFreeSpinTimer.Started() && kFreeSpinTimer.Over(); }

private:
    static void GrantReward();
    void Word(const std::string& title, const std::string& text, const std::string& button) const;
    void OfferSpin() const;
    Routine CheckTimer();
    Routine CoinsIncrement();
    Routine wiatforpanle();

    Task timer_;
};
