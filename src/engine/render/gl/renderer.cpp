#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/heightfield/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/objects.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

namespace Renderer {
namespace {

using namespace gl;

constexpr float kShadowReach = 32;
constexpr int kShadowPixels = 1536;

/// The "Frame" block of common.glsl.
struct FrameBlock {
    Mat4 worldToClip;
    Mat4 clipToWorld;
    Mat4 worldToShadow;
    Vec4 eyeAndTime;
    Vec4 toSunAndShadow;
    Vec4 sunLight;
    Vec4 ambientSky;
    Vec4 ambientGround;
    Vec4 zenithAndClouds;
    Vec4 horizonAndFog;
};

Target frame(Target::Kind::ColorAndDepth);
Target shadowMap(Target::Kind::ShadowMap);
Statistics statistics;

void Upload(const FrameBlock& block) {
    static GLuint buffer = 0;
    if (!buffer) glGenBuffers(1, &buffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

bool InView(const Mat4& worldToClip, const Bounds& bounds) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? -1.0f : 1.0f);
        if (Dot(plane, bounds.Center()) + Dot(glm::abs(plane), bounds.Extents()) + plane.w < 0) return false;
    }
    return true;
}

/// A box of sunlight ahead of the camera, moved in whole texels so that edges do not crawl.
Mat4 ShadowView(const Camera& camera, const Lighting& lighting) {
    constexpr float kTexel = 2 * kShadowReach / kShadowPixels;
    const Quat toLight = Inverse(LookRotation(lighting.sunDirection));
    const Vec3 center = toLight * (camera.node.Position() + camera.node.Forward() * (0.7f * kShadowReach));
    const float r = kShadowReach;
    return glm::orthoLH_NO(-r, r, -r, r, -4 * r, 2 * r) * Compose(-glm::round(center / kTexel) * kTexel, toLight);
}

DrawList Gather(const Camera& camera) {
    DrawList list;
    const Vec3 eye = camera.node.Position();
    for (Drawable* drawable : Drawable::All()) {
        if (!drawable->material || drawable->material->blend != Blend::Opaque ||
            !(camera.cullingMask & LayerBit(drawable->node.Layer())))
            continue;
        const PlacedMesh shape = drawable->ShapeFor(camera.CurrentView());
        if (!shape.mesh) continue;
        list.push_back({shape.mesh, drawable->material.get(), &drawable->overrides, shape.model, shape.WorldBounds(),
                        drawable->castShadows});
    }
    for (Terrain* terrain : Terrain::All()) AddTerrain(list, *terrain, eye);
    std::ranges::sort(list, {}, [&](const DrawItem& item) { return SqrLength(item.bounds.Center() - eye); });
    return list;
}

void DrawOne(const DrawItem& item, const Program& program) {
    program.Use();
    program.SetModel(item.model);
    program.Apply(*item.material, item.overrides);
    item.material->doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
    Draw(*item.mesh);
    ++statistics.draws;
    statistics.triangles += item.mesh->TriangleCount();
}

void DrawShadows(const DrawList& list, FrameBlock block) {
    block.worldToClip = block.worldToShadow;
    Upload(block);
    shadowMap.Begin(Int2(kShadowPixels));
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawItem& item : list) {
        if (item.castsShadow && InView(block.worldToClip, item.bounds)) DrawOne(item, Program::Get("shadow"));
    }
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.DepthTexture());
}

void DrawCamera(const Camera& camera) {
    const Lighting& light = Lighting::Current();
    const Mat4 worldToClip = camera.Projection() * camera.View();
    const FrameBlock block{worldToClip,
                           glm::inverse(worldToClip),
                           ShadowView(camera, light),
                           {camera.node.Position(), Time::Now()},
                           {-light.sunDirection, light.shadowStrength},
                           light.sunColor.Linear() * light.sunIntensity,
                           (light.ambientSky * light.ambientTint).Linear(),
                           (light.ambientGround * light.ambientTint).Linear(),
                           light.zenith.WithAlpha(light.cloudCover).Linear(),
                           light.horizon.WithAlpha(light.fogDensity).Linear()};
    const DrawList list = Gather(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawShadows(list, block);

    Upload(block);
    frame.Begin(Screen::Size());
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawItem& item : list) {
        if (InView(worldToClip, item.bounds)) DrawOne(item, Program::Get(item.material->shader));
    }
    Program::Get("sky").Use();
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

void DrawFrame() {
    statistics = {};
    frame.Begin(Screen::Size());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (const Camera* camera = Camera::Main()) DrawCamera(*camera);
}

void Present() {
    const Int2 size = frame.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Texture ReadFrame() {
    Texture picture(frame.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Framebuffer());
    glReadPixels(0, 0, frame.Size().x, frame.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.Values().data());
    for (Color32& pixel : picture.pixels.Values()) pixel.a = 255;
    return picture;
}

const Statistics& LastFrame() {
    return statistics;
}

}  // namespace Renderer
