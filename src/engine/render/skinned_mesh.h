#pragma once

#include <map>

#include "engine/render/mesh_renderer.h"

/// A mesh that bends with a chain of nodes, worked out on the processor. `Baked` gives the present pose. Far from a
/// view that allows it, a lighter copy is bent instead.
class SkinnedMesh : public MeshRenderer {
public:
    /// Which two bones a vertex follows.
    struct Influence {
        int first = 0;
        int second = 0;
        float blend = 0;  ///< 0 for `first` alone, 1 for `second` alone.
    };

    /// Takes the bones' present poses as those in which `mesh` is unbent. Each vertex follows the two ends of the
    /// nearest link of the chain.
    void Bind(std::vector<Ref<Node>> chain);
    /// With an influence for each vertex.
    void Bind(std::vector<Ref<Node>> bones, std::vector<Influence> influences);

    PlacedMesh Shape() const override;
    PlacedMesh ShapeFor(const View& view) override;

private:
    /// A mesh unbent, with the bones of each vertex, and as it was last bent.
    struct Form {
        std::shared_ptr<const Mesh> rest;
        std::vector<Influence> influences;
        std::vector<Mat4> moves;  ///< What each bone did to the mesh in `bent`.
        uint64_t bentStamp = 0;   ///< The rest mesh's, when it was bent.
        Mesh bent;
    };

    PlacedMesh Bent(Form& form) const;
    /// A form without detail finer than a cell of 2^`power` metres.
    Form& Lighter(int power);

    std::vector<Ref<Node>> bones_;
    std::vector<Mat4> meshToBone_;
    mutable Form whole_;
    std::map<int, Form> lighter_;
    uint64_t lighterStamp_ = 0;  ///< The mesh's, when the lighter forms were made.
};
