/*
 * Runs the chat panel: it sends the typed lines, shows the received ones and lists the players
 * with their mute buttons. A line leaves through the local player's `VantorTransformView` with
 * markup around the name. On arrival it is rebuilt from the `RoomPlayer` that sent it, and the end
 * tag of the name tells a spoken line from an arrival. The rows reach the chat through
 * `ChatBox::Instance`, which `OnCreate` sets, and the muted players kept there decide which lines
 * are dropped.
 */
#include "game/multiplayer/chat_box.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/foundation/game_state.h"
#include "game/foundation/utility.h"
#include "game/multiplayer/transform_view.h"
#include "protocol/fields.h"
#include "protocol/room_messages.h"

namespace {

// `AsSaidBy` looks for these exact texts in a received line. A colour that the receiving game does
// not list is shown as the first one here.
constexpr std::array kColors{"#00ffffff", "#ff00ffff", "#a52a2aff", "#00ff00ff", "#add8e6ff", "#ffa500ff", "#ffff00ff"};
constexpr size_t kLinesKept = 100;
constexpr size_t kMaxLineBytes = 800;
constexpr float kSlideRate = 10;  // 1/s
constexpr std::string_view kEndOfName = "</color>";

std::string Literal(std::string_view text, size_t maxBytes) {
    // The text is cut before it is escaped, so the limit counts raw bytes and cannot split an
    // escape in two.
    return ui::EscapeRichText(protocol::OneLine(text, maxBytes));
}

std::string NameOf(const RoomPlayer& player) {
    return Literal(player.name, protocol::kMaxNameBytes);
}

std::string NamePrefix(const std::string& color, const std::string& name) {
    return fmt::format("<color={}>[{}] {}", color, name, kEndOfName);
}

std::string ArrivalLine(const std::string& name) {
    return "<i>" + name + " has joined </i>";
}

/// The sender wrote the markup and the name in it, so only the words and the choice of colour are taken from there.
std::string AsSaidBy(const RoomPlayer& sender, std::string_view line) {
    // For "<color=#ffa500ff>[Ann] </color>hello", the part before the tag yields the colour and
    // the part after it yields "hello". "Ann" is thrown away for the name that the room gives the
    // sender.
    const size_t end = line.find(kEndOfName);
    if (end == line.npos) return ArrivalLine(NameOf(sender));
    const auto color =
        std::ranges::find_if(kColors, [&](const char* each) { return text::Contains(line.substr(0, end), each); });
    return NamePrefix(color == kColors.end() ? kColors.front() : *color, NameOf(sender)) +
           Literal(line.substr(end + kEndOfName.size()), kMaxLineBytes);
}

}  // namespace

void PlayerTab::Fill(const RoomPlayer& player, bool muted) {
    playerRef = player;
    playerNameText->text = player.name;
    playerNameText->color = player.local ? localPlayerColor : otherPlayerColor;
    // The player's own row shows neither button; any other row shows exactly one.
    muteButton->SetActive(!player.local && !muted);
    unMuteButton->SetActive(!player.local && muted);
}

void PlayerTab::MutePlayer() {
    // `playerRef` is set by `Fill`, which must have run before either button is used.
    ChatBox::Instance->MutePlayer(*playerRef);
    Fill(*playerRef, true);
}

void PlayerTab::UnMutePlayer() {
    ChatBox::Instance->UnMutePlayer(*playerRef);
    Fill(*playerRef, false);
}

void ChatBox::OnCreate() {
    Instance = this;
    myColor = Random::Shared().Pick(kColors);
    myName = NameOf(Rooms::LocalPlayer());
    // Outside multiplayer the setup ends here, so none of the handlers below are added.
    if (GameState::GameMode != GameMode::Multiplayer) return node.SetActive(false);
    ChangeTab(true);
    keyboard->submitted.Add(*this, [this](const std::string& typed) {
        SendChatMessage(typed);
        keyboard->Set("");
    });
    Rooms::On().playerEntered.Add(*this, [this](const RoomPlayer&) { UpdatePlayersList(); });
    Rooms::On().playerLeft.Add(*this, [this](const RoomPlayer&) { UpdatePlayersList(); });
}

void ChatBox::OnFrame() {
    constexpr float kOutOfSight = 0.02f;
    // `SendJoiningMessage` uses the player's own view without testing it, so it has to wait until
    // there is one. The flag keeps it to a single message.
    if (!joiningMessageSent && VantorTransformView::Mine()) SendJoiningMessage();
    // Each frame covers a share of the remaining way: at 60 frames a second, 10/60 or a sixth of
    // it.
    expandRatio = Lerp(expandRatio, ChatExpanded ? 1 : 0, kSlideRate * Time::Delta());
    // Easing comes ever closer to 0 without quite arriving, so the panel is switched off a little
    // before.
    ChatBoxHolder->node.SetActive(expandRatio > kOutOfSight);
    // At a ratio of 0 the panel stands one full width to the left, at 0.25 three quarters of it.
    ChatBoxHolder->node.SetLocalPosition(kLeft * (1 - expandRatio) * ChatBoxHolder->size.x);
    ChatBoxHolder->alpha = expandRatio;
}

void ChatBox::ChangeTab(bool chat) {
    chatButton->selected = chat;
    playerListButton->selected = !chat;
    chatTab->SetActive(chat);
    playerListTab->SetActive(!chat);
    UpdatePlayersList();
}

void ChatBox::TouchUp() const {
    keyboard->BeginEditing();
}

std::string ChatBox::AddMyName(const std::string& text) const {
    return NamePrefix(myColor, myName) + text;
}

void ChatBox::SendChatMessage(const std::string& text) const {
    const VantorTransformView* view = VantorTransformView::Mine();
    if (!view || text::Trim(text).empty()) return;
    // The typed words are cleaned and escaped before the name is added; escaping afterwards would
    // spoil the markup of the name, which the receiver searches for.
    view->SendChatMessage(AddLineBreak(AddMyName(ui::EscapeRichText(Utility::CleanBadWords(text)))));
}

void ChatBox::SendJoiningMessage() {
    joiningMessageSent = true;
    VantorTransformView::Mine()->SendChatMessage(AddLineBreak(ArrivalLine(myName)));
}

void ChatBox::ReceiveChatMessage(const std::string& text, const RoomPlayer& player) {
    // Lines from a muted player are not kept, so unmuting does not bring them back.
    if (IsMuted(player)) return;
    lines.push_back(AsSaidBy(player, text));
    // One line is added per call, so removing one is enough to hold the limit.
    if (lines.size() > kLinesKept) lines.pop_front();
    ChatText->text = text::Join({lines.begin(), lines.end()}, "\n");
    scrollRect->ScrollToEnd();
    const bool spoken = text::Contains(text, kEndOfName);
    // Arrivals do not blink, and a blink under way is not started again.
    if (spoken && !blinking.Running()) blinking = Start(Blink());
}

Routine ChatBox::Blink() {
    constexpr int kFrames = 40;
    constexpr float kFadePerFrame = 0.1f;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The alpha falls from 1 at frame 0 to 0 at frame 10 and is back at 1 at frame 20, so 40
        // frames make two blinks.
        ChatTabArrow->color.a = 1 - PingPong(static_cast<float>(frame) * kFadePerFrame, 1);
        co_await NextFrame();
    }
}

bool ChatBox::IsMuted(const RoomPlayer& player) const {
    // Players are compared by address, so two with the same name are muted separately.
    return std::ranges::count(mutedPlayers, &player, &Ref<const RoomPlayer>::Get) > 0;
}

void ChatBox::MutePlayer(const RoomPlayer& player) {
    // This changes the list and leaves the rows alone. Rebuilding them here would destroy the
    // `PlayerTab` that is calling, which still has to refill itself.
    if (!IsMuted(player)) mutedPlayers.emplace_back(player);
}

void ChatBox::UnMutePlayer(const RoomPlayer& player) {
    std::erase_if(mutedPlayers, [&](const Ref<const RoomPlayer>& muted) { return muted.Get() == &player; });
}

void ChatBox::UpdatePlayersList() {
    for (Node* row : std::exchange(playerTabs, {})) row->DestroyNow();
    for (const RoomPlayer* player : Rooms::Players()) {
        Node& row = *playerTabs.emplace_back(Instantiate(playerTabTemplate, playerListTab));
        // New rows take their mute state from `mutedPlayers`, so it outlives the rebuild.
        row.Require<PlayerTab>().Fill(*player, IsMuted(*player));
    }
}
