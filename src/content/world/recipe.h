// What a landscape is made from, as written in assets/world. Places are (x, z) in metres from the corner, which stands
// at the world's origin; angles are degrees. Ground layers go by their names in ground.yaml, models by template name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/water.h"

class Yaml;

/// One scale of the relief, written [height, width].
struct Swell {
    float height = 0;
    float width = 100;
};

/// The ground before anything is built on it.
struct Relief {
    float base = 30;
    Swell hills;
    Swell banks;
    Swell bumps;
    Swell dunes;
    Swell crags;             ///< Steep outcrops, which keep away from trails, water and clearings.
    float cragCover = 0.3f;  ///< About how much of the free ground they take.
    float cragFlatness = 0;  ///< 0 for peaks, 1 for mesas.
    float terrace = 0;       ///< The height of the steps in crags and rim; 0 for none.
    Swell rim{45, 60};       ///< The heights that close the landscape in. Keep trails out of their width.
};

/// A hill or, with a negative height, a hollow.
struct Landform {
    Vec2 at;
    float radius = 50;
    float height = 10;
    float top = 0;  ///< How much of the radius is level.
};

/// Level ground where nothing grows.
struct Clearing {
    Vec2 at;
    float radius = 12;
    std::string layer;  ///< Empty to leave the ground as it is painted.
};

struct MudPatch {
    Vec2 at;
    float radius = 8;  ///< At most `kMaxRadius`.
    float depth = 0.25f;
    float viscosity = 1;

    static constexpr float kMaxRadius = 20;
};

/// A river or, with one point, a pond. It has one level all along, and the land is shaped to hold it.
struct WaterRecipe {
    enum class Kind { Water, Ice, Dry };

    Kind kind = Kind::Water;
    std::vector<Vec2> points;
    float width = 14;
    float depth = 1.2f;
    float valley = 26;           ///< How far from the shore the land starts to fall.
    std::optional<float> level;  ///< A little below the land it runs through, unless given.
};

/// Something that happens to a stretch of trail.
struct TrailFeature {
    enum class Kind {
        Ford,    ///< A stream crosses.
        Bog,     ///< A mud patch, `size` deep.
        Gap,     ///< A ravine, `size` deep. The trail's line runs level over it, where a bridge would lie.
        Level,   ///< Without slope, for something to be built on.
        Hump,    ///< A crest, `size` high.
        Whoops,  ///< A row of waves, `size` high.
        Surface  ///< Painted with `layer`.
    };

    Kind kind = Kind::Ford;
    float at = 0;  ///< Its middle, in metres along the trail.
    float length = 12;
    std::optional<float> size;
    std::string layer;
};

/// A way that is cut into the ground and kept clear. It joins earlier trails at their height, and fords any water.
struct TrailRecipe {
    std::string name;
    std::vector<Vec2> points;  ///< A smooth curve runs through them.
    bool closed = false;
    float width = 6;
    float roughness = 0.1f;  ///< The height of its bumps.
    float maxSlope = 14;
    float climb = 0;  ///< Lifts its end by this much above the land, and the way there by degrees.
    std::string layer = "Dirt";
    std::string edging;  ///< A model that lines both sides and stops nothing; empty for none.
    float edgingSpacing = 9;
    std::vector<TrailFeature> features;
};

/// A coat of one ground layer, wherever all of its conditions hold. Each pair is [none here, full here].
struct Coat {
    std::string layer;
    std::optional<Vec2> slope;
    std::optional<Vec2> height;
    std::optional<Vec2> trail;  ///< Metres from the nearest trail's edge.
    float cover = 1;            ///< Below 1 it comes in patches.
    float patch = 30;           ///< Their width.
    float bands = 0;            ///< Above 0 it comes in level stripes, this far apart.
};

/// Plants or loose stones, drawn in bulk by the terrain. Each pair is [least, most].
struct Growth {
    std::vector<std::string> models;
    float spacing = 8;
    float cover = 0.5f;  ///< How much of the ground its clumps take.
    float clump = 50;    ///< Their width. Growths with the same one stand together.
    Vec2 scale{0.8f, 1.3f};
    std::vector<Color> tints;
    float maxSlope = 32;
    Vec2 height{0, kInfinity};
    Vec2 trail{2.5f, kInfinity};      ///< Metres from the nearest trail, clearing or solid thing.
    Vec2 shore{1.5f, kInfinity};      ///< Metres from water, ice or a dry bed.
    bool thirsty = false;             ///< For this one only open water has a shore.
    std::vector<std::string> layers;  ///< Empty for any.
};

/// Solid things strewn over the whole landscape, off the trails.
struct Scatter {
    std::string model;
    /// Of the whole landscape, also when `layers` keep them to a small part of it. A copy that finds no free ground
    /// there in a thousand tries is left out, which the "Placed" line of the log shows as, say, "Block: 19/26".
    float perHectare = 1;
    Vec2 scale{1, 1};
    float minSlope = 0;
    std::vector<std::string> layers;  ///< Empty for any.
};

/// A square thick with solid things, as a boulder garden is. Trails through it stay clear.
struct Garden {
    std::vector<std::string> models;
    Vec2 at;
    float size = 30;
    float spacing = 4;
    Vec2 scale{0.6f, 1.4f};
};

/// One thing that stands on the ground.
struct Placement {
    std::string model;  ///< Empty for a spawn point.
    Vec2 at;
    float heading = 0;
    float scale = 1;
};

struct LandscapeRecipe {
    /// From assets/world/NAME.yaml: the places "jungle", "desert", "snow" and "rock_park", or a scene's own, such as
    /// "Map1NG". A file can start from another by naming it as its `base`.
    static LandscapeRecipe Load(const std::string& name);

    /// The same kind of country with nothing laid out in it: no trails, water, mud, landforms or landmarks.
    LandscapeRecipe Untouched() const;
    /// A small, cheap piece of it to stand behind a menu. The first spawn is in a level clearing, facing +z.
    LandscapeRecipe Backdrop() const;
    /// Adds a trail in the place's style, to be adjusted.
    TrailRecipe& AddTrail(std::string name, std::vector<Vec2> points);

    int seed = 1;
    float size = 512;
    int resolution = 513;
    Relief relief;
    Lighting light;
    WaterLook waterLook;
    Color slopeColor = Color::Hex(0x5d7058);  ///< These three are of the mountains beyond the rim.
    Color cliffColor = Color::Hex(0x6a6c70);
    Color peakColor = Color::Hex(0x8a8f8c);

    std::vector<Coat> ground;  ///< Painted in order; the first covers everything. At most 8 layers in all.
    std::string shoreLayer = "Riverbed";
    std::string mudLayer = "Mud";
    TrailRecipe trailStyle;  ///< What each trail starts from.
    std::vector<Growth> plants;
    std::vector<Scatter> scatter;

    std::vector<Landform> landforms;
    std::vector<Clearing> clearings;
    std::vector<WaterRecipe> water;
    std::vector<MudPatch> mud;
    std::vector<TrailRecipe> trails;
    std::vector<Garden> gardens;
    std::vector<Placement> landmarks;
    std::vector<Placement> spawns;  ///< Made up to five along the first trail.
    /// Places where a plant that grew too near a route is taken out again, after every plant has had its dice, so
    /// that the rest of the landscape grows as it did.
    std::vector<Vec2> felled;
};

/// Changes only what the text mentions, so a level can be read over its place. A list replaces the one before it.
void Read(const Yaml& yaml, LandscapeRecipe& recipe);
void Read(const Yaml& yaml, TrailRecipe& trail);
