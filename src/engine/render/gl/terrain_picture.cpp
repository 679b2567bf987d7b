/*
 * Keeps a terrain's ground maps, patches and plants in step with its edits and hands them to the
 * stage. AddTo runs Update first, which compares the revisions held in Built with those of the
 * heightfield and redoes the touched rectangle, then adds what the terrain wants drawn. A smaller
 * terrain lying on the main one takes that one's maps as its base and follows its lightRevision
 * instead of casting shadows itself.
 */
#include "engine/render/gl/terrain_picture.h"

namespace gl {

TerrainPicture& TerrainPicture::Of(Terrain& terrain) {
    for (TerrainPicture* picture : terrain.node.GetAll<TerrainPicture>()) {
        if (picture->terrain_ == &terrain) return *picture;
    }
    auto& picture = terrain.node.Add<TerrainPicture>();
    picture.terrain_ = terrain;
    return picture;
}

void TerrainPicture::AddTo(Stage& stage) {
    Update(Normalized(stage.lighting.sunDirection));
    if (terrain_->drawGround) {
        if (terrain_ == Terrain::Active()) stage.ground = &built_->maps;
        built_->patches.AddTo(stage, *terrain_, built_->maps);
    }
    if (terrain_->drawTrees) built_->plants.AddTo(stage, *terrain_);
}

// The size test also rules out the main terrain itself, so no picture lies under its own. The
// result is null as well while the main one has built nothing; Update rebuilds once that pointer
// changes.
TerrainPicture::Built* TerrainPicture::Underlying() const {
    Terrain& main = *Terrain::Active();
    const Vec3 size = terrain_->data->Size();
    if (!main.data || !main.drawGround || size.x >= main.data->Size().x || !main.Covers(node.Position() + size * 0.5f))
        return nullptr;
    return Of(main).built_.get();
}

void TerrainPicture::Update(Vec3 sunDirection) {
    constexpr float kSunStep = 1.5f;  // Degrees that the sun moves before the shadows are baked again.
    constexpr int kSmallEdit = 24;    // Points a side. A rut or a footprint does not move the shadows of hills.

    const Heightfield& data = *terrain_->data;
    const Built* underlying = Underlying();
    const GroundMaps* under = underlying ? &underlying->maps : nullptr;
    if (!built_ || built_->data.lock() != terrain_->data || built_->corner != node.Position() || built_->under != under)
        built_ = std::make_unique<Built>(terrain_->data, node.Position(), under);
    Built& built = *built_;
    const bool replanted = built.plants.Update(data);
    // Leaves heightsSeen and weightsSeen alone, so edits made meanwhile are still caught up with
    // once the ground is drawn.
    if (!terrain_->drawGround) return;

    const GridRect everything = data.Heights().Area();
    GridRect shaped = data.HeightEdits().CatchUp(built.heightsSeen, everything);
    built.patches.Forget(shaped);
    // The shorter side of an edit decides: a rut of 200 by 10 points keeps the old shadows, a pit
    // of 30 by 30 has them cast again.
    if (underlying) {
        if (std::exchange(built.lightRevision, underlying->lightRevision) != underlying->lightRevision)
            shaped = everything;
    } else if (Distance(built.sunDirection, sunDirection) > kSunStep * kDegToRad ||
               shaped.Size() == everything.Size() || std::min(shaped.Size().x, shaped.Size().y) > kSmallEdit) {
        built.sunDirection = sunDirection;
        ++built.lightRevision;
        built.maps.CastShadows(*terrain_, sunDirection, built.plants.Crowns());
        shaped = everything;
    } else if (replanted) {
        ++built.lightRevision;
        shaped = shaped.Joined(built.maps.Replant(built.plants.Crowns()));
    }
    if (!shaped.Empty()) built.maps.UpdateRelief(*terrain_, shaped, under);

    const GridRect painted = data.WeightEdits().CatchUp(built.weightsSeen, data.Weights().Area());
    if (painted.Empty()) return;
    built.maps.UpdateBase(data, painted);
    const float pointsPerWeight = float(data.Resolution()) / data.WeightResolution();
    // With 2 points per weight, a painted span of 10 to 20 becomes 20 to 40, then grows by 2.
    built.patches.Forget(GridRect{Vec2(painted.min) * pointsPerWeight, Vec2(painted.max) * pointsPerWeight}.Grown(
        CeilToInt(pointsPerWeight)));
}

}  // namespace gl
