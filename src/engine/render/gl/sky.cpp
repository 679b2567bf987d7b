/*
 * Draws the backdrop of a scene, a ring of faceted mountains and then the sky, and paints the
 * noise texture that shaders share. The meshes and the noise are made on first use and kept for
 * good.
 */
#include "engine/math/noise.h"
#include "engine/render/gl/stage.h"

namespace gl {
namespace {

/// A ring of peaks about the eye, at distance 1. The alpha of its vertices is how clearly they show, and their u says
/// which ridge they are in.
void AddRidge(Mesh& mesh, float height, float clearness, int seed, float order) {
    constexpr int kColumns = 150;
    constexpr float kFoot = -0.02f;
    // Row 0 is the crest, 1 the shoulder and 2 the foot, each nearer the eye than the last. A
    // column spans 2.4 degrees and each row is turned by 0.45 of that. Column 150 wraps to 0,
    // which closes the ring without a seam.
    const auto point = [&](int column, int row) {
        const float angle = 2 * kPi * (column % kColumns + 0.45f * row) / kColumns;
        const Vec2 around(std::sin(angle), std::cos(angle));
        // Folding the noise at zero makes sharp crests where it changes sign.
        const float peaks = 1 - std::abs(FractalNoise(around * 1.7f + 7.3f, 4, seed, 0.42f)) * 1.5f;
        // The floor keeps gaps from opening: a ridge of height 0.115 never sinks below 0.0138.
        const float top = height * std::max(peaks * (0.75f + 0.6f * Noise(around * 1.2f + 3.1f, seed)), 0.12f);
        const float shoulder = top * (0.55f + 0.35f * Noise(around * 9.0f, seed + 1));
        const Vec2 gully = around * (0.035f * Noise(around * 14.0f, seed + 2));
        return row == 0   ? AtHeight(around, top)
               : row == 1 ? AtHeight(around * 0.95f + gully, shoulder)
                          : AtHeight(around * 0.85f, kFoot);
    };
    // Corners are not shared between facets, so each facet keeps its own normal and looks flat.
    const auto addFacet = [&](const Triangle& facet) {
        for (const Vec3& corner : {facet.a, facet.b, facet.c}) {
            mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            // Zero at the foot and 1 at 0.6 of the height, so a ridge fades out downwards.
            const float aboveMist = InverseLerp(kFoot, 0.6f * height, corner.y);
            mesh.vertices.push_back({corner, facet.Normal(), {order, 0}, kWhite.WithAlpha(clearness * aboveMist)});
        }
    };
    ForEachCell({{0, 0}, {kColumns, 2}}, [&](int column, int row) {
        addFacet({point(column, row), point(column + 1, row), point(column, row + 1)});
        addFacet({point(column + 1, row), point(column + 1, row + 1), point(column, row + 1)});
    });
}

const Mesh& Ridges() {
    static const Mesh* ridges = [] {
        auto* mesh = new Mesh;
        // The taller ridge is the fainter. `AddRidge` also uses the two seeds after the one given,
        // so seeds must differ by at least 3 to share no noise.
        AddRidge(*mesh, 0.115f, 0.36f, 3, 0);
        AddRidge(*mesh, 0.07f, 0.55f, 11, 1);
        return mesh;
    }();
    return *ridges;
}

}  // namespace

const Texture& NoiseMap() {
    constexpr int kSide = 512;
    static const auto* map = new Texture(Texture::Painted(Int2(kSide), [](Vec2 uv) {
        // The noise tiles, so the texture can repeat without seams.
        const auto billows = [&](int octaves) { return 0.5f + 0.75f * TilingNoise(uv, {4, 4}, octaves, 2, 0.52f); };
        const auto ripple = [&](int seed) { return 0.5f + 0.6f * TilingNoise(uv, {16, 32}, 2, seed); };
        return Color{billows(6), billows(3), ripple(7), ripple(8)};
    }));
    return *map;
}

void DrawSky(const Lighting& lighting, const std::string& defines) {
    // A height of zero or less leaves the mountains out.
    if (lighting.ridgeHeight > 0) {
        Material ridges("ridges");
        ridges.Set("_Color", lighting.ridgeColor);
        ridges.Set("_Height", lighting.ridgeHeight);
        const Program& program = Program::Get(ridges.shader);
        program.Use();
        program.Apply(ridges);
        glDisable(GL_CULL_FACE);
        Draw(Ridges());
    }
    Program::Get("sky", defines).Use();
    DrawCover();
}

}  // namespace gl
