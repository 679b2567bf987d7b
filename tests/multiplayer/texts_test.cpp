/*
 * Pins down the forms in which a vehicle's state travels between games or is stored: a status
 * text, a packet of typed values and a shortened record. Most tests convert in one direction,
 * compare with a literal and convert back, so a change on either side shows. Others feed in
 * damaged input and expect the read to fail or to give a default. The last one covers a movement
 * component, stepped by hand.
 */
#include <gtest/gtest.h>

#include "game/multiplayer/network_movement.h"
#include "game/multiplayer/vehicle_packet.h"
#include "game/multiplayer/vehicle_status.h"
#include "platform/rooms/network_view.h"
#include "support/player.h"

TEST(VehicleStatusText, IsTruncatedHundredths) {
    // Each value is multiplied by 100 and cut towards zero: -12.345 gives -1234 and -0.019 gives
    // -1, where rounding would give -2.
    EXPECT_EQ((VehicleStatus{-12.345f, 0.5f, -0.019f, 250.07f}.Serialize()), "-1234|50|-1|25007");
    EXPECT_EQ(VehicleStatus::DeSerialize("-1250|50|0|300"), (VehicleStatus{-12.5f, 0.5f, 0, 3}));
    // A wrong number of parts gives a default status, while a part that is no number, as below,
    // gives no status at all.
    for (const char* text : {"1|2|3", "1|2|3|4|5"}) EXPECT_EQ(VehicleStatus::DeSerialize(text), VehicleStatus());
    EXPECT_FALSE(VehicleStatus::DeSerialize("1|2|x|4"));
}

TEST(VehiclePacket, EachSectionIsAFlagAndThenItsValuesAndEveryPeerReadsThemBack) {
    const Vec3 at{1, 2, 3}, tilt{90, 5, -5};
    const Quat turned(0, 0, 1, 0);  // Half a turn about y, whole as it is.
    struct Case {
        VehiclePacket packet;
        std::vector<NetValue> values;
    };
    // After the pose come trailer, load height, riding height and drone, in this order. An absent
    // section is a single false, so the shortest packet has six values.
    const std::vector<Case> cases{
        {{.pose = {at, turned}}, {at, turned, false, false, false, false}},
        {{.pose = {at, turned}, .trailer = Pose{-at, Quat()}, .loadHeight = 1.5f},
         {at, turned, true, -at, Quat(), true, 1.5f, false, false}},
        {{.pose = {at, Quat()}, .ridingHeight = 0.5f, .drone = VehiclePacket::Drone{at, tilt}},
         {at, Quat(), false, false, true, 0.5f, true, at, tilt}},
    };
    for (const Case& row : cases) {
        StreamWriter written;
        row.packet.Write(written);
        EXPECT_EQ(written.values, row.values);

        VehiclePacket read;
        StreamReader reader(row.values);
        ASSERT_TRUE(read.Read(reader));
        EXPECT_FALSE(reader.HasNext());
        // Writing the packet again compares every field with the original values and needs no
        // comparison of packets.
        StreamWriter again;
        read.Write(again);
        EXPECT_EQ(again.values, row.values);
        // Every shorter beginning must fail, even one that ends neatly between sections: a missing
        // flag does not count as false. For six values these are the lengths 0 to 5.
        for (size_t cut = 0; cut < row.values.size(); ++cut) {
            StreamReader shorter(std::span(row.values).first(cut));
            EXPECT_FALSE(VehiclePacket().Read(shorter)) << cut << " of " << row.values.size();
        }
    }
}

TEST(VehiclePacket, ARotationArrivesWholeAndAValueOfTheWrongKindOrARotationOfNoLengthEndsTheRead) {
    // A rotation of length 2 is brought back to length 1, which here gives the identity.
    const std::vector<NetValue> stretched{Vec3(), Quat(2, 0, 0, 0), false, false, false, false};
    VehiclePacket packet;
    StreamReader reader(stretched);
    ASSERT_TRUE(packet.Read(reader));
    EXPECT_EQ(packet.pose.rotation, Quat());

    // The flag announces a trailer, but a number stands where its position should be.
    const std::vector<NetValue> wrong{Vec3(), Quat(), true, 1.0f, false, false, false};
    StreamReader misread(wrong);
    EXPECT_FALSE(VehiclePacket().Read(misread));

    const std::vector<NetValue> none{Vec3(), Quat(0, 0, 0, 0), false, false, false, false};
    StreamReader nothing(none);
    EXPECT_FALSE(VehiclePacket().Read(nothing)) << "a rotation of no length is no rotation";
}

TEST(ShortenedRecord, ExpandsToWhatItWas) {
    // ValueName and valueType differ in the case of their first letter, and the short forms must
    // keep that to be reversible.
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
    // The first move is 1.5 long and gives a prediction of 0.5. The second goes from 1.5 to 4.5,
    // and a move of 3 is too long to predict from, so it gives 0.
    for (const auto& [z, predicted] : {std::pair(1.5f, 0.5f), {4.5f, 0.0f}}) {
        node.SetPosition(kForward * z);
        // Three steps must leave the recorded position as it was; the fourth, below, takes the new
        // one.
        for (int step = 0; step < 3; ++step) movement.OnPhysicsStep();
        EXPECT_NE(movement.lastPositionSent.z, z);
        movement.OnPhysicsStep();
        EXPECT_EQ(movement.lastPositionSent.z, z);
        EXPECT_EQ(movement.lastDirectionPerFrame.z, predicted);
    }
}
