/*
 * Builds the page on which a level of the current mode is picked: a grid of cards over a foot with
 * the chosen level's words, the offers to unlock the next one, and Start. One set of cards serves
 * whichever mode is current, because titles, pictures and routes are read when a card is shown or
 * painted and not when it is built. Clicks go to LevelSelection, which also receives the cards and
 * offers in lists ordered by level. MainMenu keeps the page itself and the prompt on Start. The
 * page copies menu.modePanel, so the mode page must exist before it.
 */
#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "content/career/menu/widgets.h"
#include "content/screens/loading_panel.h"
#include "engine/shapes/shapes.h"
#include "engine/ui/painter.h"
#include "game/career/level/catalogue.h"
#include "game/career/menu/level_selection.h"
#include "game/career/progress.h"
#include "game/career/rewards/reward_manager.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/economy.h"

namespace career_menu {
namespace {

using kit::TheTheme;

constexpr Vec2 kPicture{224, 140};

/// The level's route, as on a map.
void PaintRoute(int level, ui::Painter& painter, const Rect& box) {
    constexpr float kSquare = 17;  // Of the board that routes are written on, a1 to g7.
    shapes::Path corners;
    for (const Yaml& square : Career::LevelRow(Career::Mode(), level)["route"].Items()) {
        // Squares are measured from d4, the middle of the board. "a1" gives (-3, -3), which is 51
        // units from the middle both ways, and "d4" gives (0, 0). The middle itself is moved 24
        // units sideways in the picture.
        const Vec2 fromMiddle(square.Scalar().at(0) - 'd', square.Scalar().at(1) - '4');
        corners.emplace_back(box.Center() + Vec2(24, 0) + fromMiddle * kSquare, 0);
    }
    const shapes::Path route = shapes::Rounded(corners, kSquare * 0.7f, 4);
    // The broad dark line is drawn along the whole route before the narrow light one. Doing both
    // for each piece in turn would let the rim of one piece cover the stroke of the piece before
    // it.
    for (const auto& [width, color] : {std::pair(8.0f, TheTheme().backdrop), std::pair(4.0f, TheTheme().text)}) {
        for (size_t i = 1; i < route.size(); ++i) {
            painter.Line(Vec2(route[i - 1]), Vec2(route[i]), width, color);
            // A disc as wide as the line rounds off the joint between two pieces.
            painter.Disc(Vec2(route[i]), width / 2, color);
        }
    }
    // The start is marked in the text colour and the finish in the accent. The dark disc beneath
    // is 2 units larger, which leaves a rim.
    for (const auto& [end, color] :
         {std::pair(route.front(), TheTheme().text), std::pair(route.back(), TheTheme().accent)}) {
        painter.Disc(Vec2(end), 8, TheTheme().backdrop);
        painter.Disc(Vec2(end), 6, color);
    }
}

// Levels count from 0 in the code and from 1 on the screen.
ui::Button& AddCard(const kit::Box& cells, LevelSelection& grid, int level) {
    const auto card = cells.Item(fmt::format("Level {}", level + 1), [&grid, level] { grid.SelectLevel(level); });
    card.Vertical().Pad(8).Gap(2);
    const auto picture = card.Picture(nullptr, kPicture).Tint(kWhite.Shade(0.8f));
    // Only the level is bound. PaintRoute asks for the mode as it paints, so the same card draws
    // another route when the mode changes.
    picture.Drawing({}, std::bind_front(PaintRoute, level)).Fill();
    picture.Title(std::to_string(level + 1)).FontSize(44).Outlined().At(kit::kTopLeft, {12, 10});
    card.Group().Height(4);
    const Ref<ui::Text> title = card.Heading("").OneLine();
    const Ref<ui::Text> idea = card.Row().Caption("").FontSize(16).OneLine().Width(kPicture.x - 32);
    // Runs whenever the card appears, since the mode may have changed since it was built. The text
    // references are copied into the callback, because the locals are gone by then.
    kit::WhenShown(card, [=, &picture = *picture] {
        const LevelEntry entry = Career::Describe(Career::Mode(), level);
        picture.texture = PlacePicture(Career::Mode());
        title->text = entry.title;
        idea->text = entry.idea;
    });

    // The marks are the first children, and so lie under the picture: each keeps to the rim or the foot.
    const kit::Box marks[] = {card.Layer("Face"), ChosenMark(card),
                              card.Icon("play-circle").Accent().At(kit::kBottomRight, {10, 10})->element,
                              card.Icon("lock").At(kit::kBottomRight, {10, 10})->element};
    // The array must list the marks in the order of LevelSelection's constants, which serve as
    // indices here. Going upwards, placing one mark leaves those already placed where they are.
    for (int mark = LevelSelection::kFace; mark <= LevelSelection::kLock; ++mark)
        marks[mark].node.SetSiblingIndex(mark);
    return *card;
}

/// For each frontier but the last, the offer of the level after it. Without `buy` it is for adverts only.
std::vector<Ref<Node>> AddOffers(const kit::Box& place, int grant, std::function<void(int level)> buy) {
    std::vector<Ref<Node>> offers;
    // Starts at 1, as level 0 has no level before it to be stuck on. Entry 0 of the result
    // therefore offers level 1, shown as "Open level 2 now", and the list is one shorter than the
    // levels.
    for (int level = 1; level < Career::kLevelsPerMode; ++level) {
        const kit::Box offer = place.Column().Named("Offer").Gap(6).Hidden();
        offer.Caption(fmt::format("Stuck? Open level {} now", level + 1));
        const kit::Box buttons = offer.Row();
        // The click also tells the reward manager which level is meant, since the grant is the
        // same for the whole list.
        AdvertButton(buttons, "Advert", grant)->clicked.Add([level] { RewardManager::Instance->button(level); });
        if (buy) {
            ui::Button& pay =
                *buttons.Button(std::to_string(Economy::Get().levelPrice), std::bind(buy, level)).WithIcon("coin");
            // Checked each frame, because the coins can change while the offer is on the screen.
            kit::EachFrame(offer,
                           [&pay] { pay.interactable = DatabaseManager::GetCoins() >= Economy::Get().levelPrice; });
        }
        offers.push_back(offer);
    }
    return offers;
}

void AddFoot(const kit::Box& foot, LevelSelection& grid, MainMenu& menu) {
    const kit::Box words = foot.Column().Grow().Gap(4);
    const Ref<ui::Text> title = words.Heading("").Accent();
    const Ref<ui::Text> objective = words.Text("");
    // The chosen level can change while the foot stays visible, so filling the words once when it
    // is shown wouldn't be enough.
    kit::EachFrame(foot, [=] {
        const LevelEntry entry = Career::Describe(Career::Mode(), Career::Level());
        title->text = entry.title;
        objective->text = entry.objective;
    });

    const kit::Box offers = foot.Row();
    // The three lists share one row and start hidden. They differ in their grant, and the empty
    // function makes the first one free of a price button.
    grid.Rewardbtn = AddOffers(offers, Grant::kTrainingLevel, {});
    grid.Rewardbtn1 = AddOffers(offers, Grant::kMode1Level, [&grid](int level) { grid.BuyLevelsMode1(level); });
    grid.Rewardbtn2 = AddOffers(offers, Grant::kCurrentModeLevel, [&grid](int level) { grid.BuyLevelsMode2(level); });

    const auto start = foot.Button("Start", KeyCode::Enter, [&grid] { grid.next(); })
                           .WithIcon("flag-checkered")
                           .Primary()
                           .Size(216, 72);
    start.node.GetInChildren<ui::Text>()->style.size = 34;
    menu.LevelSelectTut = Prompt(start, "Tap Start to drive");
}

}  // namespace

void AddLevelGrid(const kit::Box& screen, MainMenu& menu) {
    const kit::Box holder = screen.Layer("Levels").Hidden();
    auto& grid = holder.node.Add<LevelSelection>();
    grid.ModeSelectionPanel = menu.modePanel;
    grid.loadingPanel = AddLevelLoadingPanel(screen);
    menu.LevelSelectionMain = holder;

    const kit::Page page(holder, "Levels", [&grid] { grid.Back(); });
    DimYard(page);
    CoinChip(page.Header()).Height(TheTheme().target);
    const kit::Box cells = page.Group().Grow().Grid(5).Gap(0);
    for (int level = 0; level < Career::kLevelsPerMode; ++level)
        grid.levelButtons.emplace_back(AddCard(cells, grid, level));
    AddFoot(page.Panel().Horizontal().Gap(24).Pad(24, 16).MinSize(0, 112), grid, menu);
    kit::WhenShown(holder, [&menu, &title = *page.TitleText()] {
        // The mode's number is its position in the table, so the entries there must keep the order
        // of the modes.
        title.text = Table()["modes"].Items().at(Career::Mode())["name"].Scalar();
        menu.ShowLevelSelectionTut();
    });
}

}  // namespace career_menu
