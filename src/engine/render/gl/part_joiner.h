// Private to the renderer: the small parts of each `JoinedParts`, drawn as one mesh for each look that they share.
#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/render/gl/draw_list.h"
#include "engine/render/joined_parts.h"

namespace gl {

/// Gathers the parts of one picture that may be joined, and hands each look of them on as one item.
class PartJoiner {
public:
    PartJoiner();

    /// The `JoinedParts` that may join the drawable's mesh, if any, whatever its size.
    const JoinedParts* OwnerOf(const Drawable& drawable) const;
    /// Whether a mesh is small enough to join. A larger one is worth a draw of its own.
    static bool Small(const Mesh& mesh);
    /// Takes the opaque item of one of the owner's small parts, where a pixel is `pixel` metres. One that is not `seen`
    /// is drawn only with those that are, so that the joined mesh need not change whenever a part leaves the picture.
    void Take(const JoinedParts& owner, const DrawItem& item, bool seen, float pixel);
    /// A mesh's form that loses no more detail than would show where a pixel is so many metres.
    using Form = std::function<const Mesh&(const DrawItem& part, float pixel)>;
    /// Adds an item for each look of which some part is seen. Those that have only one part are added as they are.
    /// All the parts of an owner take their forms for one size of pixel, that of its nearest part in the picture, a
    /// little smaller: they are drawn as one, and change their forms together. What the items point to lasts as long
    /// as this and the owners.
    void AddTo(DrawList& list, const Form& form);

private:
    struct Part {
        const JoinedParts* owner;
        DrawItem item;
        bool seen;
        float pixel;
    };

    /// The parts of one owner.
    void AddOwner(std::span<Part> parts, DrawList& list, const Form& form);
    /// The parts of one look.
    void AddLook(std::span<const Part* const> look, DrawList& list);

    std::unordered_map<const Node*, const JoinedParts*> owners_;
    std::vector<Part> parts_;
    std::deque<std::vector<Mat4>> models_;  ///< Of each joined item, where its parts stand.
};

}  // namespace gl
