#pragma once

#include "engine/audio/audio.h"
#include "engine/render/texture.h"

namespace ui {
class Image;
class Slider;
class Text;
class TextField;
}  // namespace ui

/// The profile screen: the player's name, picture and flag, and their rank in the career.
class Avatar : public Component {
public:
    /// Nothing for a negative count.
    static std::optional<std::string> RankFor(int modeSelected, int levelsUnlocked);
    /// As stored, or the one that a new player is offered.
    static std::string PlayerName();
    /// Whether the player has answered the screen once, after which it no longer opens by itself.
    static bool Confirmed();
    /// Once answered, the name on the screen is the one that other players see too, with any rude word masked. A blank
    /// one leaves them the name that they saw before, at first the one made up for the player.
    static void ShareName();

    Ref<ui::TextField> InputField;
    Ref<Node> ContinueBtn;

    std::vector<Ref<Node>> CharacterImg;  ///< The buttons.
    std::vector<TexturePtr> charctersImg;
    Ref<Node> tickcharct;
    Ref<ui::Image> CharctImg;

    std::vector<Ref<Node>> flagimages;  ///< The buttons.
    std::vector<TexturePtr> flagsprit;
    Ref<Node> tickflag;
    Ref<ui::Image> flagimage;
    std::vector<Ref<Node>> greetings;
    std::vector<ClipPtr> countrygreetings;
    Ref<AudioSource> cntrygreetings;

    Ref<ui::Slider> slider;
    int totalLevels = 30;
    Ref<ui::Text> rank;

    void OnEnable() override;
    void OnFrame() override;

    void GetCharct(int Index) const;
    void GetFlag(int index) const;
    void GetName() const;
    void CheckState() const { ContinueBtn->SetActive(true); }
    void ContinueAvatar() const;

private:
    int Character() const;
    int Flag() const;
    void ShowChoices() const;
    void updateprogressbar() const;
    void checkrank() const;
};
