/*
 * Makes textures from pictures of scenes, templates and materials, drawn only once they are
 * needed. Each `Of` function returns a clear texture of the final size that carries a function to
 * fill it, and `Develop` runs that function once. Drawing may itself call for further snapshots,
 * so each picture is drawn again until a pass wants none.
 */
#include "engine/render/snapshot.h"

#include "engine/core/faults.h"
#include "engine/render/gl/stage.h"
#include "engine/render/mesh_renderer.h"

namespace gl {
namespace {

constexpr int kLargestOversampled = 1024;

// Shared by all snapshots. Developing one while another is being drawn overwrites it, so it may be
// read only after a pass that developed nothing.
Target canvas(Target::Kind::ColorAndDepth);

/// Lets `draw` fill the canvas, at twice the size for smooth edges, and reads the picture back with straight alpha.
Grid<Color32> Expose(View view, const std::function<void(const View&, Quality)>& draw) {
    const Int2 size = view.size;
    // A picture of 1024 pixels is drawn at 2048 and shrunk; one of 1025 is drawn as it is.
    if (std::max(size.x, size.y) <= kLargestOversampled) view.size *= 2;
    Quality quality = Quality::Current();
    // A multisampled picture cannot be copied to another size, and the doubled size already
    // smooths the edges.
    quality.samples = 1;
    quality.meshError = 0;
    do draw(view, quality);
    while (DevelopWantedSnapshots());

    static Target print(Target::Kind::Color);
    canvas.CopyTo(print, size);
    Grid<Color32> pixels = print.Read();
    for (Color32& pixel : pixels.Values()) {
        // Undoes the multiplication by alpha: a red of 64 at alpha 128 becomes about 127. Alpha 0
        // would divide by zero, and 255 changes nothing.
        if (pixel.a > 0 && pixel.a < 255) pixel = Color(pixel).Shade(255.0f / pixel.a);
    }
    return pixels;
}

/// The nearest view from that side which holds every vertex.
View Framing(const std::vector<MeshRenderer*>& meshes, Quat rotation, const Snapshot::Portrait& portrait) {
    // The margin is taken from both sides: 0.1 leaves 0.8 of the slope.
    const float slope = std::tan(portrait.fieldOfView * kDegToRad / 2) * (1 - 2 * portrait.margin);
    const Vec2 slopes(slope * portrait.size.x / portrait.size.y, slope);
    // Where each of the four sides of the view must cross z = 0.
    Vec2 high(-kInfinity);
    Vec2 low(kInfinity);
    for (const MeshRenderer* renderer : meshes) {
        const PlacedMesh shape = renderer->Shape();
        if (!shape.mesh) continue;
        const Mat4 toView = Compose({}, Inverse(rotation)) * shape.model;
        // Each vertex is slid along the slopes of the view's sides to z = 0, where the outermost
        // crossings decide the framing. With no vertices the limits stay infinite, so `Portray`
        // turns away bounds that are not finite first.
        for (const Vertex& vertex : shape.mesh->vertices) {
            const Vec3 point = TransformPoint(toView, vertex.position);
            high = glm::max(high, Vec2(point) - slopes * point.z);
            low = glm::min(low, Vec2(point) + slopes * point.z);
        }
    }
    // How far back each axis needs the eye; the larger wins. With crossings at 1 and -3 and a
    // slope of 0.5, the eye stands 4 back, centred on -1.
    const Vec2 back = (high - low) / (2.0f * slopes);
    return {{rotation * Vec3((high + low) * 0.5f, -std::max(back.x, back.y)), rotation},
            {.fieldOfView = portrait.fieldOfView, .background = portrait.background},
            portrait.size};
}

Grid<Color32> Portray(Node& node, const Snapshot::Portrait& portrait) {
    const Bounds bounds = ShownBounds(node);
    if (!IsFinite(bounds.Size())) return Grid<Color32>(portrait.size, 1, portrait.background);
    const std::vector<MeshRenderer*> meshes = ShownMeshes(node);
    // The floor keeps the clip planes and the shadow map from shrinking to nothing for a tiny
    // thing.
    const float radius = std::max(Length(bounds.Extents()), 0.01f);
    View view = Framing(meshes, node.Rotation() * Euler(portrait.pitch, portrait.yaw, 0), portrait);
    view.lens.farClip = Distance(view.pose.position, bounds.Center()) + 2 * radius;
    view.lens.nearClip = view.lens.farClip / 200;

    Lighting studio;
    // The sun turns with the node and the yaw, so a portrait is lit from the same side however the
    // node stands.
    studio.sunDirection = node.Rotation() * Euler(42, portrait.yaw + 40, 0) * kForward;
    studio.ambientTint = kWhite.Shade(1.15f);
    studio.fogDensity = 0;
    return Expose(view, [&](const View& large, Quality quality) {
        // Whatever the quality, a portrait shows the shadows that a thing casts on itself.
        quality.shadowPixels = std::max(quality.shadowPixels, 512);
        // The shadow map reaches just as far as the thing itself, which spends its texels where
        // they show.
        quality.shadowReach = radius;
        quality.smallestPixels = 0;
        Stage stage(large, studio, quality, bounds.Center());
        for (MeshRenderer* renderer : meshes) stage.Add(*renderer);
        stage.Draw(canvas);
    });
}

Grid<Color32> Blit(const Material& material, Int2 size) {
    do {
        // Target and state are set anew on each pass, since developing another snapshot in between
        // changes them. With blending off, the shader's alpha is stored as it comes.
        canvas.Begin(size);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        const Program& program = Program::Get(material.shader);
        program.Use();
        program.Apply(material);
        DrawCover();
    } while (DevelopWantedSnapshots());
    return canvas.Read();
}

TexturePtr Latent(Int2 size, std::function<Grid<Color32>()> develop) {
    const auto texture = std::make_shared<Texture>(size, kClear);
    texture->wrap = Texture::Wrap::Clamp;
    texture->develop = std::move(develop);
    return texture;
}

}  // namespace

// True means that something was developed, so the caller must draw its picture again.
bool DevelopWantedSnapshots() {
    const std::vector<const Texture*> wanted = TakeWantedSnapshots();
    // Only `Latent` sets `develop`, and its textures are not constants.
    for (const Texture* texture : wanted) Snapshot::Develop(const_cast<Texture&>(*texture));
    return !wanted.empty();
}

Grid<Color32> Photograph(const View& view) {
    return Expose(view, [](const View& large, const Quality& quality) { DrawScene(large, quality, canvas); });
}

}  // namespace gl

namespace Snapshot {

TexturePtr OfScene(const View& view) {
    // The view is copied now, but the scene is drawn as it stands when the texture is developed.
    return gl::Latent(view.size, [view] { return gl::Photograph(view); });
}

TexturePtr OfTemplate(TemplatePtr source, const Portrait& portrait) {
    return gl::Latent(portrait.size, [source = std::move(source), portrait] {
        // Declared before the copy so that it outlives it, through `DestroyNow` as well.
        const Assembly dormant;
        const std::unique_ptr<Node, void (*)(Node*)> copy(&Instantiate(source), [](Node* node) { node->DestroyNow(); });
        return gl::Portray(*copy, portrait);
    });
}

TexturePtr OfMaterial(const Material& material, Int2 size) {
    return gl::Latent(size, [material, size] { return gl::Blit(material, size); });
}

// False only while the renderer has not started; the function is then kept for a later call.
bool Develop(Texture& snapshot) {
    if (!snapshot.develop) return true;
    if (!Renderer::Started()) return false;
    // Emptied before it runs, so a picture that wants itself does not recurse and one that fails
    // is not tried again. If it throws, the pixels stay as they were.
    const auto develop = std::exchange(snapshot.develop, nullptr);
    Faults::Guard(typeid(snapshot), [&] { snapshot.pixels = develop(); });
    snapshot.Changed();
    return true;
}

}  // namespace Snapshot
