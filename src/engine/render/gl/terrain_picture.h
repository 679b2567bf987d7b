#pragma once

#include "engine/render/gl/ground_patches.h"
#include "engine/render/gl/plants.h"

namespace gl {

/// Private to the renderer: what has been built for the terrain on the same node, kept in step with its edits.
class TerrainPicture : public Component {
public:
    static TerrainPicture& Of(Terrain& terrain);
    void AddTo(Stage& stage);

private:
    /// All of it goes when the terrain moves or gets other data.
    struct Built {
        std::weak_ptr<Heightfield> data;
        Vec3 corner;
        const GroundMaps* under = nullptr;
        GroundMaps maps;
        GroundPatches patches;
        Plants plants;
        int heightsSeen = -1;
        int weightsSeen = -1;
        Vec3 sunDirection;
        int lightRevision = 0;  ///< Moves on with each baking of the shadows; a terrain on top follows it.
    };

    void Update(Vec3 sunDirection);
    /// The main terrain's, if this one is a small one that lies on it.
    Built* Underlying() const;

    Ref<Terrain> terrain_;
    std::unique_ptr<Built> built_;
};

}  // namespace gl
