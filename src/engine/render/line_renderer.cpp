/*
 * Builds a ribbon of quads through a list of points, and short-lived debug lines from the same
 * class. The ribbon is made anew for each view, because its sides may turn towards the camera; the
 * result points at mesh_, so the next call overwrites it.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/view.h"
#include "engine/scene/time.h"

PlacedMesh LineRenderer::ShapeFor(const View& view) {
    constexpr float kSharpestMitre = 0.5f;
    std::vector<Vec3> path;
    for (const Vec3& point : points) path.push_back(worldSpace ? point : node.TransformPoint(point));
    // Neighbours at the same place would make a segment without length or direction.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return {};
    if (loop && path.front() != path.back()) path.push_back(path.front());

    const size_t last = path.size() - 1;
    std::vector<float> along{0};
    for (size_t i = 0; i < last; ++i) along.push_back(along.back() + Distance(path[i], path[i + 1]));
    const auto edge = [&](size_t i, float side) {
        // In a loop the last point repeats the first, so both skip over that copy to find their
        // neighbours. They get the same edge, and the seam closes.
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : loop ? last - 1 : i]);
        const Vec3 out = Normalized(path[i < last ? i + 1 : loop ? 1 : i] - path[i]);
        const Vec3 heading = Normalized(in + out);
        const Vec3 normal = facing == Facing::Up ? kUp : Normalized(view.pose.position - path[i]);
        // A right-angled bend gives 0.71, which widens the edge 1.41 times to keep the ribbon's
        // width. The floor of 0.5 stops sharp bends at twice the width.
        const float mitre = std::max({Dot(heading, in), Dot(heading, out), kSharpestMitre});
        return Vertex{path[i] + Normalized(Cross(normal, heading)) * (side * width / 2 / mitre), normal,
                      Vec2(along[i] / (tileLength > 0 ? tileLength : along.back()), 0.5f + side / 2), color};
    };
    mesh_.Clear();
    for (size_t i = 0; i < last; ++i) mesh_.AddQuad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1));
    return {&mesh_};
}

namespace {

class DebugLine : public LineRenderer {
public:
    float until = 0;
    int frame = Time::FrameCount();

    void OnLateFrame() override {
        // A line of 0 seconds is already due in its first frame; the frame test keeps it until a
        // later one.
        if (Time::FrameCount() > frame && Time::Now() >= until) node.Destroy();
    }
};

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    if (!enabled) return;
    auto& line = Node::Create("Debug line").Add<DebugLine>();
    line.points = {from, to};
    line.width = 0.02f;
    line.color = color;
    line.material->onTop = true;
    line.until = Time::Now() + seconds;
}
