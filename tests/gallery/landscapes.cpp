#include <gtest/gtest.h>

#include "content/world/landscape.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "support/player.h"

namespace {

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
        Node& mule = Instantiate("Proving/Mule", pose * Pose{kUp * 0.9f});
        player.Wait(1);
        Shoot(name, pose * Vec3(0, 3.2f, -7.5f), pose * Vec3(0, 1.9f, 3));
        mule.DestroyNow();
    }

    void Tour(const std::string& recipe, const std::vector<Stop>& stops) {
        const Landscape landscape = BuildLandscape(recipe);
        const std::string prefix = text::Lower(recipe) + "_";
        ShootDriver(prefix + "start", landscape.spawns.front());
        for (const Stop& stop : stops)
            ShootDriver(prefix + stop.name, landscape.TrailNamed(stop.trail).PoseAt(stop.along));
        const float size = landscape.terrain->data->Size().x;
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
    Tour("snow", {{"lake", "Main", 55}, {"ice", "Main", 200}});
}

TEST_F(Landscapes, RockPark) {
    Tour("rock_park", {{"garden", "Main", 50}, {"ledges", "Main", 250}});
}

TEST_F(Landscapes, ForestMap) {
    Tour("Map1NG", {{"ford", "Long Road", 145},
                    {"lake", "Lakeside", 95},
                    {"bog", "Mudpit", 42},
                    {"climb", "Snakebit", 260},
                    {"summit", "Snakebit", 560},
                    {"lookout", "Lookout", 130}});
}

TEST_F(Landscapes, DesertMap) {
    Tour("MapDesertNG", {{"arch", "Baja", 50},
                         {"strip", "The Strip", 120},
                         {"climb", "Table Top", 150},
                         {"top", "Table Top", 420},
                         {"oasis", "Oasis", 225},
                         {"rim", "Baja", 640}});
}

TEST_F(Landscapes, Backdrop) {
    ShootDriver("backdrop", BuildLandscape(LandscapeRecipe::Load("rock_park").Backdrop()).spawns.front());
}

}  // namespace
