/*
 * Turns UTF-8 text into letters that carry a glyph and a colour, then cuts that run into lines.
 * One reader decodes the text and takes out the tags, both for laid out blocks and for plain text,
 * so the two agree on what counts as a tag. Glyph advances are multiplied by the style's size
 * wherever a width is summed.
 */
#include "engine/ui/typesetting.h"

#include <map>
#include <span>

#include "engine/core/text.h"

namespace ui {
namespace {

using Letter = TextBlock::Letter;
using Line = TextBlock::Line;

constexpr char32_t kEllipsis = 0x2026;
/// Takes no room, and keeps the "<" before it from opening a tag.
constexpr char32_t kZeroWidthSpace = 0x200B;
// Counts the characters after the "<", with the ">" among them, so a tag's inside can be 23 long.
constexpr size_t kLongestTag = 24;
// Float sums differ a little, so a line set again at its own measured width must not break.
constexpr float kRounding = 0.01f;

std::optional<Color> ParseColor(std::string_view name) {
    static const std::map<std::string_view, uint32_t> named{
        {"red", 0xff6b5e},    {"green", 0x6fd680}, {"blue", 0x6cb2ff},  {"yellow", 0xffe066},
        {"orange", 0xffa640}, {"cyan", 0x62dfe6},  {"lime", 0xb4f05a},  {"magenta", 0xf77df0},
        {"purple", 0xb993ff}, {"grey", 0xa0a6ad},  {"white", 0xffffff}, {"black", 0x000000}};
    if (const auto found = named.find(name); found != named.end()) return Color::Hex(found->second);
    return ParseHexColor(name);
}

/// The tags that are open.
struct Markup {
    // The bottom entry means "no colour from a tag" and is never popped, so `back()` is valid even
    // after a stray closing tag.
    std::vector<std::optional<Color>> colors{std::nullopt};
    bool italic = false;
    bool bold = false;

    bool Apply(std::string_view tag) {
        if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag.starts_with("color=")) {
            // Pushed even when the name gives no colour, so that the closing tag pops this entry
            // and not the one around it.
            colors.push_back(ParseColor(tag.substr(tag.find('=') + 1)));
        } else {
            return false;
        }
        return true;
    }
};

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    Markup markup;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i] == '\t' ? ' ' : characters[i];
        if (style.rich && character == '<') {
            const std::u32string_view ahead = std::u32string_view(characters).substr(i + 1, kLongestTag);
            const size_t length = ahead.find('>');
            if (length != ahead.npos && markup.Apply(EncodeUtf8(ahead.substr(0, length)))) {
                // Stops on the ">", and the loop's own step passes it. For "<b>x" at 0 the length
                // is 1, `i` becomes 2, and the next character read is the x at 3.
                i += length + 1;
                continue;
            }
        }
        if (character == kZeroWidthSpace || (character < ' ' && character != '\n')) continue;
        // Italic wins while both tags are open.
        const Font font = markup.italic ? Font::Italic : markup.bold ? Font::Strong : style.font;
        letters.push_back({character, FindGlyph(font, character), markup.colors.back()});
    }
    return letters;
}

Line MakeLine(std::span<const Letter> letters, float size) {
    Line line{{letters.begin(), letters.end()}};
    for (const Letter& letter : letters) line.width += letter.glyph.advance * size;
    return line;
}

/// How many letters go on the line, and how many after them its break swallows.
std::pair<size_t, size_t> FindBreak(std::span<const Letter> letters, float size, float width) {
    // Zero stands for "no space yet", so a space that opens the line is no place to break.
    size_t lastSpace = 0;
    float pen = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == '\n') return {i, 1};
        if (letters[i].character == ' ') lastSpace = i;
        pen += letters[i].glyph.advance * size;
        // With advances of 10 and a width of 35, "ab cd" overflows at the c, so "ab" stays, the
        // space is swallowed and "cd" is left. Without a space the word is cut before this letter.
        // `i > 0` keeps one letter on the narrowest line, without which the caller would loop
        // forever.
        if (pen > width + kRounding && i > 0) return {lastSpace ? lastSpace : i, lastSpace ? 1 : 0};
    }
    return {letters.size(), 0};
}

}  // namespace

float TextBlock::LineHeight() const {
    return Round(style.size * (style.font == Font::Heading ? 1.1f : 1.35f));
}

Vec2 TextBlock::Size() const {
    Vec2 size(0, LineHeight() * static_cast<float>(lines.size()));
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    return size;
}

void TextBlock::Shorten(float width) {
    const Letter dots{kEllipsis, FindGlyph(style.font, kEllipsis)};
    for (Line& line : lines) {
        if (line.width <= width + kRounding) continue;
        // Room for the ellipsis is added first, then letters are dropped until the sum fits. Five
        // letters of 10 and dots of 10 in a width of 35 leave two letters and the dots, 30 in all.
        line.width += dots.glyph.advance * style.size;
        for (; !line.letters.empty() && line.width > width; line.letters.pop_back()) {
            line.width -= line.letters.back().glyph.advance * style.size;
        }
        line.letters.push_back(dots);
        line.shortened = true;
    }
}

TextBlock Typeset(std::string_view text, const TextStyle& style, float width) {
    const std::vector<Letter> letters = ReadLetters(text, style);
    TextBlock block{style};
    std::span<const Letter> rest = letters;
    // Runs at least once, so an empty text still has one line and its height.
    do {
        const auto [length, swallowed] = FindBreak(rest, style.size, width);
        block.lines.push_back(MakeLine(rest.first(length), style.size));
        rest = rest.subspan(length + swallowed);
    } while (!rest.empty());
    return block;
}

std::string PlainText(std::string_view rich) {
    std::u32string characters;
    for (const Letter& letter : ReadLetters(rich, {.rich = true})) characters += letter.character;
    return EncodeUtf8(characters);
}

std::string EscapeRichText(std::string_view text) {
    return text::Replace(text, "<", "<" + EncodeUtf8({&kZeroWidthSpace, 1}));
}

}  // namespace ui
