#pragma once

#include "engine/render/mesh_renderer.h"

/// A mesh that bends with a chain of nodes, worked out on the processor. `Baked` gives the present pose.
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

private:
    std::vector<Ref<Node>> bones_;
    std::vector<Influence> influences_;
    std::vector<Mat4> meshToBone_;
    mutable std::vector<Mat4> moves_;  ///< What each bone does to the mesh in `bent_`.
    mutable Mesh bent_;
};
