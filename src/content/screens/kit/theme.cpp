/*
 * Reads the look of the screens from a data file and shares it as one constant object. The first
 * call of TheTheme loads the file and later calls return the same reference, so an edit to the
 * file shows at the next start of the game.
 */
#include "content/screens/kit/theme.h"

#include "engine/storage/yaml.h"

namespace kit {
namespace {

// Colours and text styles are looked up in their own sections, measures at the top level of the
// file. The initialisers must keep the order in which Theme declares its fields.
Theme LoadTheme() {
    const Yaml file = Yaml::Load("theme.yaml");
    const auto color = [&](const char* name) { return file["colors"][name].As<Color>(); };
    const auto style = [&](const char* name) {
        const Yaml& entry = file["text"][name];
        // A name's position in this list picks the font, so the list must follow the order of
        // ui::Font.
        return ui::TextStyle{entry["font"].AsEnum<ui::Font>({"body", "strong", "italic", "heading"}),
                             entry["size"].As<float>()};
    };
    const auto length = [&](const char* name) { return file[name].As<float>(); };
    return {.text = color("text"),
            .muted = color("muted"),
            .accent = color("accent"),
            .onAccent = color("onAccent"),
            .good = color("good"),
            .bad = color("bad"),
            .panel = color("panel"),
            .card = color("card"),
            .control = color("control"),
            .well = color("well"),
            .line = color("line"),
            .scrim = color("scrim"),
            .backdrop = color("backdrop"),
            .title = style("title"),
            .heading = style("heading"),
            .number = style("number"),
            .button = style("button"),
            .body = style("body"),
            .caption = style("caption"),
            .gap = length("gap"),
            .padding = length("padding"),
            .target = length("target"),
            .panelRadius = length("panelRadius"),
            .controlRadius = length("controlRadius"),
            .shadow = length("shadow")};
}

}  // namespace

const Theme& TheTheme() {
    static const Theme theme = LoadTheme();
    return theme;
}

}  // namespace kit
