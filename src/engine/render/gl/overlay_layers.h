// Private to the overlay: pictures of the screen's elements that have not changed, kept in one texture.
#pragma once

#include "engine/render/gl/objects.h"
#include "engine/ui/painter.h"

namespace gl {

/// One draw of the overlay: a batch as painted, or pictures from the layer atlas, which hold colour times alpha.
struct OverlayStep {
    const ui::Batch* painted = nullptr;  ///< Drawn as it is, if set; else `own`.
    ui::Batch own;
    bool fromLayers = false;
};

/// An element that paints the same shapes four frames running is drawn once into a texture and from then on shown from
/// there with two triangles, until its shapes change. On a processor that draws, each triangle costs the thread that
/// hands them over, while the pixels are filled by others; the picture is the same up to rounding.
class OverlayLayers {
public:
    /// What to draw, in order. Draws the pictures that it newly keeps into the atlas first, with the overlay's blending
    /// and the scissor test on, and then binds the target that was bound again. Valid while `picture` lives.
    std::vector<OverlayStep> Arrange(const ui::ScreenPicture& picture);
    void BindAtlas(int unit) const;

private:
    /// An element's shapes as they were painted last, and where a picture of them is kept.
    struct Kept {
        std::vector<ui::Batch> parts;  ///< Their indices count from 0 in each.
        int steadyFrames = 0;
        GridRect screen;  ///< The pixels that they can reach.
        std::optional<Int2> slot;
        bool drawn = false;
        uint64_t seenInFrame = 0;
    };
    /// The shapes of one element in one batch.
    struct Segment {
        const ui::Batch* batch;
        uint32_t vertexBegin, vertexEnd, indexBegin, indexEnd;
    };

    /// Empties a full atlas now and then, so that what is on the screen now finds room.
    void RepackIfFull();
    /// For each piece, its picture if it is shown from one.
    std::vector<const Kept*> KeepSteady(const ui::ScreenPicture& picture,
                                        const std::vector<std::vector<Segment>>& segments);
    static void AddPicture(OverlayStep& step, const Kept& kept);
    /// Shapes cut out of a batch, to a batch of their own or to the last if it draws alike.
    static void AddShapes(std::vector<OverlayStep>& steps, const Segment& segment);
    static std::vector<Segment> SegmentsOf(const ui::ScreenPicture& picture, size_t piece);
    static bool Same(const Kept& kept, std::span<const Segment> segments);
    static void Copy(Kept& kept, std::span<const Segment> segments);
    /// Whether an element's shapes could be kept as a picture that stays true.
    static bool Keepable(std::span<const Segment> segments);
    /// Whether they are worth keeping now.
    static bool Worth(const Kept& kept);
    /// Finds room in the atlas for a picture of it.
    bool Place(Kept& kept);
    /// Gives its room back.
    void Free(Kept& kept);
    void DrawIntoAtlas(std::span<Kept* const> pictures);

    std::unordered_map<const void*, Kept> kept_;
    uint64_t frame_ = 0;
    Target atlas_{Target::Kind::Color};
    /// The atlas is filled shelf by shelf, from the bottom; a shelf holds pictures of about its height.
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> shelves_;
    std::vector<GridRect> freed_;
    int top_ = 0;
    bool overflowed_ = false;
    uint64_t lastRepacked_ = 0;
};

}  // namespace gl
