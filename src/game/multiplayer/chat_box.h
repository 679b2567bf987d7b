#pragma once

#include <deque>

#include "engine/math/color.h"
#include "engine/scene/template.h"

class RoomPlayer;
namespace ui {
class Button;
class Element;
class Graphic;
class ScrollView;
class Text;
class TextField;
}  // namespace ui

/// One row of the player list.
class PlayerTab : public Component {
public:
    Ref<ui::Text> playerNameText;
    Ref<Node> muteButton;
    Ref<Node> unMuteButton;
    Color otherPlayerColor;
    Color localPlayerColor;

    void Fill(const RoomPlayer& player, bool muted);
    void MutePlayer();
    void UnMutePlayer();

private:
    Ref<const RoomPlayer> playerRef;
};

/// The room's chat and its list of players, on a panel that slides in from the left. Hidden outside a room.
class ChatBox : public Component {
public:
    static inline Ref<ChatBox> Instance;

    Ref<ui::Element> ChatBoxHolder;
    Ref<ui::Text> ChatText;
    Ref<ui::ScrollView> scrollRect;
    Ref<ui::TextField> keyboard;
    Ref<ui::Graphic> ChatTabArrow;  ///< Blinks for a new line.
    Ref<Node> chatTab, playerListTab;
    Ref<ui::Button> chatButton, playerListButton;
    TemplatePtr playerTabTemplate;
    bool ChatExpanded = false;

    void ToggleChat() { ChatExpanded = !ChatExpanded; }
    void ChangeTab(bool chat);
    /// Begins a line.
    void TouchUp() const;

    void SendChatMessage(const std::string& text) const;
    void ReceiveChatMessage(const std::string& text, const RoomPlayer& player);
    void MutePlayer(const RoomPlayer& player);
    void UnMutePlayer(const RoomPlayer& player);

    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsMuted(const RoomPlayer& player) const;
    void SendJoiningMessage();
    void UpdatePlayersList();
    std::string AddMyName(const std::string& text) const;
    static std::string AddLineBreak(const std::string& text) { return "\n" + text; }
    Routine Blink();

    std::string myName;  ///< Ready to stand in a rich text.
    std::string myColor;
    float expandRatio = 0;
    bool joiningMessageSent = false;
    std::deque<std::string> lines;
    std::vector<Ref<const RoomPlayer>> mutedPlayers;
    std::vector<Ref<Node>> playerTabs;
    Task blinking;
};
