#include "engine/render/gl/stage.h"

#include "engine/core/faults.h"
#include "engine/render/gl/terrain_picture.h"
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

namespace gl {
namespace {

constexpr float kHorizon = 5000;
// Metres. Any nearer a pixel, a mesh is drawn in all its detail, or stripes would be seen to sink into their panels.
constexpr float kFinestPixel = 0.022f;
constexpr int kMostLamps = 4;
// `Lighting` is authored as colours; these turn it into light that shows a surface in the sun much as it was painted.
constexpr float kSunExposure = 0.52f;
constexpr float kAmbientExposure = 0.8f;
constexpr Vec3 kGradedGain{1.1f, 1.03f, 0.92f};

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
    Vec4 skyTurnAndOvercast;
    Vec4 grading;
    Vec4 groundTiling;
    Vec4 shadowWindow;
    std::array<Vec4, kMostLamps> lampPlace;
    std::array<Vec4, kMostLamps> lampLight;
    std::array<Vec4, kMostLamps> lampAim;
};

void Upload(const FrameBlock& block) {
    static GLuint buffer = 0;
    if (!buffer) glGenBuffers(1, &buffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void SetLight(FrameBlock& block, const Lighting& light) {
    const auto linear = [](Color color) { return Vec3(color.Linear()); };
    const float overcast = Clamp01(light.overcast);
    // Under cloud the light that the sun loses comes from the whole sky, and is no longer blue.
    const Vec3 sky = linear(light.ambientSky);
    const Vec3 ambient = Lerp(sky, Vec3(sky.g * 1.2f), 0.7f * overcast);
    const Vec3 tint = linear(light.ambientTint) * kAmbientExposure;
    block.toSunAndShadow = {-Normalized(light.sunDirection), light.shadowStrength};
    block.sunLight = {linear(light.sunColor) * light.sunIntensity * kSunExposure, 0};
    block.ambientSky = {ambient * tint, light.wind};
    block.ambientGround = {linear(light.ambientGround) * tint, 0};
    block.zenithAndClouds = {Lerp(linear(light.zenith), linear(light.horizon) * 0.6f, overcast),
                             Lerp(light.cloudCover, 1.4f, overcast)};
    block.horizonAndFog = {linear(light.horizon), light.fogDensity};
    const float turn = light.skyRotation * kDegToRad;
    block.skyTurnAndOvercast = {std::cos(turn), std::sin(turn), overcast, 0};
}

void SetLamps(FrameBlock& block, const std::vector<const Light*>& lamps) {
    constexpr float kLampExposure = 1.5f;
    for (size_t i = 0; i < std::min<size_t>(lamps.size(), kMostLamps); ++i) {
        const Light& lamp = *lamps[i];
        const float rim = std::cos(lamp.spotAngle / 2 * kDegToRad);
        block.lampPlace[i] = {lamp.node.Position(), 1 / (lamp.range * lamp.range)};
        block.lampLight[i] = lamp.color.Linear() * lamp.intensity * kLampExposure;
        block.lampAim[i] = lamp.kind == Light::Kind::Spot
                               ? Vec4(lamp.node.Forward(), -rim) * (2 / std::max(1 - rim, 1e-4f))
                               : Vec4(0, 0, 0, 1);
    }
}

Mat4 WorldToClip(View view) {
    if (!view.lens.background && !view.lens.orthographicSize) view.lens.farClip = std::max(view.lens.farClip, kHorizon);
    return view.Projection() * view.WorldToView();
}

/// The scene's lighting, as its sun lights leave it.
Lighting SceneLighting() {
    Lighting lighting = Lighting::Current();
    for (const Light* light : Light::All()) {
        if (light->kind != Light::Kind::Sun) continue;
        lighting.sunColor = lighting.sunColor * light->color;
        lighting.sunIntensity *= std::max(light->intensity, 0.0f);
        lighting.shadowStrength *= light->shadowStrength;
    }
    return lighting;
}

void AddLamps(Stage& stage) {
    for (const Light* light : Light::All()) {
        if (light->kind != Light::Kind::Sun && light->intensity > 0 && light->range > 0 &&
            stage.seen.Sees(Bounds::Around(light->node.Position(), Vec3(light->range))))
            stage.lamps.push_back(light);
    }
    std::ranges::stable_sort(stage.lamps, {}, [&](const Light* light) {
        return Distance(light->node.Position(), stage.view.pose.position) - light->range;
    });
}

/// Allowed to leave out the detail that the quality does.
View Detailed(View view, const Quality& quality) {
    view.detailPixels = quality.meshError;
    return view;
}

}  // namespace

Stage::Stage(const View& view, const Lighting& lighting, const Quality& quality, Vec3 shadowCenter)
    : view(Detailed(view, quality)),
      lighting(lighting),
      quality(quality),
      seen(WorldToClip(view)),
      sunBox(shadowCenter, lighting, quality),
      shadowed(quality.shadowPixels > 0 ? Frustum(sunBox.wanted) : Frustum()),
      worldToClip_(WorldToClip(view)) {}

float Stage::DistanceTo(const Bounds& bounds) const {
    constexpr float kPixelsPerRadian = 620;
    if (view.lens.orthographicSize) return view.HeightAt({}) / view.size.y * kPixelsPerRadian;
    return Distance(bounds.ClosestPoint(view.pose.position), view.pose.position);
}

void Stage::Add(Drawable& drawable) {
    const PlacedMesh shape = drawable.ShapeFor(view);
    const Bounds bounds = shape.WorldBounds();
    if (!drawable.material || !IsFinite(bounds.Size())) return;

    const float nearest = Distance(bounds.ClosestPoint(view.pose.position), view.pose.position);
    const float layerLimit = view.lens.layerCullDistances.at(drawable.node.Layer());
    if (nearest > view.lens.farClip || (layerLimit > 0 && nearest > layerLimit)) return;
    const float width = Length(bounds.Size());
    const float pixel = view.HeightAt(view.pose.position + view.Forward() * nearest) / view.size.y;
    if (width < quality.smallestPixels * pixel) return;

    // A vehicle's body is drawn before the parts that it hides, but a bridge or a hall after what stands on it.
    constexpr float kLargestShell = 8;  // Metres across.
    const bool opaque = drawable.material->blend == Blend::Opaque;
    DrawItem item{
        shape.mesh,
        drawable.material.get(),
        {shape.model},
        opaque ? nearest + std::max(width - kLargestShell, 0.0f) / 2 : Distance(bounds.Center(), view.pose.position),
        &drawable.overrides};
    item.mayCull = true;
    const auto formWithin = [&](float pixels, float metres) {
        return opaque ? &FormWithin(*shape.mesh, shape.model, pixels, metres, kFewestToLighten) : shape.mesh;
    };
    // What crowds the eye is left out of the picture, though it still casts its shadow. A small part of a thing whose
    // parts are joined is handed on even out of view, so that their joined mesh need not change.
    const JoinedParts* owner = opaque && PartJoiner::Small(*shape.mesh) ? joiner_.OwnerOf(drawable) : nullptr;
    const bool inView = seen.Sees(bounds);
    if ((inView || owner) && !view.Crowds(bounds)) {
        if (owner) {
            joiner_.Take(*owner, item, inView, pixel);
        } else {
            if (pixel > kFinestPixel) item.mesh = formWithin(quality.meshError, pixel);
            items.Add(item);
        }
    }

    constexpr float kSmallestShadowTexels = 5;
    const float texel = sunBox.texel;
    const bool casts =
        drawable.castShadows && opaque && !drawable.material->onTop && width > kSmallestShadowTexels * texel;
    if (!casts || !shadowed.Sees(bounds)) return;
    if (!drawable.material->cutout) item.overrides = nullptr;
    // A shadow shows only its outline, in texels, and is lit by no vertex of its own, so it may be twice as rough, but
    // not so rough that it falls on the surface that casts it.
    constexpr float kShadowRoughness = 2;
    constexpr float kRoughestShadow = 7;  // Pixels, or texels.
    item.mesh = formWithin(std::min(kShadowRoughness * quality.meshError, kRoughestShadow), std::max(texel, pixel));
    casters.Add(item);
}

const Mesh& Stage::FormWithin(const Mesh& mesh, const Mat4& model, float pixels, float metres, int fewest) const {
    const float scale = std::max({Length(Vec3(model[0])), Length(Vec3(model[1])), Length(Vec3(model[2]))});
    return LightestForm(mesh, pixels * metres / scale, fewest);
}

void Stage::Draw(Target& target, bool keepPicture) {
    // Even the smallest parts lose their detail, once they are drawn together.
    joiner_.AddTo(items, [&](const DrawItem& part, float pixel) -> const Mesh& {
        return pixel > kFinestPixel ? FormWithin(*part.mesh, part.instance.model, quality.meshError, pixel, 1)
                                    : *part.mesh;
    });
    FrameBlock block{
        sunBox.worldToShadow, glm::inverse(worldToClip_), sunBox.worldToShadow, {view.pose.position, Time::Now()}};
    SetLight(block, lighting);
    SetLamps(block, lamps);
    block.sunLight.w = sunBox.texel;
    block.shadowWindow = sunBox.window;
    const Grading grading = view.lens.grading.enabled ? view.lens.grading : Grading();
    block.grading = {Lerp(Vec3(1), kGradedGain, grading.amount) * grading.brightness, Lerp(0.2f, 0.7f, grading.amount)};
    block.groundTiling = GroundMaps::BindHeights(ground);
    block.horizonAndFog.w = view.lens.orthographicSize ? 0 : lighting.fogDensity / view.lens.farSight;
    Bind(&NoiseMap(), kNoiseUnit);

    Upload(block);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    const bool sunShadows = quality.shadowPixels > 0;
    if (sunShadows) DrawShadows(sunBox, casters.Opaque(), lighting.sunDirection);

    block.worldToClip = worldToClip_;
    Upload(block);
    target.Begin(view.size, quality.samples);
    const Color background = view.lens.background.value_or(kBlack);
    const Color behind = background.Shade(background.a);
    glClearColor(behind.r, behind.g, behind.b, behind.a);
    const bool skyFills = !view.lens.background;
    glClear(GL_DEPTH_BUFFER_BIT | (keepPicture || skyFills ? 0 : GL_COLOR_BUFFER_BIT));

    std::string defines = quality.softShadows ? "#define SOFT_SHADOWS\n" : "";
    if (!sunShadows) defines += "#define NO_SHADOW_MAP\n";
    if (Screen::ThisMachine().softwareGraphics) defines += "#define SOFTWARE\n";
    const std::string skyDefines = defines;
    if (!lamps.empty()) defines += "#define LAMPS\n";
    if (view.lens.contours) defines += "#define CONTOURS\n";
    const bool perspective = !view.lens.orthographicSize;
    items.DrawOpaque(defines, nullptr, perspective ? std::optional(Vec4(view.pose.position, 1)) : std::nullopt);
    if (skyFills) DrawSky(lighting, skyDefines);
    items.DrawBlended(defines);
}

void DrawScene(const View& view, const Quality& quality, Target& target, bool keepPicture) {
    Stage stage(view, SceneLighting(), quality, view.pose.position + view.Forward() * (0.7f * quality.shadowReach));
    const auto wanted = [&](const Component& thing) { return view.lens.cullingMask & LayerBit(thing.node.Layer()); };
    for (Terrain* terrain : Terrain::All()) {
        if (terrain->data && wanted(*terrain)) TerrainPicture::Of(*terrain).AddTo(stage);
    }
    for (Drawable* drawable : Drawable::All()) {
        if (wanted(*drawable)) Faults::Guard(typeid(*drawable), [&] { stage.Add(*drawable); });
    }
    AddLamps(stage);
    stage.Draw(target, keepPicture);
}

}  // namespace gl
