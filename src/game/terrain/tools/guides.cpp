/*
 * Draws a box between corners whose numbers pick max over min by bits 1, 2 and 4, for x, y and z.
 */
#include "game/terrain/tools/guides.h"

#include "engine/render/line_renderer.h"

void DrawGuideBox(const Bounds& box, Color color) {
    const auto corner = [&](int bits) { return glm::mix(box.min, box.max, glm::bvec3(bits & 1, bits & 2, bits & 4)); };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting only where the bit is clear draws each edge once.
            if (!(bits & axis)) DebugLines::Draw(corner(bits), corner(bits | axis), color);
        }
    }
}
