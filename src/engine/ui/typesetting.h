// Turns a text into lines of glyphs.
#pragma once

#include "engine/ui/font.h"

namespace ui {

struct TextStyle {
    Font font = Font::Body;
    float size = 18;
    /// Reads <color=#rrggbb>, <color=red>, <i> and <b>, with their closing tags. Other tags stay as text.
    bool rich = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextBlock {
    struct Letter {
        char32_t character = 0;
        Glyph glyph;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
        bool shortened = false;
    };

    TextStyle style;
    std::vector<Line> lines;

    float LineHeight() const;
    Vec2 Size() const;
    /// Ends every line that is wider than this with an ellipsis.
    void Shorten(float width);
};

/// Breaks lines at spaces, and inside a word only if it is wider than `width` by itself.
TextBlock Typeset(std::string_view text, const TextStyle& style, float width = kInfinity);
/// A rich text without its tags.
std::string PlainText(std::string_view rich);
/// Makes what a player typed show as it stands inside a rich text.
std::string EscapeRichText(std::string_view text);

}  // namespace ui
