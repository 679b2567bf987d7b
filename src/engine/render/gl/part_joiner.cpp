#include "engine/render/gl/part_joiner.h"

#include "engine/render/followers.h"

namespace gl {
namespace {

// Pictures of its owner in which a joined mesh was not drawn, before it is forgotten. Two views that take turns keep
// theirs.
constexpr int kForgetAfter = 8;

/// A part that moves only with its node, and so keeps its mesh from one picture to the next.
bool Rigid(const Drawable& drawable) {
    return typeid(drawable) == typeid(MeshRenderer) || typeid(drawable) == typeid(Span);
}

struct Joined {
    std::vector<uint64_t> signature;  ///< Its parts' meshes, by their stamps.
    JoinedMesh joined;
    int lastUse = 0;
};

/// An owner's joined meshes.
struct Cache {
    std::vector<std::unique_ptr<Joined>> joined;
    int uses = 0;
};

Cache& CacheOf(const JoinedParts& owner) {
    if (!owner.drawn) owner.drawn = std::make_shared<Cache>();
    return *static_cast<Cache*>(owner.drawn.get());
}

/// Forgets the owner's joined meshes that have not been drawn for a while, as it is drawn again.
void BeginPicture(const JoinedParts& owner) {
    Cache& cache = CacheOf(owner);
    ++cache.uses;
    std::erase_if(cache.joined, [&](const auto& joined) { return joined->lastUse < cache.uses - kForgetAfter; });
}

/// The parts' meshes joined, as they were the last time, unless one of them has changed since.
const JoinedMesh& JoinedFrom(const JoinedParts& owner, std::span<const DrawItem* const> parts) {
    Cache& cache = CacheOf(owner);
    std::vector<uint64_t> signature;
    for (const DrawItem* part : parts) signature.push_back(part->mesh->Stamp());
    auto found = std::ranges::find(cache.joined, signature, &Joined::signature);
    if (found == cache.joined.end()) {
        found = cache.joined.insert(found, std::make_unique<Joined>());
        (*found)->signature = std::move(signature);
        JoinedMesh& joined = (*found)->joined;
        for (size_t part = 0; part < parts.size(); ++part) {
            joined.firstTriangles.push_back(joined.mesh.TriangleCount());
            joined.mesh.Append(*parts[part]->mesh);
            joined.partOfVertex.resize(joined.mesh.vertices.size(), static_cast<float>(part));
        }
        joined.firstTriangles.push_back(joined.mesh.TriangleCount());
    }
    (*found)->lastUse = cache.uses;
    return (*found)->joined;
}

}  // namespace

PartJoiner::PartJoiner() {
    for (const JoinedParts* owner : JoinedParts::All()) owners_.emplace(&owner->node, owner);
}

const JoinedParts* PartJoiner::OwnerOf(const Drawable& drawable) const {
    if (owners_.empty() || !Rigid(drawable)) return nullptr;
    for (const Node* node = &drawable.node; node; node = node->Parent()) {
        if (const auto found = owners_.find(node); found != owners_.end()) return found->second;
    }
    return nullptr;
}

bool PartJoiner::Small(const Mesh& mesh) {
    constexpr int kMostTriangles = 256;
    return mesh.TriangleCount() > 0 && mesh.TriangleCount() < kMostTriangles;
}

void PartJoiner::Take(const JoinedParts& owner, const DrawItem& item, bool seen, float pixel) {
    parts_.push_back({&owner, item, seen, pixel});
}

void PartJoiner::AddTo(DrawList& list, const Form& form) {
    std::ranges::stable_sort(parts_, {}, &Part::owner);
    for (auto first = parts_.begin(); first != parts_.end();) {
        const auto end =
            std::find_if(first, parts_.end(), [&](const Part& part) { return part.owner != first->owner; });
        AddOwner(std::span(first, end), list, form);
        first = end;
    }
    parts_.clear();
}

void PartJoiner::AddOwner(std::span<Part> parts, DrawList& list, const Form& form) {
    // Half an octave apart, so that an owner that moves to and fro changes them seldom.
    constexpr float kStepsPerOctave = 2;
    BeginPicture(*parts.front().owner);
    float finest = kInfinity;
    for (const Part& part : parts) {
        if (part.seen) finest = std::min(finest, part.pixel);
    }
    if (finest == kInfinity) return;
    finest = std::exp2(std::floor(std::log2(finest) * kStepsPerOctave) / kStepsPerOctave);
    for (Part& part : parts) part.item.mesh = &form(part.item, finest);

    std::vector<bool> placed(parts.size());
    std::vector<const Part*> look;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (placed[i]) continue;
        look.clear();
        for (size_t j = i; j < parts.size() && std::ssize(look) < kMostJoinedParts; ++j) {
            if (placed[j] || !LookAlike(parts[j].item, parts[i].item)) continue;
            look.push_back(&parts[j]);
            placed[j] = true;
        }
        if (std::ranges::any_of(look, &Part::seen)) AddLook(look, list);
    }
}

void PartJoiner::AddLook(std::span<const Part* const> look, DrawList& list) {
    if (look.size() == 1) return list.Add(look.front()->item);
    std::vector<const DrawItem*> items;
    std::vector<Mat4>& models = models_.emplace_back();
    DrawItem joined = look.front()->item;
    joined.distance = kInfinity;
    for (const Part* part : look) {
        items.push_back(&part->item);
        models.push_back(part->item.instance.model);
        if (part->seen) joined.distance = std::min(joined.distance, part->item.distance);
    }
    joined.joined = &JoinedFrom(*look.front()->owner, items);
    joined.mesh = &joined.joined->mesh;
    joined.partModels = models;
    list.Add(joined);
}

}  // namespace gl
