// Stamps and paths: what they do to heights, and the tidying that follows each action.
#include "game/editor/tools/actions.h"

#include "engine/core/log.h"
#include "engine/scene/frame_budget.h"

namespace LevelEditorTools {
namespace {

constexpr float kFullRaise = 0.05f;  // Of the terrain's height, for weight 1 at strength 1.

/// Raises and cuts gathered over the whole terrain, to be applied at once.
class HeightChanges {
public:
    // Keeps a reference to the ground, which must outlive this object. The terrain itself is not
    // changed before Apply.
    explicit HeightChanges(MapGround& ground)
        : ground_(ground), lattice_(Lattice::OfHeights(*ground.terrain)), total_(Int2(lattice_.count)) {}

    // Lowering is a negative strength here, so both actions share one total.
    void Add(const Brush& brush) {
        const float strength = brush.action == ModAction::LandscapeLowering ? -brush.strength : brush.strength;
        const Coverage coverage = brush.Cover(lattice_);
        coverage.Visit([&](int x, int z, float weight) {
            float& total = total_(coverage.area.min.x + x, coverage.area.min.y + z);
            // Raises of 0.4 and 0.6 leave 0.6, and a cut of 0.5 then leaves 0.1. With mixed signs
            // the order matters: another raise of 0.6 after that cut brings the total back to 0.6.
            total = BlendChanges(total, weight * strength);
        });
        area_ = area_.Joined(coverage.area);
    }

    // Throws before anything is written if the untouched heights do not match the grid. Only the
    // rectangle that the brushes covered is read and written back.
    void Apply(float limit = kInfinity) const {
        if (ground_.defHeights.Size() != total_.Size()) throw std::logic_error("the ground has not been generated");
        Grid<float> heights = ground_.terrain->data->Heights().Cut(area_);
        ForEachCell(area_, [&](int x, int z) {
            float& height = heights(x - area_.min.x, z - area_.min.y);
            const float total = Clamp(total_(x, z), -limit, limit);
            // Measured from the untouched ground, not from the present height: with a base of 0.5,
            // a height of 0.52 and a raise of 0.05 the result is 0.55, not 0.57. The same raise
            // applied twice therefore does not grow. Points with no change are skipped, so
            // rounding cannot shift them.
            if (total != 0) height = BlendHeight(height, ground_.defHeights(x, z), total * kFullRaise);
        });
        ground_.terrain->data->SetHeights(area_.min, heights);
    }

private:
    MapGround& ground_;
    Lattice lattice_;
    Grid<float> total_;
    GridRect area_;
};

// Does the action alone, without tidying. Of all the actions only the removal of objects heeds
// previewOnly.
void Act(MapGround& ground, const Brush& brush, bool previewOnly) {
    switch (brush.action) {
        case ModAction::LandscapeRaising:
        case ModAction::LandscapeLowering: {
            const Stopwatch watch;
            HeightChanges changes(ground);
            changes.Add(brush);
            changes.Apply();
            return Log::Info("{}", watch.Seconds());
        }
        case ModAction::Smoothing: return ApplySmooth(*ground.terrain, brush);
        // For painting, extraInt is the layer.
        case ModAction::Painting: return ApplyPaint(*ground.terrain, brush, brush.extraInt);
        case ModAction::AddingExtraObjects: return ApplyAddExtraObjects(ground, brush);
        case ModAction::RemovingExtraObjects: return ApplyRemoveExtraObjects(ground, brush, previewOnly);
    }
}

// The act comes first, so that the tidying finds the new heights. Adding or removing objects needs
// none of it, and painting only the texture pass.
void ActAndTidy(MapGround& ground, const Brush& brush, bool previewOnly, bool groundCliffs = true) {
    Act(ground, brush, previewOnly);
    const bool reshaped = IsHeightAction(brush.action) || brush.action == ModAction::Smoothing;
    if (reshaped || brush.action == ModAction::Painting) PaintRockAndWaterTextures(ground);
    if (!reshaped) return;
    CorrectExtraObjectsTransforms(*ground.terrain);
    if (groundCliffs) CorrectCliffsPositions(*ground.terrain);
}

}  // namespace

// Pulls the covered points towards their plain mean: each point whose weight is not 0 counts
// fully, however small the weight.
void ApplySmooth(Terrain& terrain, const Brush& brush) {
    const Coverage coverage = brush.Cover(Lattice::OfHeights(terrain));
    Grid<float> heights = terrain.data->Heights().Cut(coverage.area);
    double sum = 0;
    int count = 0;
    coverage.Visit([&](int x, int z, float) {
        sum += heights(x, z);
        ++count;
    });
    // A brush that misses the terrain would otherwise divide by zero.
    if (count == 0) return;
    const auto mean = static_cast<float>(sum / count);
    // The mean is settled before any height changes, so the order of points has no effect. With a
    // mean of 0.6 and a smoothing of 0.25, a height of 0.4 becomes 0.45.
    coverage.Visit(
        [&](int x, int z, float weight) { heights(x, z) += (mean - heights(x, z)) * brush.Smoothing(weight); });
    terrain.data->SetHeights(coverage.area.min, heights);
}

// A stamp whose action fails IsKnown leaves the ground as it is, and its texture is not even
// looked up.
void ApplyStamp(MapGround& ground, const TerrainStamp& stamp, bool previewOnly) {
    if (IsKnown(stamp.stampAction)) ActAndTidy(ground, StampBrush(stamp, *editorResources()), previewOnly);
}

void ApplyPath(MapGround& ground, const TerrainPath& path, bool previewOnly) {
    if (IsKnown(path.pathAction)) ActAndTidy(ground, PathBrush(path, *editorResources()), previewOnly);
}

// Like ApplyPath without a preview, but the cliffs are not corrected; that is left to the caller.
void ReplayPath(MapGround& ground, const TerrainPath& path) {
    if (IsKnown(path.pathAction)) ActAndTidy(ground, PathBrush(path, *editorResources()), false, false);
}

// Strictly in list order with the tidying after each one, since a stamp acts on what the earlier
// ones left.
void ApplyAllStamps(MapGround& ground, std::span<const TerrainStamp> stamps) {
    for (const TerrainStamp& stamp : stamps) ApplyStamp(ground, stamp);
}

void ApplyAllPaths(MapGround& ground, std::span<const TerrainPath> paths) {
    for (const TerrainPath& path : paths) ApplyPath(ground, path);
}

// Leaves out the tidying, so textures and objects may no longer fit the heights until the caller
// sees to them.
void ApplyStampAction(MapGround& ground, const TerrainStamp& stamp) {
    if (IsKnown(stamp.stampAction)) Act(ground, StampBrush(stamp, *editorResources()), false);
}

// A coroutine that can pause between stamps. It holds the ground by reference and the stamps as a
// span, so both must live, and stay in place, until it has finished. Stamps with other actions are
// passed over.
Routine ApplyAllHeightStamps(MapGround& ground, std::span<const TerrainStamp> stamps) {
    HeightChanges changes(ground);
    FrameBudget budget;
    for (const TerrainStamp& stamp : stamps) {
        co_await budget.Room();
        if (IsHeightAction(stamp.stampAction)) changes.Add(StampBrush(stamp, *editorResources()));
    }
    // The limit of 1 keeps the summed change within kFullRaise: a total of 2 still raises by 0.05
    // of the terrain's height. Paths, below, have no such limit.
    changes.Apply(1);
}

// Nothing shows on the terrain until the last path is gathered, as the heights are written once at
// the end.
Routine ApplyAllHeightPaths(MapGround& ground, std::span<const TerrainPath> paths) {
    HeightChanges changes(ground);
    FrameBudget budget;
    for (const TerrainPath& path : paths) {
        co_await budget.Room();
        if (IsHeightAction(path.pathAction)) changes.Add(PathBrush(path, *editorResources()));
    }
    changes.Apply();
}

}  // namespace LevelEditorTools
