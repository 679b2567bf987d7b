/*
 * Writes a vehicle's paint, wraps and rim colours into its renderers as overrides. UpdateColor is
 * the path for a full repaint: it merges the body first if asked, paints the merged or the
 * unmerged renderers, then rebuilds the rim maps. Two wraps are tracked. The applied one is drawn
 * live by Paint, while the current one becomes a further layer when BakeWrap next runs.
 * IsWrapBaked links the two steps, so code that replaces WrapLayers has to clear it before
 * painting.
 */
#include "game/garage/body_parts_switcher.h"
#include "game/garage/body_shaders.h"
#include "game/garage/wraps.h"
#include "game/suspension/suspension_controller.h"

namespace {

constexpr float kGlossyReflection = 1;
constexpr float kMatteReflection = 0.1f;

// Both colours come in by reference: an unset one is replaced in the caller's own field, so later
// snapshots hold the stock colour and not the unset one.
TexturePtr RimTexture(Color& rim, Color& beadlock) {
    if (IsUnset(rim)) rim = BodyPartsSwitcher::kStockRimColor;
    if (IsUnset(beadlock)) beadlock = BodyPartsSwitcher::kStockBeadlockColor;
    return BodyPartsSwitcher::RimColorMap(rim, beadlock);
}

bool HasRims(const WheelsControls& wheels, const Suspension* model) {
    return !wheels.TankTracks && model && !model->DontLoadWheels;
}

void PaintRims(const std::vector<Ref<Node>>& rims, const TexturePtr& colors) {
    for (Node* rim : rims) {
        if (!rim) continue;
        for (MeshRenderer* renderer : rim->GetAllInChildren<MeshRenderer>())
            renderer->overrides.Set("_Texture", colors);
    }
}

}  // namespace

TexturePtr BodyPartsSwitcher::RimColorMap(Color rim, Color beadlock) {
    auto texture = std::make_shared<Texture>(Int2(2));
    // The next mip level of a 2x2 texture is a single texel, which would blend the four colours
    // into one on distant rims.
    texture->mipmaps = false;
    texture->pixels(0, 0) = Color{0.2f, 0.2f, 0.2f, 1};
    texture->pixels(1, 0) = kWhite;
    // Texel (0, 1) has its centre at uv ((0 + 0.5) / 2, (1 + 0.5) / 2) = (0.25, 0.75), where the
    // diffuse shader expects the rim's colour.
    texture->pixels(0, 1) = rim;
    texture->pixels(1, 1) = beadlock;
    return texture;
}

std::vector<Ref<MeshRenderer>> BodyPartsSwitcher::GetAllRenderers(bool IncludeInactive) const {
    auto renderers = node.GetAllInChildren<MeshRenderer>(IncludeInactive ? Hidden::Include : Hidden::Skip);
    std::erase_if(renderers, [](const MeshRenderer* renderer) {
        // Renderers without a material, or with a shader outside BodyShaders::kAll, are left out,
        // so lamps or glass with other shaders get no paint overrides.
        return !renderer->material || !std::ranges::count(BodyShaders::kAll, renderer->material->shader);
    });
    return renderers;
}

void BodyPartsSwitcher::UpdateColor(bool Merge) {
    if (Merge) MergeBodyParts();
    MeshesMerged ? UpdateBodyColorMerged() : UpdateBodyColorUnmerged();
    GenerateRimsTexture();
}

void BodyPartsSwitcher::UpdateBodyColorMerged() {
    // Paint dereferences each entry without a null check, so emptied references have to go first.
    DropEmpty(AllRenderers);
    Paint(AllRenderers);
}

void BodyPartsSwitcher::UpdateBodyColorUnmerged() {
    // Hidden parts are painted as well, so one that is installed later already has the right look.
    Paint(GetAllRenderers(true));
}

void BodyPartsSwitcher::Paint(const std::vector<Ref<MeshRenderer>>& renderers) {
    // This has to come before the loop, which hands BakedWrap to the renderers.
    if (!IsWrapBaked) BakeWrap();
    const TexturePtr picture = WrapPicture(AppliedWrapID);
    for (MeshRenderer* renderer : renderers) {
        Properties& looks = renderer->overrides;
        looks.Set("_PaintColor", BodyColor);
        looks.Set("_ReflectionStrength", GlossyPaint ? kGlossyReflection : kMatteReflection);
        looks.Set("_BakedWrap", BakedWrap);
        if (!picture) continue;
        looks.Set("_Wrap", picture);
        looks.Set("_WrapColor", WrapColor);
        looks.Set("_Wrap_ST", WrapTiling(WrapCoords));
    }
}

void BodyPartsSwitcher::ChangeCurrentWrap(int ID, Color color, Vec4 coords) {
    const TexturePtr picture = WrapPicture(ID);
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>(Hidden::Include)) {
        if (picture) renderer->overrides.Set("_Wrap", picture);
        // Without a picture the old "_Wrap" stays set, and the colour goes to kClear instead.
        renderer->overrides.Set("_WrapColor", picture ? color : kClear);
        renderer->overrides.Set("_Wrap_ST", WrapTiling(coords));
    }
    CurrentWrapID = AppliedWrapID = ID;
    CurrentWrapColor = WrapColor = color;
    CurrentWrapCoords = WrapCoords = coords;
}

void BodyPartsSwitcher::ClearWraps() {
    WrapLayers.clear();
    IsWrapBaked = false;
    AppliedWrapID = 0;
    UpdateBodyColorUnmerged();
}

void BodyPartsSwitcher::BakeWrap() {
    // ID 0 means that there is no current wrap. With two layers stored and a current wrap, this
    // makes three; a second call would append the same wrap again.
    if (CurrentWrapID != 0) WrapLayers.push_back({CurrentWrapID, CurrentWrapCoords, CurrentWrapColor});
    SessionWrapLayerCount = static_cast<int>(WrapLayers.size());
    // This count only grows: a value of 5 stays 5 when the session has 3 layers.
    WrapLayerCount = std::max(WrapLayerCount, SessionWrapLayerCount);
    BakedWrap = BakeWraps(WrapLayers);
    // Hidden parts too: they would otherwise keep the last bake alive, and show it once installed.
    for (MeshRenderer* renderer : GetAllRenderers(true)) renderer->overrides.Set("_BakedWrap", BakedWrap);
    IsWrapBaked = true;
}

void BodyPartsSwitcher::GenerateRimsTexture() {
    FrontRimTexture = RimTexture(FRimsColor, FBeadlocksColor);
    RearRimTexture = RimTexture(RRimsColor, RBeadlocksColor);
    // The two maps are built before this check, so they exist and the unset colours are filled in
    // even without a suspension.
    if (!suspensionController) return;
    const SuspensionController& axles = *suspensionController;
    if (HasRims(axles.FrontWheelsControls, axles.CurrentFrontSuspension)) PaintRims(axles.FrontRims, FrontRimTexture);
    if (HasRims(axles.RearWheelsControls, axles.CurrentRearSuspension)) PaintRims(axles.RearRims, RearRimTexture);
    PaintRims(axles.SpareRims, RearRimTexture);
}
