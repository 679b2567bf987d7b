/*
 * Draws the wordmark from convex strokes, as far as one progress value from 0 to 1 has brought it.
 * PaintWordmark fits a slanted space to the box's width and raises the letters one by one, while
 * PaintTrack lays the treads from left to right and fades in the subtitle between them. The
 * letters are built once and shared, and the progress is read anew at each painting.
 */
#include "content/screens/title/sketch.h"
#include "content/screens/title/title.h"
#include "engine/animation/tween.h"

namespace title {
namespace {

/// Convex strokes on a grid 100 high.
using Stroke = std::vector<Vec2>;
// `advance` leads to the next letter's origin and includes the gap. An empty `accent` is skipped.
struct Letter {
    float advance;
    std::vector<Stroke> strokes;
    Stroke accent;
};

// Has to hold the slanted letters: the advances add up to 652, so from -6 the last one ends at
// 646, and its top, 144 up, leans 28.8 further to 674.8. A wider letter needs more width here.
constexpr Vec2 kSize{680, 146};
constexpr float kBaseline = 44;
constexpr float kSlant = 0.2f;
constexpr Vec2 kShadow{3, -5};

Stroke Bar(float left, float bottom, float right, float top) {
    // Counter-clockwise, as Sketch::Shape needs, provided that left < right and bottom < top.
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// 26 wide, between two (left edge, height) points.
Stroke Diagonal(Vec2 bottom, Vec2 top) {
    constexpr Vec2 kWidth{26, 0};
    return {bottom, bottom + kWidth, top + kWidth, top};
}

/// The A is a mountain.
std::vector<Letter> Letters() {
    const Stroke stem = Bar(0, 0, 24, 100);
    // A bent form has to be split into convex pieces that touch or overlap.
    const std::vector<Stroke> r{stem,
                                {{0, 79}, {74, 79}, {74, 84}, {58, 100}, {0, 100}},
                                Bar(51, 52, 74, 84),
                                {{0, 36}, {58, 36}, {74, 52}, {74, 57}, {0, 57}},
                                Diagonal({52, 0}, {28, 42})};
    return {
        {94, {Diagonal({30, 0}, {0, 100}), Diagonal({30, 0}, {60, 100})}},
        {74, {stem, Bar(0, 0, 64, 21), Bar(0, 40, 55, 60), Bar(0, 79, 64, 100)}},
        {70, {stem, Bar(0, 0, 61, 21)}},
        {87, {stem, Diagonal({14, 46}, {51, 100}), Diagonal({53, 0}, {15, 54})}},
        {83, r},
        {84, {Diagonal({0, 0}, {37, 100}), Diagonal({74, 0}, {37, 100})}, {{34, 0}, {66, 0}, {50, 43}}},
        {84, {Bar(25, 0, 49, 100), Bar(0, 79, 74, 100)}},
        {76, {stem, Bar(52, 0, 76, 100), Bar(0, 40, 76, 61)}},
    };
}

void PaintLetter(const Sketch& at, const Letter& letter) {
    const kit::Theme& theme = kit::TheTheme();
    // All the shadows come first, or one stroke's shadow would fall on its neighbour's face.
    for (const Stroke& stroke : letter.strokes) at.At(kShadow).Shape(stroke, Color::Hex(0x241a3c));
    for (const Stroke& stroke : letter.strokes) at.Shape(stroke, theme.text);
    if (!letter.accent.empty()) at.Shape(letter.accent, theme.accent);
}

/// A tyre's track on both sides of the subtitle.
void PaintTrack(const Sketch& mark, float revealed) {
    constexpr int kTreads = 38;
    constexpr int kBesideSubtitle = 13;
    constexpr float kPitch = 17.2f;
    constexpr float kMiddle = 14;
    const kit::Theme& theme = kit::TheTheme();
    for (int i = 0; i < kTreads * revealed; ++i) {
        // Treads 13 to 24 make room for the subtitle. The left side is complete once `revealed`
        // passes 12 / 38, about 0.32, and the right one starts after 25 / 38, about 0.66.
        if (i >= kBesideSubtitle && i < kTreads - kBesideSubtitle) continue;
        const Sketch tread = mark.At({6 + i * kPitch, kMiddle});
        tread.Shape({{5, 1}, {14, 1}, {8, 9}, {-1, 9}}, theme.accent);
        tread.Shape({{1, -9}, {10, -9}, {14, -1}, {5, -1}}, theme.accent);
    }
    mark.painter.Label("O F F - R O A D", mark({6 + kPitch * kTreads / 2, kMiddle}),
                       {ui::Font::Heading, 25 * mark.Scale()}, theme.text.WithAlpha(SmoothRamp(0.4f, 0.7f, revealed)));
}

void PaintWordmark(ui::Painter& painter, const Rect& box, float revealed) {
    constexpr float kShareOfEachLetter = 0.4f;
    static const std::vector<Letter> letters = Letters();
    const float scale = box.Size().x / kSize.x;
    // Only `up` leans, so Scale() still gives the plain scale for line widths and the font.
    const Sketch mark{painter, box.min, {scale, 0}, {scale * kSlant, scale}};
    float x = -6;
    for (size_t i = 0; i < letters.size(); x += letters[i++].advance) {
        // The starts are spread over the first 0.6: with 8 letters they are 0.075 apart, so the
        // last rises from 0.525 to 0.925.
        const float begins = (1 - kShareOfEachLetter) * i / letters.size();
        const float risen = Eased(Ease::OutBack, InverseLerp(begins, begins + kShareOfEachLetter, revealed));
        Sketch at = mark.At({x, kBaseline});
        // Stretching `up` alone keeps the feet on the baseline. The easing overshoots 1, so a
        // letter grows a little too tall before it settles.
        at.up *= risen;
        if (revealed > begins) PaintLetter(at, letters[i]);
    }
    PaintTrack(mark, revealed);
}

}  // namespace

kit::Handle<ui::Drawing> AddWordmark(const kit::Parent& parent, float width, std::function<float()> revealed) {
    const auto paint = [revealed](ui::Painter& painter, const Rect& box) {
        // Without a callback the wordmark is complete from the start.
        PaintWordmark(painter, box, revealed ? revealed() : 1);
    };
    // The height follows the width: 340 wide gives 73 high.
    return parent.Drawing(kSize * (width / kSize.x), paint).Named("Wordmark");
}

}  // namespace title
