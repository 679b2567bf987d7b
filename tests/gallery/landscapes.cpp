/*
 * Photographs landscapes from behind a truck at the spawn and at stops along named trails, and
 * then from above. Other tests show a bridge, a backdrop and shelves of models. The pictures all
 * go through Shoot, which aims the fixture's one camera. ShootDriver destroys its truck after the
 * picture, so that none is left standing in a later view.
 */
#include <gtest/gtest.h>

#include "content/world/landscape.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/shapes/shapes.h"
#include "support/player.h"

namespace {

// One halt of a Tour: trail is looked up by name in the landscape, along is the distance on it,
// and name ends the picture's name.
struct Stop {
    std::string name;
    std::string trail;
    float along;
};

struct Landscapes : testing::Test {
    void Shoot(const std::string& name, Vec3 from, Vec3 towards) {
        camera.SetPosition(from);
        camera.LookAt(towards);
        player.Screenshot("landscape_" + name);
    }

    /// From behind a truck that stands there.
    void ShootDriver(const std::string& name, const Pose& pose) {
        Node& truck = Instantiate("Vehicles/Ranchhand", pose * Pose{kUp * 0.9f});
        player.Wait(1);
        Shoot(name, pose * Vec3(0, 3.2f, -7.5f), pose * Vec3(0, 1.9f, 3));
        truck.DestroyNow();
    }

    void Tour(const std::string& recipe, const std::vector<Stop>& stops) {
        const Landscape landscape = BuildLandscape(recipe);
        const std::string prefix = text::Lower(recipe) + "_";
        ShootDriver(prefix + "start", landscape.spawns.front());
        for (const Stop& stop : stops)
            ShootDriver(prefix + stop.name, landscape.TrailNamed(stop.trail).PoseAt(stop.along));
        const float size = landscape.terrain->data->Size().x;
        // The fog is thinned only after the driver's pictures, which keep the landscape's own.
        // This view is distant: over a terrain 500 across, the camera is 360 up at z 10 and looks
        // at z 220.
        Lighting::Current().fogDensity /= 4;
        Shoot(prefix + "from_above", size * Vec3(0.5f, 0.72f, 0.02f), size * Vec3(0.5f, 0, 0.44f));
    }

    Player player;
    Node& camera = Node::Create("Camera").Add<Camera>().node;
};

TEST_F(Landscapes, Jungle) {
    Tour("jungle", {{"ford", "Main", 80}, {"bog", "Main", 172}});
}

TEST_F(Landscapes, Desert) {
    Tour("desert", {{"wash", "Main", 105}, {"mesas", "Main", 250}});
}

TEST_F(Landscapes, Snow) {
    Tour("snow", {{"lake", "Main", 84}, {"ice", "Main", 200}});
}

TEST_F(Landscapes, RockPark) {
    Tour("rock_park", {{"garden", "Main", 50}, {"ledges", "Main", 250}});
}

TEST_F(Landscapes, ForestMap) {
    Tour("Map1NG", {{"ford", "Long Road", 145},
                    {"lake", "Lakeside", 135},
                    {"bog", "Mudpit", 30},
                    {"climb", "Snakebit", 150},
                    {"summit", "Snakebit", 625},
                    {"lookout", "Lookout", 150}});
}

TEST_F(Landscapes, DesertMap) {
    Tour("MapDesertNG", {{"arch", "Baja", 50},
                         {"strip", "The Strip", 120},
                         {"climb", "Table Top", 150},
                         {"top", "Table Top", 482},
                         {"oasis", "Oasis", 272},
                         {"rim", "Baja", 640}});
}

TEST_F(Landscapes, Bridge) {
    LandscapeRecipe recipe = LandscapeRecipe::Load("jungle").Untouched();
    // The gap lies 45 along the route, the bridge goes to that same place, and the truck stands 4
    // short of it. Moving one of these means moving all three.
    recipe.AddTrail("Route", {{200, 150}, {210, 230}, {260, 300}}).features = {{TrailFeature::Kind::Gap, 45}};
    const Trail trail = BuildLandscape(recipe).trails.front();
    Instantiate("Trail/LogBridge", trail.PoseAt(45));
    ShootDriver("bridge", trail.PoseAt(41));
}

TEST_F(Landscapes, Models) {
    constexpr int kColumns = 7;
    camera.Require<Camera>().fieldOfView = 32;
    AddMesh(Node::Create("Floor"),
            shapes::Builder().Add(shapes::Box({900, 0.1f, 900}), {Color::Hex(0x7c8468)}).Share());
    for (const std::string family : {"Plants", "Trail", "Landmarks", "Rocks"}) {
        Node& shelf = Node::Create(family);
        for (const std::string& name : Assets::Names<Template>(family + "/")) {
            // The child count is read before the model joins the shelf, so it equals the number
            // already there. The ninth model sees 8, which gives column 1 and row 1, at (6, 9).
            const Vec2 slot(shelf.ChildCount() % kColumns, shelf.ChildCount() / kColumns);
            Node& model = Instantiate(name, Pose{AtHeight(slot * Vec2(6, 9), 0), Euler(0, 150, 0)}, &shelf);
            const Vec3 size = ShownBounds(model).Size();
            // The longest side becomes 5.5, just under the 6 between columns, so neighbours stay
            // apart. A model measuring 2 by 11 by 4 is scaled by 0.5.
            model.SetLocalScale(Vec3(5.5f / std::max({size.x, size.y, size.z})));
        }
        const Vec3 middle = ShownBounds(shelf).Center();
        Shoot("models_" + text::Lower(family), middle + Vec3(0, 25, -46), middle);
        // The next family is laid out from the same origin, so this shelf has to be gone before
        // then.
        shelf.DestroyNow();
    }
}

TEST_F(Landscapes, Backdrop) {
    ShootDriver("backdrop", BuildLandscape(LandscapeRecipe::Load("rock_park").Backdrop()).spawns.front());
}

}  // namespace
