#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/garage/part_groups.h"

class SuspensionController;

/// A vehicle's body state: its parts, paint, wraps, rim colours and dirt. The looks are written to each renderer's
/// overrides, so vehicles that share materials keep their own.
class BodyPartsSwitcher : public Component {
public:
    /// Created after the suspension has loaded the wheels.
    static constexpr int kOrder = 20;
    static constexpr Color kStockRimColor{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kStockBeadlockColor{0.1f, 0.1f, 0.1f, 1};

    // ---- Parts
    std::vector<PartGroup> partGroups;
    std::vector<TriggerPartGroup> triggerPartGroups;
    std::vector<DynamicPositionPart> dynamicParts;
    Ref<Node> BaseMesh;  ///< The body without its optional parts.
    Ref<Node> StockEngine;
    Ref<Node> BlowerEngine;
    Ref<Node> TurboEngine;
    Ref<Node> Winch;  ///< Where the vehicle's own cable starts.
    Ref<Node> FrontWinchPoint;
    Ref<Node> RearWinchPoint;
    Ref<Node> gooseneckMount;
    bool WinchInstalled = false;       ///< Follows the part named "Winch".
    bool RepairPackInstalled = false;  ///< Follows the part named "RepairPack".
    bool MeshesMerged = false;
    Ref<Node> ResultMesh;
    Ref<SuspensionController> suspensionController;

    void InstallBodyPart(PartGroup& group, int partID);
    void CheckTriggerPartGroups();
    void CheckDynamicParts();
    void UpdateEngineModel(EngineType engineType);
    Node* TrailerMountPos(bool gooseneck) const { return gooseneck ? gooseneckMount : RearWinchPoint; }
    /// Whether the first group of that type has a part other than its stock one.
    bool HasFitted(PartType type) const;
    void SetStockModification();
    void SetRandomModification();
    /// Makes one mesh of the base and the installed parts, for the rest of the vehicle's life.
    void MergeBodyParts();

    BodyPartsData GetBodyPartsData() const;
    /// Matches groups by name. Call it before the merge, which fixes the parts.
    void SetBodyPartsData(const BodyPartsData& data);

    // ---- Paint and wraps
    std::vector<Ref<MeshRenderer>> AllRenderers;  ///< Once merged.
    Color BodyColor = kClear;                     ///< While clear, the colour of the body's material shows.
    bool GlossyPaint = true;
    std::vector<Wrap> WrapLayers;  ///< Baked, bottom first.
    int AppliedWrapID = 0;         ///< Shown over the baked layers; 0 for none.
    Color WrapColor;
    Vec4 WrapCoords = kWholeWrap;
    int CurrentWrapID = 0;  ///< Becomes the top layer at each bake.
    Color CurrentWrapColor;
    Vec4 CurrentWrapCoords = kWholeWrap;
    int WrapLayerCount = 0;         ///< The most layers ever baked.
    int SessionWrapLayerCount = 0;  ///< The layers of the last bake.
    TexturePtr BakedWrap;
    bool IsWrapBaked = false;

    std::vector<Ref<MeshRenderer>> GetAllRenderers(bool IncludeInactive) const;
    void UpdateColor(bool Merge);
    void UpdateBodyColorMerged();
    void UpdateBodyColorUnmerged();
    void ChangeCurrentWrap(int ID, Color color, Vec4 coords);
    void ClearWraps();
    void BakeWrap();

    // ---- Rims
    Color FRimsColor = kClear;
    Color FBeadlocksColor = kClear;
    Color RRimsColor = kClear;
    Color RBeadlocksColor = kClear;
    TexturePtr FrontRimTexture;
    TexturePtr RearRimTexture;

    /// The four colours that a rim's uv picks from; see `BodyShaders::kDiffuseDirt`.
    static TexturePtr RimColorMap(Color rim, Color beadlock);
    void GenerateRimsTexture();

    // ---- Dirt
    float Dirtiness = 0;   ///< 0..1.
    float MudWetness = 0;  ///< 0..1.
    bool Washing = false;
    float WashingSpeed = 1;

    void UpdateDirtiness();
    void UpdateMudValuesMerged();
    void UpdateMudValuesUnmerged();
    void WashVehicle() { Washing = true; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void UpdateEquipment();
    void Paint(const std::vector<Ref<MeshRenderer>>& renderers);
};
