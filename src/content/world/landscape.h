// The one generator of landscapes: a recipe goes in; ground, water, plants, rocks and light come out.
#pragma once

#include "content/world/recipe.h"
#include "content/world/trail.h"
#include "engine/heightfield/terrain.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

/// A landscape that stands in the scene. Its terrain is solid, with its corner at the world's origin.
struct Landscape {
    Ref<Node> root;  ///< Everything built is under it.
    Ref<Terrain> terrain;
    std::vector<Ref<Node>> water;  ///< Each at the height of its surface, with a flat mesh.
    MaterialPtr waterMaterial;     ///< The one that they all share.
    std::vector<MudPatch> mud;     ///< Where the mud layer is painted, the trails' bogs included.
    std::vector<Trail> trails;     ///< In the recipe's order.
    std::vector<Pose> spawns;      ///< At least five, on the ground.

    /// Throws when there is none of that name.
    const Trail& TrailNamed(std::string_view name) const;
    Vec3 OnGround(Vec2 place) const { return terrain->OnGround(AtHeight(place, 0)); }
};

/// Also sets the scene's light. The same recipe always gives the same landscape. Throws for one that cannot be built:
/// an unknown layer or model, more than 8 layers, a trail that leaves the landscape.
Landscape BuildLandscape(const LandscapeRecipe& recipe);
inline Landscape BuildLandscape(const std::string& name) {
    return BuildLandscape(LandscapeRecipe::Load(name));
}

/// A picture of a landscape that is built for it and then taken down, in its own light; the scene's light is kept.
/// `view.pose` is against the landscape's first spawn.
TexturePtr PhotographLandscape(const LandscapeRecipe& recipe, const View& view);
