/*
 * Works through the level editor as an author would: a random start, shaping, props, routes, mud,
 * publishing and a test drive, with a picture and a layout check along the way. The helpers share
 * one Author and each continues with the map and the view that the steps before left behind, so
 * their order matters. A second test generates sand and snow with water.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "support/author.h"

namespace {

void Shoot(Author& author, const std::string& name) {
    author.Screenshot("editor_" + name);
    // The name joins the failure message because one test comes through here many times.
    EXPECT_THAT(author.LayoutFaults(), testing::IsEmpty()) << name;
}

void ShootShaping(Author& author) {
    author.Tap("Shape");
    author.LookAt({250, 290}, 220);
    author.Tap("Peak");
    author.Click({260, 330});
    author.Pull("Turn and size the stamp", {10, 12});
    author.Slide("Strength", 1);
    author.Run("Preview");
    Shoot(author, "stamp");
    author.Run("Apply");
    author.Tap("Path");
    author.Tap("Paint");
    author.Draw({{220, 230}, {250, 245}, {280, 250}, {305, 270}, {320, 310}});
    Shoot(author, "path");
    author.Run("Apply");
    author.Tap("Add");
    Shoot(author, "add");
    author.Tap("Stamp");
    author.Tap("Plateau");
    author.Tap("Cut");
    author.Click({265, 230});
    author.Pull("Turn and size the stamp", {0, 25});
    author.Run("Apply");
}

void ShootProps(Author& author) {
    author.LookAt({255, 235}, 75);
    author.AddSpawnPoints({250, 215}, 3);
    author.Tap("Choose a prop");
    author.Tap("General");
    Shoot(author, "prop_list");
    author.Tap("Buildings");
    author.Tap("Cabin");
    author.Click({282, 228});
    author.ChooseProp("Stunts", "Table top");
    author.Click({262, 243});
    Shoot(author, "props");
}

TEST(Gallery, LevelEditor) {
    Author author;
    author.Tap("Random");
    Shoot(author, "start");
    author.Tap("Advanced");
    author.PlaceOf("Grass");
    Shoot(author, "advanced");
    ShootShaping(author);
    ShootProps(author);

    author.LookAt({250, 250}, 130);
    author.Tap("Routes");
    author.Tap("Add a route");
    // Only the first gate spells out its type; the list takes Vec2 from it.
    for (const Vec2& gate : {Vec2(228, 232), {245, 270}, {290, 285}, {300, 240}}) author.DoubleClick(gate);
    // This is the third gate again, at exactly the point where it was laid.
    author.Click({290, 285});
    Shoot(author, "routes");
    author.Tap("Mud");
    author.DoubleClick({296, 256});
    Shoot(author, "mud");
    author.Tap("Publish");
    author.Fill("Map name", "Hollow Ridge");
    Shoot(author, "publish");
    author.Tap("Test drive");
    author.Wait(2);
    Shoot(author, "drive");
    author.Tap("Back to editing");
    // The window shrinks last, so that the pictures before it keep the usual size.
    Screen::SetSize({1024, 768});
    author.Wait(1);
    Shoot(author, "4x3");
}

TEST(Gallery, LevelEditorOnOtherGround) {
    Author author;
    // Water and its level are set once, before the loop, and both grounds are generated after
    // that.
    author.Tap("Water");
    author.Slide("Water level", 0.8f);
    for (const std::string ground : {"Sand", "Snow"}) {
        author.Tap(ground);
        author.Run("Generate");
        author.Wait(1);
        Shoot(author, text::Lower(ground));
    }
}

}  // namespace
