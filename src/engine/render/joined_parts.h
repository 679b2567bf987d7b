#pragma once

#include <memory>

#include "engine/scene/listed.h"

/// Has the renderer draw the small parts under its node in one go for each look that they share, though they move
/// apart, as the pieces of a vehicle's suspension do. Each draw costs the processor that hands it over more than a
/// small part's triangles do. Large parts, and those of a bent, swept or blended kind, are drawn as they would be
/// without it.
class JoinedParts : public Listed<JoinedParts> {
public:
    mutable std::shared_ptr<void> drawn;  ///< The renderer's.
};
