// The typefaces, and glyphs rendered from them on demand into one atlas.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace ui {

enum class Font { Body, Strong, Italic, Heading, Icons };

/// One shape of one typeface. Lengths are in font sizes.
struct Glyph {
    Font font = Font::Body;
    uint32_t index = 0;
    float advance = 0;
};

/// From the body face where `font` lacks the character.
Glyph FindGlyph(Font font, char32_t character);
/// Throws for a name that the icon font does not have.
Glyph FindIcon(const std::string& name);
/// The height of a capital letter.
float CapHeight(Font font);

/// A rendered glyph: its pixels about the pen, and where they are in the atlas.
struct GlyphImage {
    Rect pixels;
    Rect uv;
};
inline constexpr int kGlyphPhases = 3;  ///< Places within a pixel at which a glyph can start.
GlyphImage RenderGlyph(const Glyph& glyph, int pixelSize, int outlinePixels, int phase);

/// White, with the glyphs in its alpha.
const Texture& GlyphAtlas();
/// The pixels that have been painted since the last call.
GridRect TakeGlyphAtlasEdits();
/// Empties the atlas if a glyph has found no room in it. What was painted before must then be painted again.
bool RecycleGlyphAtlas();

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace ui
