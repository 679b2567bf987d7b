/*
 * Builds the window in which the player enters a name and picks a driver and a country. The Avatar
 * on the window's node receives the widgets and handles their events. Its lists run parallel: one
 * index stands for the same driver, or the same country, in each of them. At the end the menu gets
 * the portraits and the window.
 */
#include <fmt/format.h>

#include "content/career/menu/panels.h"
#include "content/career/menu/pictures.h"
#include "content/career/menu/widgets.h"
#include "content/screens/kit/effects.h"
#include "game/career/menu/avatar.h"
#include "game/foundation/sound_manager.h"

namespace career_menu {
namespace {

constexpr int kLongestName = 20;

void AddLicence(const kit::Box& card, Avatar& avatar) {
    const auto portrait = card.Picture(nullptr, {232, 232});
    avatar.CharctImg = portrait;
    avatar.flagimage = portrait.Picture(nullptr, {60, 40}).At(kit::kBottomRight, {8, 8});
    avatar.flagimage->radius = 6;
    const kit::Box words = card.Group("Greetings").Height(32);
    // One greeting for each country, in the table's order. AddFlags walks the same list, so a
    // flag's index also fits its greeting.
    for (const Yaml& country : Table()["countries"].Items())
        avatar.greetings.push_back(words.Heading(country["greeting"].Scalar()).OneLine());
    card.Spacer();
    avatar.rank = card.Number("RANK 01").Accent();
    avatar.slider = Meter(card, 1);
    card.Caption("Win levels to rise in rank.");
}

kit::Handle<ui::Button> AddChoice(const kit::Box& grid, std::string name, TexturePtr picture, Vec2 size,
                                  kit::Action chosen) {
    const auto button = grid.Item(std::move(name), std::move(chosen)).Pad(5).Justified(kit::Align::Center);
    button.Picture(std::move(picture), size)->radius = 6;
    return button;
}

void AddDrivers(const kit::Box& grid, Avatar& avatar) {
    avatar.charctersImg = DriverPortraits();
    for (int i = 0; i < std::ssize(avatar.charctersImg); ++i) {
        // The index is copied into the action, but the avatar is held by reference. It lives on
        // the window's node, above the buttons that call it.
        avatar.CharacterImg.push_back(AddChoice(grid, fmt::format("Driver {}", i + 1), avatar.charctersImg[i], {60, 60},
                                                [&avatar, i] { avatar.GetCharct(i); }));
    }
    // The mark starts on the first driver, so the table must list at least one. The same goes for
    // the countries in AddFlags.
    avatar.tickcharct = ChosenMark(*avatar.CharacterImg.front());
}

void AddFlags(const kit::Box& grid, Avatar& avatar) {
    const Cue kVoices[] = {{"Voice9"}, {"Voice10"}};
    for (const Yaml& country : Table()["countries"].Items()) {
        // Read before the flag is added, so it is this country's own position: 0 for the first.
        const int index = int(avatar.flagsprit.size());
        const std::string& name = country["name"].Scalar();
        avatar.flagsprit.push_back(FlagPicture(country));
        avatar.flagimages.push_back(
            AddChoice(grid, name, avatar.flagsprit.back(), {72, 48}, [&avatar, index] { avatar.GetFlag(index); })
                .Pad(8)
                .Tip(name));
        // The two voices take turns: countries 0, 2 and 4 get Voice9, and 1, 3 and 5 get Voice10.
        // One cue is added per flag to keep the lists equally long.
        avatar.countrygreetings.push_back(kVoices[index % std::size(kVoices)]);
    }
    avatar.tickflag = ChosenMark(*avatar.flagimages.front());
}

}  // namespace

void AddProfile(const kit::Box& screen, MainMenu& menu) {
    const kit::Window window(screen, "Who is driving?", 960);
    // The Avatar must exist before the form is built, since the helpers below store their widgets
    // in it and their actions refer to it.
    auto& avatar = window.Hidden().node.Add<Avatar>();
    avatar.cntrygreetings = window.node.Add<AudioSource>();

    const kit::Box halves = window.Row().Gap(24).Aligned(kit::Align::Stretch);
    AddLicence(halves.Card(), avatar);
    const kit::Box form = halves.Column().Grow().Pad(3, 0);
    form.Caption("Name");
    avatar.InputField = form.Field("Your name", [&avatar](const std::string&) { avatar.CheckState(); });
    avatar.InputField->maxLength = kLongestName;
    form.Spacer();
    form.Caption("Driver");
    AddDrivers(form.Grid(8), avatar);
    form.Spacer();
    form.Caption("Country");
    AddFlags(form.Grid(6).Pad(0, 3), avatar);

    avatar.ContinueBtn =
        window.Footer().Button("Continue", KeyCode::Enter, [&avatar] { avatar.ContinueAvatar(); }).Primary();
    // Has to come after AddDrivers, which fills the list of portraits.
    menu.charctersImg = avatar.charctersImg;
    menu.AvatarPanel = window;
}

}  // namespace career_menu
