#include "engine/render/skinned_mesh.h"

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
    influences_ = std::move(influences);
    moves_.clear();
    meshToBone_.clear();
    for (const Ref<Node>& bone : bones_) meshToBone_.push_back(glm::inverse(bone->Matrix()) * node.Matrix());
}

PlacedMesh SkinnedMesh::Shape() const {
    if (!mesh || bones_.empty()) return MeshRenderer::Shape();
    const Mat4 toMesh = glm::inverse(node.Matrix());
    std::vector<Mat4> moves;
    for (size_t i = 0; i < bones_.size(); ++i)
        moves.push_back(bones_[i] ? toMesh * bones_[i]->Matrix() * meshToBone_[i] : Mat4(1));
    if (moves != moves_) {
        moves_ = std::move(moves);
        bent_ = *mesh;
        for (size_t i = 0; i < bent_.vertices.size(); ++i) {
            const auto [first, second, blend] = influences_.at(i);
            const Mat4 move = moves_.at(first) * (1 - blend) + moves_.at(second) * blend;
            Vertex& vertex = bent_.vertices[i];
            vertex.position = TransformPoint(move, vertex.position);
            vertex.normal = Normalized(glm::mat3(move) * vertex.normal);
        }
    }
    return {&bent_, node.Matrix()};
}
