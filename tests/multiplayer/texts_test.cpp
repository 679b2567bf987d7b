#include <gtest/gtest.h>

#include "game/multiplayer/network_movement.h"
#include "game/multiplayer/vehicle_status.h"
#include "platform/rooms/network_view.h"
#include "support/player.h"

TEST(VehicleStatusText, IsTruncatedHundredths) {
    EXPECT_EQ((VehicleStatus{-12.345f, 0.5f, -0.019f, 250.07f}.Serialize()), "-1234|50|-1|25007");
    EXPECT_EQ(VehicleStatus::DeSerialize("-1250|50|0|300"), (VehicleStatus{-12.5f, 0.5f, 0, 3}));
    for (const char* text : {"1|2|3", "1|2|3|4|5"}) EXPECT_EQ(VehicleStatus::DeSerialize(text), VehicleStatus());
    EXPECT_FALSE(VehicleStatus::DeSerialize("1|2|x|4"));
}

TEST(ShortenedRecord, ExpandsToWhatItWas) {
    const std::string record = "<SuspensionValue><ValueName/><valueType/><FloatValue/><IntValue/></SuspensionValue>";
    const std::string shortened = Utility::CompressXMLData(record);
    EXPECT_EQ(shortened, "<@SV><@VN/><@vT/><@F/><@I/></@SV>");
    EXPECT_EQ(Utility::DecompressXMLData(shortened), record);
    EXPECT_TRUE(Utility::IsXMLDataCompressed(shortened));
    EXPECT_FALSE(Utility::IsXMLDataCompressed(record));
}

TEST(OlderMovement, RecordsEveryFourthStepAndPredictsOnlyShortMoves) {
    const Player player;
    Node& node = Node::Create("Vehicle");
    node.Add<NetworkView>();
    auto& movement = node.Add<NetworkMovement>();
    for (const auto& [z, predicted] : {std::pair(1.5f, 0.5f), {4.5f, 0.0f}}) {
        node.SetPosition(kForward * z);
        for (int step = 0; step < 3; ++step) movement.OnPhysicsStep();
        EXPECT_NE(movement.lastPositionSent.z, z);
        movement.OnPhysicsStep();
        EXPECT_EQ(movement.lastPositionSent.z, z);
        EXPECT_EQ(movement.lastDirectionPerFrame.z, predicted);
    }
}
