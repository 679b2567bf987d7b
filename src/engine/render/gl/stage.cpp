#include "engine/render/gl/stage.h"

#include <glm/gtc/matrix_transform.hpp>

#include <unordered_map>

#include "engine/core/faults.h"
#include "engine/render/gl/terrain_picture.h"
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

namespace gl {
namespace {

constexpr float kHorizon = 5000;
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

/// A box of sunlight, moved in whole texels so that edges do not crawl.
Mat4 WorldToShadow(Vec3 center, const Lighting& lighting, const Quality& quality) {
    const float r = quality.shadowReach;
    const float texel = 2 * r / quality.shadowPixels;
    const Quat toLight = Inverse(LookRotation(lighting.sunDirection));
    return glm::orthoLH_NO(-r, r, -r, r, -4 * r, 3 * r) *
           Compose(-glm::round(toLight * center / texel) * texel, toLight);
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

/// What the shadow map holds. While the sun and the map's place stay, and no caster moves or bends by as much as half a
/// texel, the map is kept: a processor that draws then saves a pass over every caster, and the wait for it before the
/// picture can start. A parked vehicle still trembles by a hair, and bends its driver with it.
class ShadowsDrawn {
public:
    /// True if the casters would not throw the shadows that the map holds. It then takes them as drawn.
    bool Outdated(const Mat4& worldToShadow, int pixels, float texel, std::span<const DrawItem> casters) {
        const float slack = kSlackTexels * texel;
        const bool kept = worldToShadow == worldToShadow_ && pixels == pixels_ && casters.size() == casters_.size() &&
                          std::ranges::equal(casters, casters_, [&](const DrawItem& now, const Caster& drawn) {
                              return Same(now, drawn, slack);
                          });
        if (kept) return false;
        worldToShadow_ = worldToShadow;
        pixels_ = pixels;
        Remember(casters);
        return true;
    }

private:
    static constexpr float kSlackTexels = 0.5f;

    struct Caster {
        const Mesh* mesh;
        uint64_t stamp;
        const Material* material;
        std::optional<Properties> overrides;
        Mat4 model;
    };

    /// Within `slack` metres.
    bool Same(const DrawItem& now, const Caster& drawn, float slack) const {
        const bool sameOverrides = now.overrides ? drawn.overrides == *now.overrides : !drawn.overrides;
        if (now.mesh != drawn.mesh || now.material != drawn.material || !sameOverrides) return false;
        const Bounds& bounds = now.mesh->LocalBounds();
        const Mat4 moved = now.instance.model - drawn.model;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
            if (Length(Vec3(moved * Vec4(point, 1))) > slack) return false;
        }
        if (now.mesh->Stamp() == drawn.stamp) return true;
        // A mesh that has been edited since: by how much, as far as the model stretches it.
        const auto shape = shapes_.find(now.mesh);
        const std::vector<Vertex>& vertices = now.mesh->vertices;
        if (shape == shapes_.end() || shape->second.size() != vertices.size()) return false;
        const float stretch =
            std::max({Length(Vec3(drawn.model[0])), Length(Vec3(drawn.model[1])), Length(Vec3(drawn.model[2]))});
        for (size_t i = 0; i < vertices.size(); ++i) {
            if (Distance(vertices[i].position, shape->second[i]) * stretch > slack) return false;
        }
        return true;
    }

    /// Keeps the shapes of the meshes that have been edited since they were last drawn: they may be edited again.
    void Remember(std::span<const DrawItem> casters) {
        std::unordered_map<const Mesh*, uint64_t> stamps;
        for (const Caster& caster : casters_) stamps.emplace(caster.mesh, caster.stamp);
        std::unordered_map<const Mesh*, std::vector<Vec3>> shapes;
        casters_.clear();
        for (const DrawItem& item : casters) {
            casters_.push_back({item.mesh, item.mesh->Stamp(), item.material,
                                item.overrides ? std::optional(*item.overrides) : std::nullopt, item.instance.model});
            const auto before = stamps.find(item.mesh);
            const bool edited = before != stamps.end() && before->second != item.mesh->Stamp();
            if ((edited || shapes_.contains(item.mesh)) && !shapes.contains(item.mesh)) {
                std::vector<Vec3>& positions = shapes[item.mesh];
                for (const Vertex& vertex : item.mesh->vertices) positions.push_back(vertex.position);
            }
        }
        shapes_ = std::move(shapes);
    }

    Mat4 worldToShadow_{0};
    int pixels_ = 0;
    std::vector<Caster> casters_;
    std::unordered_map<const Mesh*, std::vector<Vec3>> shapes_;
};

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
      shadowed(WorldToShadow(shadowCenter, lighting, quality)),
      worldToClip_(WorldToClip(view)),
      worldToShadow_(WorldToShadow(shadowCenter, lighting, quality)) {}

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
    const auto formWithin = [&](float metres) {
        const float scale =
            std::max({Length(Vec3(shape.model[0])), Length(Vec3(shape.model[1])), Length(Vec3(shape.model[2]))});
        return opaque ? &LightestForm(*shape.mesh, quality.meshError * metres / scale) : shape.mesh;
    };
    // What crowds the eye is left out of the picture, though it still casts its shadow.
    if (seen.Sees(bounds) && !view.Crowds(bounds)) {
        constexpr float kFinestPixel = 0.022f;  // Metres. Any nearer, stripes would be seen to sink into their panels.
        if (pixel > kFinestPixel) item.mesh = formWithin(pixel);
        items.Add(item);
    }

    constexpr float kSmallestShadowTexels = 5;
    const float texel = 2 * quality.shadowReach / quality.shadowPixels;
    const bool casts =
        drawable.castShadows && opaque && !drawable.material->onTop && width > kSmallestShadowTexels * texel;
    if (!casts || !shadowed.Sees(bounds)) return;
    if (!drawable.material->cutout) item.overrides = nullptr;
    item.mesh = formWithin(std::max(texel, pixel));
    casters.Add(item);
}

void Stage::Draw(Target& target, bool keepPicture) {
    FrameBlock block{worldToShadow_, glm::inverse(worldToClip_), worldToShadow_, {view.pose.position, Time::Now()}};
    SetLight(block, lighting);
    SetLamps(block, lamps);
    block.sunLight.w = 2 * quality.shadowReach / quality.shadowPixels;
    const Grading grading = view.lens.grading.enabled ? view.lens.grading : Grading();
    block.grading = {Lerp(Vec3(1), kGradedGain, grading.amount) * grading.brightness, Lerp(0.2f, 0.7f, grading.amount)};
    block.groundTiling = GroundMaps::BindHeights(ground);
    block.horizonAndFog.w = view.lens.orthographicSize ? 0 : lighting.fogDensity / view.lens.farSight;
    Bind(&NoiseMap(), kNoiseUnit);

    static Target shadowMap(Target::Kind::ShadowMap);
    static ShadowsDrawn shadowsDrawn;
    Upload(block);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    if (shadowsDrawn.Outdated(worldToShadow_, quality.shadowPixels, block.sunLight.w, casters.Opaque())) {
        shadowMap.Begin(Int2(quality.shadowPixels));
        glClear(GL_DEPTH_BUFFER_BIT);
        casters.DrawOpaque("", "shadow", Vec4(-Normalized(lighting.sunDirection), 0));
    }

    block.worldToClip = worldToClip_;
    Upload(block);
    target.Begin(view.size, quality.samples);
    shadowMap.BindTexture(kShadowUnit);
    const Color background = view.lens.background.value_or(kBlack);
    const Color behind = background.Shade(background.a);
    glClearColor(behind.r, behind.g, behind.b, behind.a);
    const bool skyFills = !view.lens.background;
    glClear(GL_DEPTH_BUFFER_BIT | (keepPicture || skyFills ? 0 : GL_COLOR_BUFFER_BIT));

    std::string defines = quality.softShadows ? "#define SOFT_SHADOWS\n" : "";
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
