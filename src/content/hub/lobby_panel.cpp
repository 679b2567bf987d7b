// The window in which a room is chosen: the kind of game, where, for what stake, and with whom.
#include <fmt/format.h>

#include "content/hub/hub_scene.h"
#include "content/maps/browser.h"
#include "content/maps/maps.h"
#include "content/scenes/free_roam.h"
#include "game/foundation/trails.h"
#include "game/multiplayer/lobby.h"

namespace {

constexpr Vec2 kMapPicture{272, 176};
constexpr float kSideWidth = 320;
constexpr float kBodyHeight = 296;
// In dollars, in the order of the dropdown, which reports a position and not an amount.
constexpr std::array kBets{0, 100, 500, 1000, 5000};

struct Kind {
    GameType type;
    const char* title;
    const char* rules;
};
// The tabs are made in this order and `kind` holds a position in it, so entries can be moved
// freely, but the type has to be read from the entry.
constexpr std::array kKinds{
    Kind{GameType::FreeRoam, "Free roam", "Up to five drivers. Explore, winch each other out and hitch a ride."},
    Kind{GameType::CaptureTheFlag, "Capture the flag", "Two against two. It starts when four drivers are in."},
    Kind{GameType::TrailRace, "Trail race", "One against one. The winner takes the bet."},
};

// 0 gives "Free race" and 500 gives "$500".
std::string BetText(int bet) {
    return bet == 0 ? "Free race" : fmt::format("${}", bet);
}

/// Holds what the player has chosen so far, and keeps the window in step with that and with the lobby.
struct LobbyPanel : Component {
    Ref<Lobby> lobby;
    size_t kind = 0;
    // A position in OpenMaps, and equally in `mapCards`.
    size_t map = 0;
    std::string communityMap;  ///< Its id. In free roam it goes before `map`.
    // A position in Trails::trails that is also sent as the race's id: Terms indexes with it,
    // while ListRaces passes it to GetByID. The two must agree.
    int trail = 0;
    // The amount itself, not its place in kBets.
    int bet = 0;

    std::vector<Ref<ui::Button>> mapCards;
    Ref<Node> mapPage, racePage, raceList, spinner;
    Ref<ui::Text> rules, status;
    Ref<ui::Button> play, cancel, communityButton;

    // The id is kept when the player changes tabs but only counts in free roam. Pick a community
    // map, go to "Capture the flag" and `map` applies; go back and the community map is chosen
    // again.
    bool OnCommunityMap() const { return kKinds.at(kind).type == GameType::FreeRoam && !communityMap.empty(); }

    // Trail and bet are filled in for a race only, so a bet left over from that tab doesn't reach
    // the other kinds of game.
    RoomTerms Terms() const {
        const GameType type = kKinds.at(kind).type;
        if (OnCommunityMap()) return {.type = type, .scene = kCommunityMapScene, .communityMap = communityMap};
        if (type != GameType::TrailRace) return {.type = type, .scene = OpenMaps()[map].scene};
        return {.type = type, .scene = Trails::trails.at(trail).MapName, .trail = trail, .bet = bet};
    }

    // Brings the window up to date each time it is shown. It reads the lobby and the widgets, so
    // those must be set before the window is first opened.
    void OnEnable() override { Refresh(); }

    void Refresh() const {
        const bool racing = kKinds.at(kind).type == GameType::TrailRace;
        mapPage->SetActive(!racing);
        racePage->SetActive(racing);
        rules->text = kKinds.at(kind).rules;
        // At most one card is marked, and none while a community map is in use, though `map` keeps
        // its value.
        for (size_t i = 0; i < mapCards.size(); ++i) mapCards[i]->selected = i == map && !OnCommunityMap();
        communityButton->node.SetActive(kKinds.at(kind).type == GameType::FreeRoam);
        communityButton->selected = OnCommunityMap();

        status->text = lobby->Status();
        status->color = lobby->Failed() ? kit::TheTheme().bad : kit::TheTheme().muted;
        spinner->SetActive(lobby->Searching());
        // Play and Cancel take turns: while the lobby searches, only Cancel can be used.
        play->interactable = !lobby->Searching();
        cancel->node.SetActive(lobby->Searching());
    }

    void ListRaces() const {
        // The list is rebuilt from nothing, so rows for races that have gone don't linger.
        raceList->DestroyChildren();
        const kit::Parent list(*raceList);
        if (lobby->OpenRaces().empty()) list.Caption("Nobody is waiting for a race. Open one yourself.");
        for (const RoomTerms& race : lobby->OpenRaces()) {
            // Takes a copy of the terms, as the lobby's list may change while the row is on
            // screen. It plays the host's terms, not those chosen in this window.
            const auto row = list.Item("Race", [this, race] { lobby->Play(race); });
            row.Icon("flag-checkered").Accent();
            row.Text(Trails::GetByID(race.trail)->TrailName).OneLine().Width(112);
            row.Caption(race.host).OneLine().Grow();
            row.Heading(BetText(race.bet)).FontSize(21).OneLine();
        }
    }
};

void AddCommunityChoice(const kit::Box& page, Node& root, LobbyPanel& panel) {
    const auto button = page.Button("Community map").WithIcon("earth");
    Node& chooser = AddCommunityMapChooser(
        root, [&panel, label = Ref<ui::Text>(button)](const std::string& id, const std::string& name) {
            // Leaves `map` alone; OnCommunityMap puts this id before it.
            panel.communityMap = id;
            label->text = "Community map: " + name;
            panel.Refresh();
        });
    button->clicked.Add([&chooser] { chooser.SetActive(true); });
    panel.communityButton = button;
    panel.lobby->scenes.emplace_back(kCommunityMapScene);
}

void AddMapPage(const kit::Box& page, Node& root, LobbyPanel& panel) {
    panel.mapPage = page;
    const kit::Box cards = page.Row();
    for (const OpenMap& map : OpenMaps()) {
        // The size before push_back is the card's own position: 0 for the first, 1 for the second.
        // Each pass must therefore add exactly one card, in the order of OpenMaps.
        const auto card = cards.Item(map.title, [&panel, index = panel.mapCards.size()] {
            panel.map = index;
            // Without this OnCommunityMap would stay true, and the map just picked would be
            // ignored.
            panel.communityMap.clear();
            panel.Refresh();
        });
        card.Vertical().Grow().Picture(OpenMapPicture(map.scene), kMapPicture);
        card.Heading(map.title);
        panel.mapCards.push_back(card);
        panel.lobby->scenes.emplace_back(map.scene);
    }
    AddCommunityChoice(page, root, panel);
}

void AddRacePage(const kit::Box& page, LobbyPanel& panel) {
    panel.racePage = page;
    std::vector<std::string> trails, bets;
    for (const Trails::Trail& trail : Trails::trails) trails.emplace_back(trail.TrailName);
    for (const int bet : kBets) bets.push_back(BetText(bet));
    // Both dropdowns start at 0, which matches the panel's starting `trail` and `bet`. Position 2
    // among the bets stands for 500.
    page.Dropdown("Trail", trails, 0, [&panel](int id) { panel.trail = id; });
    page.Dropdown("Bet", bets, 0, [&panel](int index) { panel.bet = kBets.at(index); });
    page.Divider();
    page.Heading("Open races").FontSize(21);
    panel.raceList = page.List().Grow();
}

void AddSide(const kit::Box& side, LobbyPanel& panel) {
    constexpr int kLongestPassword = 24;
    Lobby& lobby = *panel.lobby;
    panel.rules = side.Text("");
    side.Spacer();
    side.Caption("Friends who type the same password meet in a room of their own.");
    // Goes straight to the lobby as it is typed and is not part of Terms.
    side.Field("Password (optional)", [&lobby](const std::string& typed) { lobby.password = typed; })->maxLength =
        kLongestPassword;
    // Terms is worked out at the click, so it takes in whatever was chosen last.
    panel.play = side.Button("Play", kit::kConfirmKeys, [&panel] { panel.lobby->Play(panel.Terms()); })
                     .Primary()
                     .WithIcon("play")
                     .Height(64);
}

}  // namespace

Node& AddLobbyPanel(Node& parent) {
    const kit::Window window = kit::Window(parent, "Play online", 984).Closable();
    // Hidden before the panel is added, because showing it runs OnEnable and Refresh, which need
    // the lobby, pages and texts that are only set further down.
    window.Hidden();
    auto& panel = window.node.Add<LobbyPanel>();
    auto& lobby = window.node.Add<Lobby>();
    // Needed before AddMapPage, which adds the maps' scenes to the lobby through the panel.
    panel.lobby = lobby;

    std::vector<std::string> titles;
    for (const Kind& kind : kKinds) titles.emplace_back(kind.title);
    window.Tabs(titles, [&panel](int kind) {
        panel.kind = kind;
        panel.Refresh();
    });
    const kit::Box body = window.Row().Gap(16).Aligned(ui::Align::Stretch).Height(kBodyHeight);
    AddMapPage(body.Column().Grow(), parent, panel);
    AddRacePage(body.Column().Grow(), panel);
    AddSide(body.Card().Width(kSideWidth), panel);

    const kit::Box foot = window.Row().Height(kit::TheTheme().target);
    panel.spinner = foot.Spinner();
    panel.status = foot.Text("").Named("Status").OneLine().Grow();
    panel.cancel = foot.Button("Cancel", [&lobby] { lobby.Cancel(); });

    // Fills the list once for the first opening. OnEnable only refreshes the rest of the window,
    // and after this the races are listed again only when the lobby changes.
    panel.ListRaces();
    lobby.changed.Add(panel, [&panel] {
        panel.ListRaces();
        panel.Refresh();
    });
    return window;
}
