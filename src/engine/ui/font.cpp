/*
 * Finds fonts through Fontconfig, draws glyphs with FreeType and packs them into one atlas
 * texture. FindGlyph and FindIcon turn a character or name into a Glyph that holds for any size;
 * RenderGlyph draws it on first use at a given size, outline and phase, and remembers where it
 * lies. TakeGlyphAtlasEdits hands over the area changed since the last call. When the atlas runs
 * full, glyphs come out blank until RecycleGlyphAtlas empties it, after which whatever was painted
 * from it must be painted again. The UTF-8 conversions stand apart.
 */
#include "engine/ui/font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <array>
#include <map>
#include <unordered_map>

namespace ui {
namespace {

constexpr Int2 kAtlasSize{2048, 1024};
constexpr Color32 kBlank{255, 255, 255, 0};
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kSubpixels = 64;  ///< FreeType's units to a pixel.
/// Light letters blended over dark look thinner than they are, so partial coverage is raised.
constexpr float kCoverageGamma = 0.85f;

/// Fontconfig patterns, in the order of `Font`.
constexpr std::array kPatterns{"Inter:weight=100:slant=0", "Inter:weight=180:slant=0", "Inter:weight=100:slant=100",
                               "League Spartan:weight=200", "Material Design Icons:fontformat=TrueType"};

FT_Library Library() {
    static FT_Library library = nullptr;
    // FreeType's functions return zero for success, so a nonzero result here and below means
    // failure.
    if (!library && FT_Init_FreeType(&library)) throw std::runtime_error("FreeType did not start");
    return library;
}

std::string FindFontFile(const char* name) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    // Static because this scans the installed fonts, which is too slow to repeat for every
    // typeface.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> installed(FcInitLoadConfigAndFonts(),
                                                                                 FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    // Fontconfig requires both substitutions before FcFontMatch, or the match may be wrong.
    FcConfigSubstitute(installed.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(installed.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return "";
    // The path belongs to the match, so it is copied into the string before the match is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

struct Typeface {
    FT_Face face = nullptr;
    float capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Opens the font file on first use and keeps the face open from then on.
Typeface& TypefaceOf(Font font) {
    static std::array<Typeface, kPatterns.size()> typefaces;
    Typeface& typeface = typefaces.at(size_t(font));
    if (typeface.face) return typeface;
    const char* pattern = kPatterns.at(size_t(font));
    if (FT_New_Face(Library(), FindFontFile(pattern).c_str(), 0, &typeface.face))
        throw std::runtime_error(fmt::format("no font matches \"{}\": install the fonts in packages.txt", pattern));
    // The height of an H in font units over the em: 700 of 1000 gives 0.7, to be multiplied by the
    // text size.
    FT_Load_Char(typeface.face, 'H', FT_LOAD_NO_SCALE);
    typeface.capHeight = float(typeface.face->glyph->metrics.horiBearingY) / float(typeface.face->units_per_EM);
    return typeface;
}

Glyph GlyphAt(Font font, uint32_t index) {
    FT_Face face = TypefaceOf(font).face;
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // The advance is a fraction of the em too, so one Glyph serves all sizes.
    return {font, index, float(advance) / float(face->units_per_EM)};
}

/// Filled shelf by shelf, with a blank pixel around each glyph.
struct Atlas {
    Atlas() {
        texture.mipmaps = false;
        texture.wrap = Texture::Wrap::Clamp;
    }

    GlyphImage Add(const FT_BitmapGlyphRec& glyph) {
        const Int2 size(glyph.bitmap.width, glyph.bitmap.rows);
        // A space has no bitmap and takes no room in the atlas.
        if (size.x == 0) return {};
        // Starts a new shelf below the tallest glyph so far. At x 2040, a glyph 10 wide needs 12
        // pixels, and 2052 is past the 2048 of the atlas.
        if (next.x + size.x + 2 > kAtlasSize.x) next = {0, shelfTop};
        if (next.y + size.y + 2 > kAtlasSize.y || size.x + 2 > kAtlasSize.x) {
            full = true;
            return {};
        }
        ForEachCell({{}, size}, [&](int x, int y) {
            // FreeType's rows run from the top here and the texture's from the bottom, so y is
            // flipped. Pitch is the length of a row in bytes, which may exceed the width.
            const float coverage = glyph.bitmap.buffer[(size.y - 1 - y) * glyph.bitmap.pitch + x] / 255.0f;
            // Half coverage becomes about 0.55.
            texture.pixels(next.x + 1 + x, next.y + 1 + y) = kWhite.WithAlpha(std::pow(coverage, kCoverageGamma));
        });
        // Grows one rectangle around the changes, border included, until it is taken.
        edited = edited.Joined({next, next + size + 2});
        // The first rectangle is in pixels from the pen, y up; the second is the same area as
        // fractions of the texture. Both include the blank border, which lets edges fade out when
        // filtered. A 10x12 glyph with left 1 and top 12 gives a 12x14 rectangle at (0, -1).
        const GlyphImage image{Rect::At(Vec2(glyph.left - 1, glyph.top - size.y - 1), Vec2(size + 2)),
                               Rect::At(Vec2(next) / Vec2(kAtlasSize), Vec2(size + 2) / Vec2(kAtlasSize))};
        shelfTop = std::max(shelfTop, next.y + size.y + 2);
        next.x += size.x + 2;
        return image;
    }

    Texture texture{kAtlasSize, kBlank};
    std::map<std::tuple<Font, uint32_t, int, int, int>, GlyphImage> images;
    GridRect edited;
    Int2 next;
    int shelfTop = 0;
    bool full = false;
};

/// Never destroyed, since its copy on the graphics card would outlive the context.
Atlas& TheAtlas() {
    static auto* atlas = new Atlas;
    return *atlas;
}

void Fatten(FT_Glyph& shape, int pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    // The radius is in 64ths of a pixel, so 2 pixels become 128.
    FT_Stroker_Set(stroker, FT_Fixed{pixels} * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the shape by its outer border and frees the old one.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage Rasterise(const Glyph& glyph, int pixelSize, int outlinePixels, int phase) {
    FT_Face face = TypefaceOf(glyph.font).face;
    const FT_Int32 hinting = glyph.font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    FT_Glyph shape = nullptr;
    // The size is set for each glyph because the face is shared by all sizes. FT_Get_Glyph makes a
    // copy, which has to be freed below.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | hinting) ||
        FT_Get_Glyph(face->glyph, &shape))
        return {};
    if (outlinePixels > 0) Fatten(shape, outlinePixels);
    // Moves the shape right by a fraction of a pixel, so that text can be placed finer than whole
    // pixels.
    FT_Vector shift{phase * kSubpixels / kGlyphPhases, 0};
    // On success the bitmap takes the shape's place and the outline is freed; on failure the shape
    // is untouched. Either way one FT_Done_Glyph is due.
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, true);
    const GlyphImage image = failed ? GlyphImage{} : TheAtlas().Add(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return image;
}

}  // namespace

Glyph FindGlyph(Font font, char32_t character) {
    Typeface& typeface = TypefaceOf(font);
    if (const auto known = typeface.glyphs.find(character); known != typeface.glyphs.end()) return known->second;
    const uint32_t index = FT_Get_Char_Index(typeface.face, character);
    // Index 0 means that the font lacks the character, and Body is tried instead. Body keeps its
    // own index 0, its sign for a missing glyph, so the recursion goes one level deep at most. The
    // stored Glyph names the font it really came from.
    return typeface.glyphs[character] =
               index || font == Font::Body ? GlyphAt(font, index) : FindGlyph(Font::Body, character);
}

Glyph FindIcon(const std::string& name) {
    static std::unordered_map<std::string, Glyph> icons;
    if (const auto known = icons.find(name); known != icons.end()) return known->second;
    const uint32_t index = FT_Get_Name_Index(TypefaceOf(Font::Icons).face, name.c_str());
    if (!index) throw std::invalid_argument(fmt::format("the icon font has no \"{}\"", name));
    return icons[name] = GlyphAt(Font::Icons, index);
}

float CapHeight(Font font) {
    return TypefaceOf(font).capHeight;
}

GlyphImage RenderGlyph(const Glyph& glyph, int pixelSize, int outlinePixels, int phase) {
    const auto [entry, added] =
        TheAtlas().images.try_emplace({glyph.font, glyph.index, pixelSize, outlinePixels, phase});
    // A blank result is remembered as well, so a glyph that failed or found no room is not tried
    // again before the atlas is recycled.
    if (added) entry->second = Rasterise(glyph, pixelSize, outlinePixels, phase);
    return entry->second;
}

const Texture& GlyphAtlas() {
    return TheAtlas().texture;
}

GridRect TakeGlyphAtlasEdits() {
    // Taking the area also resets it, so a caller that drops the result loses those edits.
    return std::exchange(TheAtlas().edited, {});
}

bool RecycleGlyphAtlas() {
    if (!TheAtlas().full) return false;
    // Pixels, remembered images and the shelf position must go together, since the images point
    // into the pixels.
    TheAtlas() = {};
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, int(text.size()));
        // A longer form than the shortest would carry a "<" or a line break past whatever has checked the bytes.
        std::array<FcChar8, FC_UTF8_MAX_LEN> shortest{};
        // The bytes C0 BC decode to "<" with length 2, but its shortest form has length 1, so they
        // become one replacement character.
        const bool valid = length > 0 && length == FcUcs4ToUtf8(character, shortest.data());
        characters += valid ? char32_t(character) : kReplacement;
        // A malformed byte gives a length below 1; skipping one byte then keeps the loop moving
        // and picks up at the next good character.
        text.remove_prefix(std::max(length, 1));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<FcChar8, FC_UTF8_MAX_LEN> bytes{};
        // The call fills the array and returns the byte count before append reads from it.
        text.append(bytes.begin(), bytes.begin() + FcUcs4ToUtf8(character, bytes.data()));
    }
    return text;
}

}  // namespace ui
