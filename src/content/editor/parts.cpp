/*
 * Makes the pieces that the editor's windows share. A `StepWindow` builds its panel and enters it
 * in the UI's list, and the windows then fill it with rows, sliders and swatches. What a widget
 * does is passed in as a callback; here it is merely wired up. Questions and busy signs are
 * separate from the steps and start hidden.
 */
#include "content/editor/parts.h"

#include <fmt/format.h>

namespace editor_screen {
namespace {

constexpr float kWindowWidth = 376;
constexpr float kLabelWidth = 100;

/// Follows the slider, whoever sets it.
struct Readout : Component {
    Ref<ui::Slider> slider;
    Ref<ui::Text> figures;
    std::string format;

    // Reading the value in each late frame, instead of listening for changes, also catches values
    // that are set with `Notify::No`. The format is known only at run time, so fmt can't check it
    // while compiling: it must suit one float, or formatting throws.
    void OnLateFrame() override { figures->text = fmt::format(fmt::runtime(format), slider->Value()); }
};

}  // namespace

// Members are initialised in the order of their declaration, so `panel` must stay first in the
// struct: the others are made inside it. That order also puts the header above the hints and the
// hints above the body.
StepWindow::StepWindow(const kit::Parent& canvas, LevelEditorUI& screen, const std::string& title)
    : panel(canvas.Panel().Named(title + " window").Width(kWindowWidth).Pad(8, 16).Animated().Hidden()),
      header(panel.Row().Pad(8, 0)),
      hints(panel.Column().Pad(8, 0).Column().Named("Hints")),
      body(panel.List().Named("Body").Pad(8, 0)) {
    const kit::Theme& theme = kit::TheTheme();
    header.Heading(title).Grow();
    // `hints` is the inner of two columns. The outer one's padding keeps this tinted plate off the
    // panel's edges, and the inner one's keeps the words off the plate's. The least height stops
    // the window from jumping between short hints.
    auto& plate = hints.Pad(12, 8).MinSize(0, 56).Justified(ui::Align::Center).node.Add<ui::Image>();
    plate.color = theme.accent.WithAlpha(0.11f);
    plate.radius = theme.controlRadius;
    screen.stepWindows.emplace_back(panel.node);
}

Node& StepWindow::Hint(const std::string& words) const {
    const kit::Theme& theme = kit::TheTheme();
    return hints.Text(words).FontSize(15).Tint(Lerp(theme.accent, theme.text, 0.55f));
}

kit::Box StepWindow::Footer() const {
    // Each call adds another row, so keep the returned box to put several buttons in one footer.
    return panel.Row().Named("Footer").Pad(8, 0).Justified(ui::Align::Stretch);
}

kit::Box Setting(const kit::Parent& parent, const std::string& label) {
    const kit::Box row = parent.Row().Named(label);
    row.Text(label).Width(kLabelWidth);
    return row;
}

kit::Handle<ui::Slider> SliderRow(const kit::Parent& parent, const std::string& label, float min, float max,
                                  std::string format, std::function<void(float)> changed) {
    const kit::Box row = Setting(parent, label);
    // The slider's own label is empty because the row has one already. It starts at `min`, so a
    // caller that wants another value must set it.
    const auto slider = row.Slider("", min, max, min, std::move(changed)).Named(label).Grow();
    slider.MinSize(96, kit::TheTheme().target);
    auto& readout = row.node.Add<Readout>();
    readout.slider = slider;
    // A fixed width keeps the slider's length steady when the figures go from 9 to 10.
    readout.figures = row.Number("").FontSize(19).Muted().Width(60);
    readout.figures->align = kit::kMidRight;
    readout.format = std::move(format);
    // The handle joins the slider to its row: values go to the slider, while anything added
    // through the handle lands in the row, as the seed's dice button does.
    return {*slider, row};
}

ui::Text& LabelOf(const kit::Parent& widget) {
    // Hidden widgets must be included, since step windows are hidden while they are being built.
    // The widget must contain a text, because the result is dereferenced.
    return *widget.node.GetInChildren<ui::Text>(Hidden::Include);
}

kit::Box Swatches(const kit::Parent& parent, const std::vector<Swatch>& swatches, LevelEditorUI::Choice& buttons,
                  const std::function<void(int)>& chosen) {
    const kit::Box row = parent.Row().Gap(6).Justified(ui::Align::Stretch).Grow();
    for (int i = 0; i < std::ssize(swatches); ++i) {
        // Each button keeps its own copy of `chosen` and of the index, as both must outlast this
        // call.
        const auto button = row.Item(swatches[i].name, [chosen, i] { chosen(i); }).Pad(5).Tip(swatches[i].name);
        button.Picture(swatches[i].picture, {0, 40}).Grow()->radius = 6;
        // Appends, so an index matches its button only if the list was empty at the start.
        buttons.emplace_back(*button);
    }
    return row;
}

std::vector<Swatch> Named(const std::vector<TexturePtr>& pictures, const std::vector<std::string>& names) {
    std::vector<Swatch> swatches;
    // `at` throws if there are more pictures than names. Surplus names are ignored.
    for (size_t i = 0; i < pictures.size(); ++i) swatches.push_back({names.at(i), pictures[i]});
    return swatches;
}

std::vector<Swatch> LayerSwatches(int count) {
    std::vector<Swatch> swatches;
    for (int i = 0; i < count; ++i) {
        const TerrainLayer layer = LevelEditorTools::editorResources()->layers.at(i);
        // A layer keeps its relief in its alpha, which would let the button show through.
        const auto opaque = [&](Vec2 uv) { return layer.texture->Sample(uv / 2.0f).WithAlpha(1); };
        // A uv of (1, 1) samples the layer at (0.5, 0.5), so the swatch shows a quarter of the
        // texture at twice the size, which is easier to recognise on a small button.
        swatches.push_back({layer.name, std::make_shared<Texture>(Texture::Painted(Int2(96), opaque))});
    }
    return swatches;
}

LevelEditorUI::Choice TabsOf(const kit::Parent& bar) {
    return bar.node.GetAllInChildren<ui::Button>(Hidden::Include);
}

kit::Window Question(Node& canvas, const std::string& title, const std::string& words, const std::string& decline,
                     float width) {
    const kit::Window window(canvas, title, width);
    window.Text(words);
    // The back keys give the same answer as this button, so leaving a question by key declines it.
    window.Footer().Button(decline, kit::kBackKeys, window.Closer());
    window.Hidden();
    return window;
}

kit::Handle<ui::Text> BusySign(Node& canvas, const std::string& words) {
    const kit::Box layer = kit::Canvas(canvas.AddChild("Busy"), kit::kWindowOrder).Hidden();
    // The sign has a canvas of its own, as being modal applies to a whole canvas and the editor's
    // must stay usable afterwards.
    layer->canvas->modal = true;
    const kit::Box pill = layer.Row().Backed().Pad(24, 12).Gap(16).At(kit::kTop, {0, 112});
    pill.Spinner();
    // Pairs the text with the layer and not with the pill, so that showing the sign brings its
    // blocking canvas along.
    return {*pill.Heading(words).OneLine(), layer};
}

}  // namespace editor_screen
