#include "engine/render/skinned_mesh.h"

#include "engine/render/coarsen.h"
#include "engine/render/view.h"

namespace {

SkinnedMesh::Influence NearestLink(Vec3 point, const std::vector<Vec3>& joints) {
    SkinnedMesh::Influence best;
    float nearest = kInfinity;
    for (int i = 0; i + 1 < std::ssize(joints); ++i) {
        const Vec3 foot = ClosestPointOnSegment(point, joints[i], joints[i + 1]);
        if (Distance(point, foot) >= nearest) continue;
        nearest = Distance(point, foot);
        best = {i, i + 1, InverseLerp(0, Distance(joints[i], joints[i + 1]), Distance(joints[i], foot))};
    }
    return best;
}

}  // namespace

void SkinnedMesh::Bind(std::vector<Ref<Node>> chain) {
    if (!mesh) throw std::logic_error("a skinned mesh needs its mesh before its bones");
    std::vector<Vec3> joints;
    for (const Ref<Node>& bone : chain) joints.push_back(node.InverseTransformPoint(bone->Position()));
    std::vector<Influence> influences;
    for (const Vertex& vertex : mesh->vertices) influences.push_back(NearestLink(vertex.position, joints));
    Bind(std::move(chain), std::move(influences));
}

void SkinnedMesh::Bind(std::vector<Ref<Node>> bones, std::vector<Influence> influences) {
    bones_ = std::move(bones);
    whole_ = {nullptr, std::move(influences)};
    lighter_.clear();
    meshToBone_.clear();
    for (const Ref<Node>& bone : bones_) meshToBone_.push_back(glm::inverse(bone->Matrix()) * node.Matrix());
}

PlacedMesh SkinnedMesh::Shape() const {
    if (!mesh || bones_.empty()) return MeshRenderer::Shape();
    whole_.rest = mesh;
    return Bent(whole_);
}

PlacedMesh SkinnedMesh::ShapeFor(const View& view) {
    // A skin is bent afresh as it moves and is switched between its forms as often, so it loses no more detail than
    // would show in the switch.
    constexpr float kMostPixels = 2;
    constexpr float kFinestCell = 1.0f / 64;  // Metres.
    constexpr int kFewTriangles = 100;
    if (!mesh || bones_.empty() || mesh->TriangleCount() < kFewTriangles || view.detailPixels <= 0) return Shape();
    const Mat4 model = node.Matrix();
    const Vec3 center = TransformPoint(model, mesh->LocalBounds().Center());
    const float stretch = std::max({Length(Vec3(model[0])), Length(Vec3(model[1])), Length(Vec3(model[2]))});
    // A skin beside or behind the eye is drawn only for its shadow, which needs no more detail than one as far ahead.
    const float ahead =
        std::max(Dot(center - view.pose.position, view.Forward()), 0.5f * Distance(center, view.pose.position));
    const float tolerance = std::min(view.detailPixels, kMostPixels) *
                            view.HeightAt(view.pose.position + view.Forward() * ahead) / float(view.size.y) / stretch;
    if (!(tolerance >= kFinestCell)) return Shape();
    return Bent(Lighter(std::ilogb(tolerance)));
}

SkinnedMesh::Form& SkinnedMesh::Lighter(int power) {
    /// A lighter copy of a mesh, and the vertex of the mesh that each of its vertices was.
    struct Copy {
        Mesh mesh;
        std::vector<uint32_t> origins;
    };
    // Drivers of one kind share their skin, and so its lighter copies, which last while a form holds them.
    static std::map<std::pair<uint64_t, int>, std::weak_ptr<const Copy>> copies;
    if (std::exchange(lighterStamp_, mesh->Stamp()) != mesh->Stamp()) lighter_.clear();
    const auto [form, isNew] = lighter_.try_emplace(power);
    if (!isNew) return form->second;
    std::weak_ptr<const Copy>& known = copies[{mesh->Stamp(), power}];
    std::shared_ptr<const Copy> copy = known.lock();
    if (!copy) {
        std::erase_if(copies, [](const auto& entry) { return entry.second.expired(); });
        auto fresh = std::make_shared<Copy>();
        fresh->mesh = Coarsened(*mesh, std::ldexp(1.0f, power), &fresh->origins);
        copies[{mesh->Stamp(), power}] = copy = std::move(fresh);
    }
    for (const uint32_t origin : copy->origins) form->second.influences.push_back(whole_.influences.at(origin));
    form->second.rest = std::shared_ptr<const Mesh>(copy, &copy->mesh);
    return form->second;
}

PlacedMesh SkinnedMesh::Bent(Form& form) const {
    const Mat4 toMesh = glm::inverse(node.Matrix());
    std::vector<Mat4> moves;
    for (size_t i = 0; i < bones_.size(); ++i)
        moves.push_back(bones_[i] ? toMesh * bones_[i]->Matrix() * meshToBone_[i] : Mat4(1));
    if (moves != form.moves || form.bentStamp != form.rest->Stamp()) {
        form.moves = std::move(moves);
        form.bentStamp = form.rest->Stamp();
        form.bent = *form.rest;
        for (size_t i = 0; i < form.bent.vertices.size(); ++i) {
            const auto [first, second, blend] = form.influences.at(i);
            const Mat4 move = form.moves.at(first) * (1 - blend) + form.moves.at(second) * blend;
            Vertex& vertex = form.bent.vertices[i];
            vertex.position = TransformPoint(move, vertex.position);
            vertex.normal = Normalized(glm::mat3(move) * vertex.normal);
        }
    }
    return {&form.bent, node.Matrix()};
}
