/*
 * Builds the chat window of a multiplayer room and wires its widgets into a ChatBox, which does
 * the work. The tool bar's button opens and closes it, and two tabs switch between the messages
 * and the player list. Rows of that list come from a template, made once here and built by
 * BuildPlayerRow.
 */
#include "content/screens/chat_panel.h"

#include "content/screens/hud/hud.h"
#include "game/foundation/game_state.h"
#include "game/multiplayer/chat_box.h"

namespace {

constexpr Vec2 kPanelSize{352, 280};
constexpr int kLongestLine = 120;

void BuildPlayerRow(Node& root) {
    auto& tab = root.Add<PlayerTab>();
    const kit::Box row = kit::Box(root).Horizontal().Height(kit::TheTheme().target).Pad(8, 0).Gap(8);
    row.Icon("account").Muted();
    tab.playerNameText = row.Text("").OneLine().Grow();
    // Both buttons are built into the row, and PlayerTab holds a reference to each.
    tab.muteButton = row.IconButton("volume-high", "Mute", [&tab] { tab.MutePlayer(); }).Ghost();
    tab.unMuteButton = row.IconButton("volume-off", "Unmute", [&tab] { tab.UnMutePlayer(); }).Danger();
    tab.localPlayerColor = kit::TheTheme().accent;
    tab.otherPlayerColor = kit::TheTheme().text;
}

void AddChatPage(const kit::Box& page, ChatBox& chat) {
    chat.chatTab = page;
    const auto lines = page.List().Grow().Pad(6, 0);
    // Keeps the newest line in view as messages arrive.
    lines->followsEnd = true;
    chat.scrollRect = lines;
    chat.ChatText = lines.Text("").Rich().FontSize(16);

    const kit::Box entry = page.Row();
    chat.keyboard = entry.Field("Say something").Grow();
    chat.keyboard->maxLength = kLongestLine;
    entry.IconButton("keyboard", "Type", KeyCode::Enter, [&chat] { chat.TouchUp(); }).Ghost();
}

}  // namespace

void AddChatPanel(const HudLayout& screen) {
    // Leaves before anything is built, so in other modes the tool bar has no chat button either.
    if (GameState::GameMode != GameMode::Multiplayer) return;
    const Assembly assembly;
    const kit::Box root = screen.topLeft.Group("ChatBox");
    auto& chat = root.node.Add<ChatBox>();
    const auto opener = ToolButton(screen.toolbar, "message-text", "Chat", KeyCode::Y, [&chat] {
        chat.ToggleChat();
        // There is no keyboard to bring up, so an opened chat takes the keys at once: else the words typed next drive.
        if (chat.ChatExpanded) chat.TouchUp();
    });
    chat.ChatTabArrow = opener.node.GetInChildren<ui::Icon>();

    const kit::Box panel = root.Panel().Size(kPanelSize.x, kPanelSize.y).Pad(8).Gap(8);
    chat.ChatBoxHolder = *panel;
    // ChangeTab takes true for the messages, so tab 0 gives true and tab 1 false.
    const auto tabs = panel.Tabs({"Messages", "Players"}, [&chat](int tab) { chat.ChangeTab(tab == 0); });
    // The children follow the order of the labels above, so swapping the labels means swapping
    // these two.
    chat.chatButton = tabs.node.Child(0).Require<ui::Button>();
    chat.playerListButton = tabs.node.Child(1).Require<ui::Button>();
    AddChatPage(panel.Column().Grow(), chat);
    chat.playerListTab = panel.List().Grow().Gap(0);
    chat.playerTabTemplate = MakeTemplate("Player", BuildPlayerRow);
}
