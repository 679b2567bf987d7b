/*
 * Spares a processor that draws from filling the same interface shapes every frame, by keeping
 * pictures of steady pieces in an atlas. `Arrange` runs once a frame: it cuts the batches into
 * segments by piece, compares these with the copies held from earlier frames, finds slots for
 * pieces that have stayed the same, draws the new pictures, and returns steps that mix atlas quads
 * with the remaining shapes in painting order. Segments and steps point into the `ScreenPicture`,
 * which must outlive them. Slots come from freed rooms or from shelves, and are all given up
 * together at a repack.
 */
#include "engine/render/gl/overlay_layers.h"

#include <cstring>

#include "engine/render/screen.h"
#include "engine/ui/font.h"

namespace gl {
namespace {

/// Drawing a picture into the atlas costs more than drawing its shapes once, so a piece that changes every few frames,
/// such as a needle, is drawn as it is.
constexpr int kSteadyFrames = 4;
/// In pixels. A larger piece has few triangles for its size, and would crowd the atlas.
constexpr int kLargestArea = 256 * 256;
constexpr Int2 kAtlasSize{1024, 1024};
/// Shelves are this many pixels apart in height, so that pictures of about one height share one.
constexpr int kShelfStep = 8;
/// A picture may go on a shelf up to this much taller than itself.
constexpr float kShelfSlack = 1.5f;
/// How often a full atlas is emptied and filled afresh with what is on the screen, in frames.
constexpr uint64_t kFramesBetweenRepacks = 30;

// Rounds outwards, so that partly covered pixels count: 10.4 to 20.2 becomes 10 to 21, the end not
// included.
GridRect Pixels(const Rect& area) {
    return {glm::floor(area.min), glm::ceil(area.max)};
}

// A clip that misses its slot could give a negative size, which `glScissor` rejects with an error;
// zero lets no pixel through.
void ScissorTo(const GridRect& pixels) {
    const Int2 size = glm::max(pixels.Size(), 0);
    glScissor(pixels.min.x, pixels.min.y, size.x, size.y);
}

}  // namespace

// `PieceStart::batch` counts the batches begun so far, so the open one is at `batch - 1`, and 0
// means that none is open yet. A piece from {batch 2, vertex 40, index 60} to {batch 3, vertex 8,
// index 12} yields the batch at 1 from vertex 40 and index 60 to its ends, then the batch at 2 up
// to vertex 8 and index 12. Stretches without indices are left out.
std::vector<OverlayLayers::Segment> OverlayLayers::SegmentsOf(const ui::ScreenPicture& picture, size_t piece) {
    const ui::PieceStart& start = picture.pieces[piece];
    const ui::PieceStart& end = picture.pieces[piece + 1];
    std::vector<Segment> segments;
    for (size_t batch = std::max(start.batch, size_t(1)) - 1; batch < end.batch; ++batch) {
        const Mesh& mesh = picture.batches[batch].mesh;
        const bool first = batch + 1 == start.batch;
        const bool last = batch + 1 == end.batch;
        const Segment segment{&picture.batches[batch], first ? start.vertex : 0,
                              last ? end.vertex : static_cast<uint32_t>(mesh.vertices.size()), first ? start.index : 0,
                              last ? end.index : static_cast<uint32_t>(mesh.indices.size())};
        if (segment.indexEnd > segment.indexBegin) segments.push_back(segment);
    }
    return segments;
}

// A new entry has no parts, so it never matches a keepable piece, which has at least one segment.
// Positions are compared as they are on the screen, so a piece that moves counts as changed.
bool OverlayLayers::Same(const Kept& kept, std::span<const Segment> segments) {
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32) + sizeof(Finish),
                  "Vertices are compared byte by byte, so they must have no padding.");
    if (kept.parts.size() != segments.size()) return false;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& now = segments[i];
        const ui::Batch& before = kept.parts[i];
        const Mesh& mesh = now.batch->mesh;
        if (before.texture != now.batch->texture || before.clip != now.batch->clip ||
            before.mesh.vertices.size() != now.vertexEnd - now.vertexBegin ||
            before.mesh.indices.size() != now.indexEnd - now.indexBegin)
            return false;
        if (std::memcmp(before.mesh.vertices.data(), mesh.vertices.data() + now.vertexBegin,
                        std::span(before.mesh.vertices).size_bytes()) != 0)
            return false;
        // Kept indices count from the segment's own first vertex, so a piece still matches when
        // others before it in the batch grow: a kept 2 equals 42 if the segment now begins at
        // vertex 40.
        for (size_t j = 0; j < before.mesh.indices.size(); ++j) {
            if (before.mesh.indices[j] + now.vertexBegin != mesh.indices[now.indexBegin + j]) return false;
        }
    }
    return true;
}

void OverlayLayers::Copy(Kept& kept, std::span<const Segment> segments) {
    kept.parts.clear();
    Rect reach{Vec2(kInfinity), Vec2(-kInfinity)};
    Rect clips = reach;
    for (const Segment& segment : segments) {
        const Mesh& mesh = segment.batch->mesh;
        ui::Batch& part = kept.parts.emplace_back(ui::Batch{{}, segment.batch->texture, segment.batch->clip});
        part.mesh.vertices.assign(mesh.vertices.begin() + segment.vertexBegin,
                                  mesh.vertices.begin() + segment.vertexEnd);
        part.mesh.indices.reserve(segment.indexEnd - segment.indexBegin);
        for (uint32_t i = segment.indexBegin; i < segment.indexEnd; ++i) {
            part.mesh.indices.push_back(mesh.indices[i] - segment.vertexBegin);
        }
        for (const Vertex& vertex : part.mesh.vertices) {
            reach = {glm::min(reach.min, Vec2(vertex.position)), glm::max(reach.max, Vec2(vertex.position))};
        }
        clips = {glm::min(clips.min, part.clip.min), glm::max(clips.max, part.clip.max)};
    }
    // A pixel more all round, for the pixels that an edge only touches.
    kept.screen = Pixels(reach).Grown(1).Within(Pixels(clips)).Within({{}, Screen::Size()});
}

bool OverlayLayers::Keepable(std::span<const Segment> segments) {
    // Another texture, such as a camera's picture, may change while the shapes stay the same.
    const Texture* glyphs = &ui::GlyphAtlas();
    return !segments.empty() && std::ranges::all_of(segments, [&](const Segment& segment) {
        return !segment.batch->texture || segment.batch->texture == glyphs;
    });
}

bool OverlayLayers::Worth(const Kept& kept) {
    const Int2 size = kept.screen.Size();
    return kept.steadyFrames >= kSteadyFrames && !kept.screen.Empty() && size.x * size.y <= kLargestArea;
}

// Must run before `Copy` gives the piece a new `screen`, since the room handed back is measured by
// the old one.
void OverlayLayers::Free(Kept& kept) {
    if (kept.slot) freed_.push_back(GridRect{*kept.slot, *kept.slot + kept.screen.Size()});
    kept.slot.reset();
    kept.drawn = false;
}

// Tries a freed room, then the lowest shelf that suits, then a new shelf. `drawn` is cleared
// because the new slot does not hold this picture yet. On false the piece has no slot and must be
// drawn as shapes.
bool OverlayLayers::Place(Kept& kept) {
    const Int2 size = kept.screen.Size();
    // A place that a picture of about this size has left.
    const auto roomy = [&](const GridRect& room) {
        const Int2 has = room.Size();
        return glm::all(glm::greaterThanEqual(has, size)) &&
               float(has.x * has.y) <= kShelfSlack * float(size.x * size.y);
    };
    kept.drawn = false;
    if (const auto room = std::ranges::find_if(freed_, roomy); room != freed_.end()) {
        // The whole room is taken, though up to a third of it may go unused. `Free` later hands
        // back only the picture's own size, and the rest returns with the next repack.
        kept.slot = room->min;
        freed_.erase(room);
        return true;
    }
    // A picture 21 pixels high asks for a shelf of 24, and accepts one of up to 36.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.height <= kShelfSlack * height;
        if (fits && shelf.used + size.x <= kAtlasSize.x && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best) {
        kept.slot = Int2(best->used, best->y);
        best->used += size.x;
        return true;
    }
    if (top_ + height > kAtlasSize.y || size.x > kAtlasSize.x) return false;
    shelves_.push_back({top_, height, size.x});
    kept.slot = Int2(0, top_);
    top_ += height;
    return true;
}

void OverlayLayers::BindAtlas(int unit) const {
    atlas_.BindTexture(unit);
    // Each pixel of the screen reads the middle of one texel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Relies on the blending and scissor test that `DrawOverlay` turns on before `Arrange`. It is
// called halfway through drawing the overlay, so the target, viewport and clear colour are put
// back; the scissor box is not, and `DrawOverlay` sets it anew for each step.
void OverlayLayers::DrawIntoAtlas(std::span<Kept* const> pictures) {
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    std::array<GLfloat, 4> clearColor{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor.data());
    atlas_.Begin(kAtlasSize);
    Properties properties;
    properties.Set("_ToClip", Vec4(2.0f / Vec2(kAtlasSize), -1, -1));
    glClearColor(0, 0, 0, 0);
    for (Kept* kept : pictures) {
        // Whole pixels, so that shapes cover the same pixels as on the screen: a piece at (300,
        // 200) with its slot at (40, 16) moves by (-260, -184).
        const Int2 shift = *kept->slot - kept->screen.min;
        const GridRect slot{*kept->slot, *kept->slot + kept->screen.Size()};
        ScissorTo(slot);
        // The scissor bounds clearing too, so neighbouring pictures survive. Blending over
        // transparent black leaves colours multiplied by their alpha, which is what the atlas
        // quads are later blended for.
        glClear(GL_COLOR_BUFFER_BIT);
        for (const ui::Batch& part : kept->parts) {
            Mesh moved = part.mesh;
            for (Vertex& vertex : moved.vertices) vertex.position += Vec3(Vec2(shift), 0);
            const GridRect clip = Pixels(part.clip);
            ScissorTo(GridRect{clip.min + shift, clip.max + shift}.Within(slot));
            const Program& program = Program::Get("ui", part.texture ? "" : "#define PLAIN");
            program.Use();
            program.Apply(properties);
            Bind(part.texture, 0);
            Draw(moved);
        }
        kept->drawn = true;
    }
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Has to come before the frame's first quad is made, because a quad would go on reading the slot
// it was made for. The steady counts stay, so pieces can be placed again in this same frame, and
// `Place` marks them as not drawn.
void OverlayLayers::RepackIfFull() {
    if (!overflowed_ || frame_ - lastRepacked_ < kFramesBetweenRepacks) return;
    shelves_.clear();
    freed_.clear();
    top_ = 0;
    for (auto& [owner, kept] : kept_) kept.slot.reset();
    overflowed_ = false;
    lastRepacked_ = frame_;
}

std::vector<const OverlayLayers::Kept*> OverlayLayers::KeepSteady(const ui::ScreenPicture& picture,
                                                                  const std::vector<std::vector<Segment>>& segments) {
    std::vector<const Kept*> shown(segments.size(), nullptr);
    std::vector<Kept*> fresh;
    for (size_t piece = 0; piece < segments.size(); ++piece) {
        const void* owner = picture.pieces[piece].owner;
        // A piece passed over here does not renew `seenInFrame`, so an entry it had from before is
        // dropped below.
        if (!owner || !Keepable(segments[piece])) continue;
        Kept& kept = kept_[owner];
        kept.seenInFrame = frame_;
        // The frame that copies a piece counts as 0, so a piece qualifies at its fourth match, the
        // fifth frame in which it looks the same.
        if (Same(kept, segments[piece])) {
            ++kept.steadyFrames;
        } else {
            Free(kept);
            Copy(kept, segments[piece]);
            kept.steadyFrames = 0;
        }
        if (!Worth(kept)) continue;
        if (!kept.slot && !Place(kept)) {
            overflowed_ = true;
            continue;
        }
        if (!kept.drawn) fresh.push_back(&kept);
        shown[piece] = &kept;
    }
    // Drops the entries not seen in this frame, none of which `shown` points at. Their rooms can
    // be taken from the next frame on.
    for (auto entry = kept_.begin(); entry != kept_.end();) {
        if (entry->second.seenInFrame == frame_) {
            ++entry;
            continue;
        }
        Free(entry->second);
        entry = kept_.erase(entry);
    }
    if (!fresh.empty()) DrawIntoAtlas(fresh);
    return shown;
}

// The quad is as large on the screen as its slot is in the atlas, so pixels and texels match one
// to one. A picture of 64 by 24 in the slot at (40, 16) reads u from 40/1024 to 104/1024.
void OverlayLayers::AddPicture(OverlayStep& step, const Kept& kept) {
    Mesh& mesh = step.own.mesh;
    const Vec2 texel = 1.0f / Vec2(kAtlasSize);
    const Vec2 from(kept.screen.min);
    const Vec2 to(kept.screen.max);
    const Vec2 uvFrom = Vec2(*kept.slot) * texel;
    const Vec2 uvTo = Vec2(*kept.slot + kept.screen.Size()) * texel;
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({.position = {from, 0}, .uv = uvFrom});
    mesh.vertices.push_back({.position = {to.x, from.y, 0}, .uv = {uvTo.x, uvFrom.y}});
    mesh.vertices.push_back({.position = {to, 0}, .uv = uvTo});
    mesh.vertices.push_back({.position = {from.x, to.y, 0}, .uv = {uvFrom.x, uvTo.y}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void OverlayLayers::AddShapes(std::vector<OverlayStep>& steps, const Segment& segment) {
    const ui::Batch& batch = *segment.batch;
    // Only the last step may be joined, since reaching further back would change what is painted
    // over what.
    const bool joins = !steps.empty() && !steps.back().fromLayers && !steps.back().painted &&
                       steps.back().own.clip == batch.clip && steps.back().own.texture == batch.texture;
    if (!joins) steps.push_back({.own = {{}, batch.texture, batch.clip}});
    Mesh& mesh = steps.back().own.mesh;
    // May wrap below zero, and wraps back when added: with no vertices yet and a segment from
    // vertex 40, index 43 becomes 3.
    const auto shift = static_cast<uint32_t>(mesh.vertices.size()) - segment.vertexBegin;
    mesh.vertices.insert(mesh.vertices.end(), batch.mesh.vertices.begin() + segment.vertexBegin,
                         batch.mesh.vertices.begin() + segment.vertexEnd);
    for (uint32_t i = segment.indexBegin; i < segment.indexEnd; ++i)
        mesh.indices.push_back(batch.mesh.indices[i] + shift);
}

std::vector<OverlayStep> OverlayLayers::Arrange(const ui::ScreenPicture& picture) {
    ++frame_;
    RepackIfFull();
    std::vector<std::vector<Segment>> segments(picture.pieces.empty() ? 0 : picture.pieces.size() - 1);
    for (size_t piece = 0; piece < segments.size(); ++piece) segments[piece] = SegmentsOf(picture, piece);
    const std::vector<const Kept*> shown = KeepSteady(picture, segments);

    // Batches that keep nothing are drawn as they are; the others are cut where a picture stands in for a piece.
    std::vector<bool> cut(picture.batches.size(), false);
    for (size_t piece = 0; piece < segments.size(); ++piece) {
        if (!shown[piece]) continue;
        for (const Segment& segment : segments[piece]) cut[segment.batch - picture.batches.data()] = true;
    }
    std::vector<OverlayStep> steps;
    for (size_t piece = 0; piece < segments.size(); ++piece) {
        if (shown[piece]) {
            if (steps.empty() || !steps.back().fromLayers) steps.push_back({.fromLayers = true});
            AddPicture(steps.back(), *shown[piece]);
            continue;
        }
        // A batch that is not cut may run through several pieces, and is added whole at the first
        // of them. The test against the last step skips it for the others; no picture can come in
        // between, as that would have cut the batch.
        for (const Segment& segment : segments[piece]) {
            if (cut[segment.batch - picture.batches.data()]) {
                AddShapes(steps, segment);
            } else if (steps.empty() || steps.back().painted != segment.batch) {
                steps.push_back({.painted = segment.batch});
            }
        }
    }
    return steps;
}

}  // namespace gl
