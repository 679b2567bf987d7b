// Shapes that follow nodes, so that a suspension rig needs no skinning. They take their thickness from the scale of
// their own node, and show nothing while one of the nodes that they follow is missing.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/shapes/shapes.h"

/// Draws `mesh`, which runs along +z from 0 to `restLength`, from one node to another.
class Span : public MeshRenderer {
public:
    Ref<Node> from;
    Ref<Node> to;
    float restLength = 1;
    bool stretches = true;  ///< If not, it only points at `to`, as the body of a shock absorber does.

    PlacedMesh Shape() const override;
};

/// Each of these adds a span to `from`. Spans with equal numbers and looks share a mesh, and so a draw.
Span& AddSpan(Node& from, Node& to, MeshPtr mesh, float restLength = 1);
Span& AddRod(Node& from, Node& to, float radius, const shapes::Look& look);
/// A rod of a fixed length that starts at `from`.
Span& AddSleeve(Node& from, Node& towards, float radius, float length, const shapes::Look& look);
/// The wire is round at the distance that the nodes have now.
Span& AddCoil(Node& from, Node& to, float radius, float wireRadius, int turns, const shapes::Look& look);

/// A flat band through nodes, whose width lies along its own node's x axis. Leave `mesh` empty.
class Band : public MeshRenderer {
public:
    float width = 0.07f;
    float thickness = 0.02f;
    shapes::Look look;

protected:
    /// A place along the band, in the node's space.
    struct Station {
        Vec3 center;
        float thickness = 0;
        float v = 0;
    };
    /// Rebuilds the mesh unless the stations are where they were.
    PlacedMesh Sweep(const std::vector<Station>& stations, bool closed) const;

private:
    mutable Mesh swept_;
    mutable std::vector<Station> stations_;
};

/// A leaf spring: a curve through three nodes, `leaves` times as thick in the middle as at its ends.
class Strip : public Band {
public:
    Ref<Node> start;
    Ref<Node> middle;
    Ref<Node> end;
    int leaves = 3;

    PlacedMesh Shape() const override;
};

Strip& AddStrip(Node& node, Node& start, Node& middle, Node& end, float width, float thickness,
                const shapes::Look& look);

/// A track or chain: a loop drawn taut round wheels, which are listed in their order along it, either way round.
/// u runs across it and v along it, so that a texture offset in y makes it run.
class Belt : public Band {
public:
    struct Wheel {
        Ref<Node> center;
        float radius = 0;  ///< To the middle of the belt, in this node's units; 0 passes through the node.
    };
    std::vector<Wheel> wheels;
    float tileLength = 0.25f;  ///< Of one repeat of the texture; stretched a little, so that the loop has no seam.

    PlacedMesh Shape() const override;
};
