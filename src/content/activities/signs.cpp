/*
 * Paints the game's signs in code, sets them up as banners, badges, beams and marks on the ground,
 * and fades parts of the HUD that hide a beam. Pictures and materials are cached under names that
 * begin with "Signs/", so a name must stand for one look: a later call gets what the first one
 * made. Banner and Badge have their glyphs drawn into the picture by Print. AddBeam leaves a Beam
 * on the node beside the visible line, and FadeOverBeams goes through those Beams in each frame,
 * with rays from the main camera, to see whether one lies behind the part.
 */
#include "content/activities/signs.h"

#include "content/screens/kit/hooks.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/assets.h"
#include "engine/scene/time.h"
#include "engine/ui/font.h"
#include "game/foundation/layers.h"
#include "game/terrain/scenery_motion.h"

namespace signs {
namespace {

template <class Painter>
TexturePtr Picture(const std::string& name, Int2 size, Painter colorAt) {
    return Assets::Cached<Texture>("Signs/" + name, [&] {
        Texture picture = Texture::Painted(size, colorAt);
        // Clamping keeps the picture's edges from blending with the opposite side or repeating
        // beyond it.
        picture.wrap = Texture::Wrap::Clamp;
        return picture;
    });
}

Color Chequer(Vec2 squares) {
    // Neighbouring squares differ by one in the sum, so the colours alternate both ways. At (3.2,
    // 1.5) the sum is 3 + 1 = 4, which is even and gives ink.
    return (FloorToInt(squares.x) + FloorToInt(squares.y)) % 2 == 0 ? kInk : kPaper;
}

/// Sets the glyphs in a line, with the middle of their ink in the middle of the picture.
void Print(Texture& picture, const std::vector<ui::Glyph>& glyphs, int pixelSize, Color color) {
    constexpr float kTracking = 0.06f;
    std::vector<ui::GlyphImage> line;
    // Starts inside out, so that the first glyph sets all four sides. The ink's bounds are needed
    // in full before anything can be centred, hence the two passes.
    Rect ink{Vec2(kInfinity), Vec2(-kInfinity)};
    Vec2 pen;
    for (const ui::Glyph& glyph : glyphs) {
        ui::GlyphImage& image = line.emplace_back(ui::RenderGlyph(glyph, pixelSize, 0, 0));
        image.pixels = Rect::At(image.pixels.min + pen, image.pixels.Size());
        ink = {glm::min(ink.min, image.pixels.min), glm::max(ink.max, image.pixels.max)};
        // Advance and tracking are fractions of the font size: an advance of 0.5 at 120 pixels
        // moves the pen by 0.56 * 120 = 67.2.
        pen.x += (glyph.advance + kTracking) * float(pixelSize);
    }
    for (const ui::GlyphImage& image : line) {
        // Moves the middle of the ink to the middle of the picture. In a picture 768 wide, ink
        // from 0 to 600 has its middle at 300, so its left edge lands at 384 - 300 = 84.
        const Int2 corner(image.pixels.min - ink.Center() + Vec2(picture.Size()) / 2.0f);
        const GridRect area{corner, corner + Int2(image.pixels.Size())};
        // Clipped to the picture, so a glyph that is too large is cut off and does not write
        // outside the pixels.
        ForEachCell(area.Within(picture.pixels.Area()), [&](int x, int y) {
            const Vec2 within = (Vec2(Int2(x, y) - corner) + 0.5f) / image.pixels.Size();
            const float cover = ui::GlyphAtlas().Sample(image.uv.min + within * image.uv.Size()).a;
            picture.pixels(x, y) = Lerp(picture.pixels(x, y), color, cover);
        });
    }
}

constexpr float kFaint = 0.3f;
// The time for a change of alpha by a whole 1. Going from 1 to kFaint is a change of 0.7 and takes
// 0.175 s.
constexpr float kFadeSeconds = 0.25f;
constexpr Vec2 kMargin{8, 8};  // Pixels round a part of the HUD that a badge may still be hidden in.

/// Whether some of the beam would be seen within that part of the screen, were the HUD not there.
bool BehindOnScreen(const Rect& area, const Beam& beam) {
    constexpr int kSamples = 8;
    const Camera* camera = Camera::Main();
    // Without a camera nothing counts as hidden, so the HUD goes back to full strength.
    if (!camera) return false;
    const Vec3 eye = camera->node.Position();
    // Its middle, and the two edges of one that is wide.
    const int columns = beam.across > 0 ? 3 : 1;
    for (int column = 0; column < columns; ++column) {
        const float side = columns == 1 ? 0.5f : float(column) / float(columns - 1);
        const Vec3 foot = beam.Foot(side);
        const Vec3 top = beam.Top(side);
        for (int i = 0; i <= kSamples; ++i) {
            const Vec3 point = Lerp(foot, top, float(i) / kSamples);
            const Vec3 pixel = camera->WorldToScreen(point);
            // A point behind the camera still gets screen coordinates, but they mean nothing. This
            // test also keeps the distance below from being zero, and it spares the ray for points
            // outside the area.
            if (pixel.z <= 0 || !area.Contains(Vec2(pixel))) continue;
            const float distance = Distance(eye, point);
            // The ray ends at the point, so what stands beyond the beam does not matter. Vehicles
            // are left out of the mask and do not count as cover. One point in clear view is
            // enough.
            if (!Physics::Raycast({eye, (point - eye) / distance}, distance, kDefaultCastLayers & kAllButVehicle))
                return true;
        }
    }
    return false;
}

}  // namespace

MaterialPtr Banner(const std::string& word, Color cloth, Color letters) {
    return Assets::Cached<Material>("Signs/Banner " + word, [&] {
        constexpr Vec2 kSquares{24, 4};
        auto picture = std::make_shared<Texture>(Texture::Painted({768, 128}, [&](Vec2 uv) {
            // The squares are 32 pixels each way. Three columns at either end, an eighth of the
            // width, are chequered, and the cloth fills the rest.
            return std::abs(uv.x - 0.5f) > 0.5f - 3 / kSquares.x ? Chequer(uv * kSquares) : cloth;
        }));
        std::vector<ui::Glyph> glyphs;
        for (const char letter : word) glyphs.push_back(ui::FindGlyph(ui::Font::Heading, letter));
        // Long words get smaller letters: CHECKPOINT has ten and gets 76 pixels, while START would
        // get 152 and is held to 120. The word must have at least one letter, since its length is
        // the divisor.
        Print(*picture, glyphs, std::min(120, 760 / static_cast<int>(word.size())), letters);
        return Material::Unlit(kWhite, picture, Blend::Opaque);
    });
}

TexturePtr Badge(const std::string& icon) {
    return Assets::Cached<Texture>("Signs/Badge " + icon, [&] {
        Texture picture = Texture::Painted({128, 128}, [](Vec2 uv) {
            const float out = 2 * Distance(uv, Vec2(0.5f));
            return Lerp(kWhite, kInk, SmoothRamp(0.84f, 0.87f, out)).WithAlpha(SmoothRamp(0.99f, 0.96f, out));
        });
        Print(picture, {ui::FindIcon(icon)}, 80, kInk);
        return picture;
    });
}

void AddFace(Mesh& mesh, const Pose& center, Vec2 size) {
    const auto corner = [&](float u, float v) {
        // The face looks along the pose's back. The order of the corners decides which side is the
        // front, so it has to agree with that normal.
        return Vertex{center * Vec3((Vec2(u, v) - 0.5f) * size, 0), center.rotation * kBack, {u, v}};
    };
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void AddFloatingBadge(Node& parent, const std::string& icon, Color color, float height, float size) {
    auto& badge = parent.AddChild("Badge", kUp * height).Add<Sprite>();
    badge.texture = Badge(icon);
    // The colour tints the white of the disc, while the icon and the rim stay dark.
    badge.color = color;
    badge.size = Vec2(size);
    badge.facesCamera = true;
    badge.material->order = 1;  // Over the beam that it hangs in.
    badge.node.Add<Waves>().scale = 0.1f * size;
}

void AddBeam(Node& node, Color color, float width, float from, float to) {
    auto& beam = node.Add<LineRenderer>();
    beam.material = Assets::Cached<Material>("Signs/Beam", [] {
        return Material::Unlit(kWhite, Picture("Beam", {64, 32}, [](Vec2 uv) {
                                   // The beam is soft towards both sides. Along its length it
                                   // comes in over the first twentieth and then thins out evenly
                                   // to nothing at the top.
                                   const float across = SmoothRamp(0.5f, 0.05f, std::abs(uv.y - 0.5f));
                                   return kWhite.WithAlpha(0.75f * across * SmoothRamp(0, 0.05f, uv.x) * (1 - uv.x));
                               }));
    });
    // The points are relative to the node, so the beam goes along when the node is moved.
    beam.worldSpace = false;
    beam.points = {kUp * from, kUp * to};
    beam.width = width;
    beam.color = color;
    node.Add<Beam>([&](Beam& place) { std::tie(place.from, place.to) = std::pair(from, to); });
}

void AddGroundMark(Node& node, TexturePtr picture, Color color, float radius) {
    auto& mark = node.Add<Projector>();
    // The size is half the width of what is projected, so the picture's edge lies at the radius.
    mark.orthographicSize = radius;
    mark.material->Set("_ShadowTex", std::move(picture));
    mark.material->Set("_Color", color);
}

TexturePtr Ring() {
    return Picture("Ring", {256, 256}, [](Vec2 uv) {
        const float out = 2 * Distance(uv, Vec2(0.5f));
        // A faint glow rises from half the radius outwards, and a bright rim is added at 0.9,
        // which makes 0.9 of full strength together. It is gone by 0.98, short of the picture's
        // edge.
        const float glow = 0.3f * SmoothRamp(0.5f, 0.9f, out) + 0.6f * SmoothRamp(0.88f, 0.9f, out);
        return kWhite.WithAlpha(glow * SmoothRamp(0.98f, 0.96f, out));
    });
}

TexturePtr ChequeredLine() {
    constexpr float kSquares = 16;
    return Picture("Line", {256, 256}, [](Vec2 uv) {
        // Two of the sixteen rows are kept, one on either side of the middle, and the rest is
        // clear.
        return Chequer(uv * kSquares).WithAlpha(std::abs(uv.y - 0.5f) < 1 / kSquares ? 0.8f : 0);
    });
}

void FadeOverBeams(const kit::Box& part) {
    // The alpha is written in every frame, so a part with an opening animation of its own needs a
    // box around it to carry this fade.
    kit::EachFrame(part.node, [&element = *part] {
        const Rect bounds = element.placed.Bounds();
        // The bounds are compared directly with what WorldToScreen returns, so both have to be in
        // screen pixels.
        const Rect area{bounds.min - kMargin, bounds.max + kMargin};
        const bool hides = std::ranges::any_of(Beam::All(), [&](const Beam* beam) {
            return beam && beam->node.ActiveInHierarchy() && BehindOnScreen(area, *beam);
        });
        element.alpha = MoveTowards(element.alpha, hides ? kFaint : 1, Time::kFrame / kFadeSeconds);
    });
}

}  // namespace signs
