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

GridRect Pixels(const Rect& area) {
    return {glm::floor(area.min), glm::ceil(area.max)};
}

void ScissorTo(const GridRect& pixels) {
    const Int2 size = glm::max(pixels.Size(), 0);
    glScissor(pixels.min.x, pixels.min.y, size.x, size.y);
}

}  // namespace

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

bool OverlayLayers::Same(const Kept& kept, std::span<const Segment> segments) {
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32) + sizeof(Finish),
                  "Vertices are compared byte by byte, so they must have no padding.");
    // Walks the parts as `Copy` makes them, a part for each run of segments under one clip.
    size_t part = 0;
    uint32_t vertices = 0;
    uint32_t indices = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& now = segments[i];
        if (i > 0 && now.batch->clip != segments[i - 1].batch->clip) {
            if (vertices != kept.parts[part].mesh.vertices.size() || indices != kept.parts[part].mesh.indices.size())
                return false;
            ++part;
            vertices = indices = 0;
        }
        if (part >= kept.parts.size()) return false;
        const Mesh& before = kept.parts[part].mesh;
        const Mesh& mesh = now.batch->mesh;
        const uint32_t vertexCount = now.vertexEnd - now.vertexBegin;
        const uint32_t indexCount = now.indexEnd - now.indexBegin;
        if (kept.parts[part].clip != now.batch->clip || before.vertices.size() < vertices + vertexCount ||
            before.indices.size() < indices + indexCount)
            return false;
        if (std::memcmp(before.vertices.data() + vertices, mesh.vertices.data() + now.vertexBegin,
                        vertexCount * sizeof(Vertex)) != 0)
            return false;
        for (uint32_t j = 0; j < indexCount; ++j) {
            if (before.indices[indices + j] + now.vertexBegin != mesh.indices[now.indexBegin + j] + vertices)
                return false;
        }
        vertices += vertexCount;
        indices += indexCount;
    }
    return !segments.empty() && part + 1 == kept.parts.size() && vertices == kept.parts[part].mesh.vertices.size() &&
           indices == kept.parts[part].mesh.indices.size();
}

void OverlayLayers::Copy(Kept& kept, std::span<const Segment> segments) {
    kept.parts.clear();
    Rect reach{Vec2(kInfinity), Vec2(-kInfinity)};
    Rect clips = reach;
    for (const Segment& segment : segments) {
        const Mesh& mesh = segment.batch->mesh;
        // Plain shapes look the same with the letters' texture bound, so where the painter cut its batches does not
        // matter here.
        if (kept.parts.empty() || kept.parts.back().clip != segment.batch->clip)
            kept.parts.push_back({{}, &ui::GlyphAtlas(), segment.batch->clip});
        Mesh& part = kept.parts.back().mesh;
        const auto shift = static_cast<uint32_t>(part.vertices.size()) - segment.vertexBegin;
        part.vertices.insert(part.vertices.end(), mesh.vertices.begin() + segment.vertexBegin,
                             mesh.vertices.begin() + segment.vertexEnd);
        for (uint32_t i = segment.indexBegin; i < segment.indexEnd; ++i)
            part.indices.push_back(mesh.indices[i] + shift);
        for (uint32_t i = segment.vertexBegin; i < segment.vertexEnd; ++i) {
            const Vec2 position(mesh.vertices[i].position);
            reach = {glm::min(reach.min, position), glm::max(reach.max, position)};
        }
        clips = {glm::min(clips.min, segment.batch->clip.min), glm::max(clips.max, segment.batch->clip.max)};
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

void OverlayLayers::Free(Kept& kept) {
    if (kept.slot) freed_.push_back(GridRect{*kept.slot, *kept.slot + kept.screen.Size()});
    kept.slot.reset();
    kept.drawn = false;
}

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
        kept.slot = room->min;
        freed_.erase(room);
        return true;
    }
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
        const Int2 shift = *kept->slot - kept->screen.min;
        const GridRect slot{*kept->slot, *kept->slot + kept->screen.Size()};
        ScissorTo(slot);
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

void OverlayLayers::RepackIfFull() {
    if (!overflowed_ || frame_ - lastRepacked_ < kFramesBetweenRepacks) return;
    shelves_.clear();
    freed_.clear();
    top_ = 0;
    for (auto& [owner, kept] : kept_) kept.slot.reset();
    overflowed_ = false;
    lastRepacked_ = frame_;
}

std::vector<OverlayLayers::Keeping> OverlayLayers::KeepSteady(const ui::ScreenPicture& picture,
                                                              const std::vector<std::vector<Segment>>& segments) {
    std::vector<Keeping> keeping(segments.size());
    std::vector<Kept*> fresh;
    for (size_t piece = 0; piece < segments.size(); ++piece) {
        const ui::PieceStart& start = picture.pieces[piece];
        Kept* kept = nullptr;
        if (start.asBefore) {
            // Kept in the frame before, and painted from the same since.
            const auto found = kept_.find(start.owner);
            if (found == kept_.end()) continue;
            kept = &found->second;
            ++kept->steadyFrames;
        } else {
            if (!start.owner || !Keepable(segments[piece])) continue;
            kept = &kept_[start.owner];
            if (Same(*kept, segments[piece])) {
                ++kept->steadyFrames;
            } else {
                Free(*kept);
                Copy(*kept, segments[piece]);
                kept->steadyFrames = 0;
            }
        }
        kept->seenInFrame = frame_;
        keeping[piece].kept = kept;
        if (!Worth(*kept)) continue;
        if (!kept->slot && !Place(*kept)) {
            overflowed_ = true;
            continue;
        }
        if (!kept->drawn) fresh.push_back(kept);
        keeping[piece].shown = true;
    }
    for (auto entry = kept_.begin(); entry != kept_.end();) {
        if (entry->second.seenInFrame == frame_) {
            ++entry;
            continue;
        }
        Free(entry->second);
        entry = kept_.erase(entry);
    }
    if (!fresh.empty()) DrawIntoAtlas(fresh);
    return keeping;
}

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
    const bool joins = !steps.empty() && !steps.back().fromLayers && !steps.back().painted &&
                       steps.back().own.clip == batch.clip && steps.back().own.texture == batch.texture;
    if (!joins) steps.push_back({.own = {{}, batch.texture, batch.clip}});
    Mesh& mesh = steps.back().own.mesh;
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
    const std::vector<Keeping> keeping = KeepSteady(picture, segments);

    // Batches that keep nothing are drawn as they are; the others are cut where a picture stands in for a piece.
    std::vector<bool> cut(picture.batches.size(), false);
    shownOwners_.clear();
    for (size_t piece = 0; piece < segments.size(); ++piece) {
        if (!keeping[piece].shown) continue;
        shownOwners_.push_back(picture.pieces[piece].owner);
        for (const Segment& segment : segments[piece]) cut[segment.batch - picture.batches.data()] = true;
    }
    std::vector<OverlayStep> steps;
    for (size_t piece = 0; piece < segments.size(); ++piece) {
        const Kept* kept = keeping[piece].kept;
        if (keeping[piece].shown) {
            if (steps.empty() || !steps.back().fromLayers) steps.push_back({.fromLayers = true});
            AddPicture(steps.back(), *kept);
        } else if (picture.pieces[piece].asBefore) {
            // It has no shapes of its own this time, so those that it had last stand in.
            if (kept) AddKeptShapes(steps, *kept);
        } else {
            AddPainted(steps, segments[piece], cut, picture.batches.data());
        }
    }
    return steps;
}

void OverlayLayers::AddKeptShapes(std::vector<OverlayStep>& steps, const Kept& kept) {
    for (const ui::Batch& part : kept.parts) {
        AddShapes(steps, {&part, 0, static_cast<uint32_t>(part.mesh.vertices.size()), 0,
                          static_cast<uint32_t>(part.mesh.indices.size())});
    }
}

void OverlayLayers::AddPainted(std::vector<OverlayStep>& steps, std::span<const Segment> segments,
                               const std::vector<bool>& cut, const ui::Batch* firstBatch) {
    for (const Segment& segment : segments) {
        if (cut[segment.batch - firstBatch]) {
            AddShapes(steps, segment);
        } else if (steps.empty() || steps.back().painted != segment.batch) {
            steps.push_back({.painted = segment.batch});
        }
    }
}

}  // namespace gl
