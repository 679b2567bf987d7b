/*
 * Checks how a parked vehicle's body reacts when parts, paint, wraps and mud change. The fixture
 * parks a new vehicle for each of its tests; a test then changes fields on the body, calls the
 * method that applies them, and reads back nodes, meshes or the material overrides that the
 * renderer would use. Whether the body's meshes have been merged decides where those overrides
 * live. The last test stands apart and covers the part catalogue and colour parsing.
 */
#include <gmock/gmock.h>

#include "game/garage/body_parts_switcher.h"
#include "game/garage/fleet.h"
#include "game/garage/vehicle_parts.h"
#include "game/garage/wraps.h"
#include "game/suspension/suspension_controller.h"
#include "support/player.h"
#include "support/test_track.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class BodyState : public testing::Test {
protected:
    // Members are constructed before this body runs, so the player is already there when the
    // ground and the vehicle are added.
    BodyState() {
        AddLevelGround();
        body = ParkVehicle("Ranchhand").Require<BodyPartsSwitcher>();
    }

    // The name must belong to one of the vehicle's groups, because the search result is
    // dereferenced directly. The reference points into the body's own list, so changes made
    // through it act on the vehicle.
    PartGroup& Group(const std::string& name) const {
        return *std::ranges::find(body->partGroups, name, &PartGroup::GroupName);
    }
    // Merging moves the visible body to another node, so the flag has to be read at every call. A
    // reference kept from before a merge would describe the node that was shown earlier.
    static const Properties& Looks(const BodyPartsSwitcher& of) {
        return (of.MeshesMerged ? of.ResultMesh : of.BaseMesh)->Require<MeshRenderer>().overrides;
    }

    Player player;
    Ref<BodyPartsSwitcher> body;
};

TEST_F(BodyState, InstallingAPartSwitchesWhatDependsOnIt) {
    PartGroup& cage = Group("Cage");
    Node& tarpaulin = body->node.AddChild("Tarpaulin");
    Node& flag = body->node.AddChild("Flag");
    Node& low = body->node.AddChild("Low", kUp);
    // This marker hangs under cage part 2 and so is active only along with it, while the low
    // marker stays available. That is what lets the flag's expected place tell which part is
    // fitted.
    Node& high = cage.Parts[2]->AddChild("High", kUp * 3.0f);
    body->triggerPartGroups.push_back({{cage.Parts[2]}, {tarpaulin}});
    body->dynamicParts.push_back({flag, {low, high}});

    body->InstallBodyPart(cage, 2);
    EXPECT_FALSE(cage.Parts[0]->ActiveSelf());
    EXPECT_FALSE(tarpaulin.ActiveSelf());
    EXPECT_LT(Distance(flag.Position(), high.Position()), 1e-4f);

    // An index beyond the group's parts takes everything in the group off. The things that
    // depended on part 2 must then go back: the tarpaulin shows again and the flag drops to the
    // low marker.
    body->InstallBodyPart(cage, 99);
    EXPECT_TRUE(std::ranges::none_of(cage.Parts, [](const Node* part) { return part->ActiveSelf(); }));
    EXPECT_TRUE(tarpaulin.ActiveSelf());
    EXPECT_LT(Distance(flag.Position(), low.Position()), 1e-4f);

    EXPECT_TRUE(body->WinchInstalled);
    EXPECT_FALSE(body->RepairPackInstalled);
    // The same index works in opposite directions here: entry 1 of the winch group leaves the
    // vehicle without a winch, while entry 1 of the repair pack group adds the pack.
    body->InstallBodyPart(Group("Winch"), 1);
    body->InstallBodyPart(Group("Repair pack"), 1);
    EXPECT_FALSE(body->WinchInstalled);
    EXPECT_TRUE(body->RepairPackInstalled);
}

TEST_F(BodyState, MergesOnceAndKeepsEveryTriangleAndColour) {
    const auto shownTriangles = [&] {
        int triangles = 0;
        for (const MeshRenderer* renderer : ShownMeshes(body->node)) triangles += renderer->Baked().TriangleCount();
        return triangles;
    };
    Group("Cage").color = kBlue;
    body->InstallBodyPart(Group("Cage"), 0);
    // A group marked this way stays out of the merge, so its fitted part must still have a
    // renderer afterwards while the cage's has lost its own. The triangle count spans both kinds
    // and must therefore come out the same.
    Group("Winch").dontBake = true;
    const int before = shownTriangles();

    body->MergeBodyParts();
    const Node* merged = body->ResultMesh;
    body->MergeBodyParts();
    EXPECT_EQ(body->ResultMesh, merged);
    EXPECT_EQ(shownTriangles(), before);
    EXPECT_FALSE(Group("Cage").Installed()->Get<MeshRenderer>());
    EXPECT_TRUE(Group("Winch").Installed()->Get<MeshRenderer>());
    // Once merged, the cage has no material of its own, so its colour has to survive in the
    // vertices.
    EXPECT_TRUE(std::ranges::any_of(merged->Require<MeshRenderer>().mesh->vertices, [](const Vertex& vertex) {
        return vertex.color == Color32(kBlue) && vertex.finish.tint == 0;
    }));
}

TEST_F(BodyState, TwoCopiesKeepTheirOwnLooksAndLeaveTheSharedPaintAlone) {
    auto& twin = ParkVehicle("Ranchhand", {kRight * 5.0f}).Require<BodyPartsSwitcher>();
    const MaterialPtr shared = Fleet::Find("Ranchhand")->BodyMaterial();
    shared->Set("_Color", kBlue);
    // The copy is taken after the blue is set, so the later comparison detects a change made by
    // either vehicle's repaint and not the one made here.
    const Material untouched = *shared;

    body->BodyColor = body->FRimsColor = Group("Cage").color = kRed;
    body->Dirtiness = 1;
    body->InstallBodyPart(Group("Cage"), 0);
    body->UpdateColor(true);
    twin.UpdateColor(false);

    EXPECT_EQ(Looks(*body).Get<Color>("_PaintColor"), kRed);
    EXPECT_EQ(Looks(twin).Get<Color>("_PaintColor").a, 0);
    // The alpha of the dirt colour runs against dirtiness: a clean body has 1 and a fully dirty
    // one has 0.
    EXPECT_EQ(Looks(twin).Get<Color>("_DirtColor").a, 1);
    EXPECT_NE(twin.node.FindDeep("BedCage")->Require<MeshRenderer>().material->Get<Color>("_BaseColor"), kRed);
    EXPECT_TRUE(*shared == untouched);
    const auto rimColor = [](const Node* rim) -> Color {
        return rim->GetInChildren<MeshRenderer>()->overrides.Get<TexturePtr>("_Texture")->pixels(0, 1);
    };
    // Only the front rims' colour was set, so the rear rims of the same vehicle serve as a control
    // along with those of the twin.
    EXPECT_EQ(rimColor(body->suspensionController->FrontRims.at(0)), kRed);
    EXPECT_NE(rimColor(body->suspensionController->RearRims.at(0)), kRed);
    EXPECT_NE(rimColor(twin.suspensionController->FrontRims.at(0)), kRed);
}

TEST_F(BodyState, WrapsAreShownStackedAndCleared) {
    body->ChangeCurrentWrap(2, kRed, {0.1f, 0.2f, 3, 4});
    EXPECT_EQ(Looks(*body).Get<TexturePtr>("_Wrap"), WrapPicture(2));
    // The override holds scale first and offset second. The placement {0.1, 0.2, 3, 4} therefore
    // ends with its offset in the last two places, and its two sizes arrive swapped, as 4 and 3.
    EXPECT_EQ(Looks(*body).Get<Vec4>("_Wrap_ST"), Vec4(4, 3, 0.1f, 0.2f));

    body->BakeWrap();
    // A weak pointer does not keep the texture alive, so it expires only if the second bake drops
    // the last owner of the first. Holding a shared pointer here would defeat the check.
    const std::weak_ptr<Texture> firstBake = body->BakedWrap;
    body->BakeWrap();
    EXPECT_EQ(body->WrapLayers.size(), 2);
    EXPECT_TRUE(firstBake.expired());

    body->ClearWraps();
    EXPECT_EQ(body->WrapLayers.size(), 1) << "the current wrap stays";
    EXPECT_EQ(body->WrapLayerCount, 2);

    // No picture belongs to this number, and the wrap must then be drawn fully clear instead of in
    // the red that was passed.
    body->ChangeCurrentWrap(77, kRed, kWholeWrap);
    EXPECT_EQ(Looks(*body).Get<Color>("_WrapColor"), kClear);
}

TEST_F(BodyState, MudIsWetOnlyOnceMergedAndWashesOff) {
    body->Dirtiness = 1;
    body->MudWetness = 0.5f;
    body->UpdateDirtiness();
    // Wetness is already 0.5 but has no effect before the merge, so the plain dry colour is
    // expected.
    EXPECT_EQ(Looks(*body).Get<Color>("_DirtColor"), VehicleParts::DryMudColor.WithAlpha(0));
    body->UpdateColor(true);
    // Half wet means halfway between the dry mud's red of 253 and the wet one's 79: (253 + 79) / 2
    // = 166, or about 0.651 on the scale from 0 to 1.
    EXPECT_NEAR(Looks(*body).Get<Color>("_DirtColor").r, (253 + 79) / 2.0f / 255, 1e-4f);

    // Wheels loaded after the body got dirty must pick up the dirt as well, hence the alpha of 0
    // on a new tire.
    body->suspensionController->LoadWheels();
    EXPECT_EQ(body->suspensionController->RearTires.at(0)
                  ->GetInChildren<MeshRenderer>()
                  ->overrides.Get<Color>("_DirtColor")
                  .a,
              0);

    body->WashVehicle();
    // The two waits bracket the length of the wash: it still runs after 2.2 seconds and is over by
    // 2.4.
    player.Wait(2.2f);
    EXPECT_TRUE(body->Washing);
    player.Wait(0.2f);
    EXPECT_FALSE(body->Washing);
    EXPECT_EQ(Looks(*body).Get<Color>("_DirtColor").a, 1);
}

TEST(VehicleParts, ReadsTheCatalogueAndColours) {
    ASSERT_EQ(VehicleParts::Parts().size(), 138);
    const BodyPart& last = *std::ranges::find(VehicleParts::Parts(), "FrontBumper5", &BodyPart::partName);
    EXPECT_EQ(&last, &VehicleParts::Parts()[7]);
    EXPECT_EQ(last.partType, PartType::FrontBumper);
    // A leading # or 0x is accepted, and the last two digits do not count: FF, 00 and none at all
    // give the same colour.
    for (const char* hex : {"FDC572FF", "#FDC572", "0xFDC57200"})
        EXPECT_EQ(VehicleParts::hexToColor(hex), VehicleParts::DryMudColor);
    EXPECT_THROW(VehicleParts::hexToColor("FDC5"), std::invalid_argument);
}

}  // namespace
