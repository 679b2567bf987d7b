// Rotations, the seeded generator, texts, dates, YAML and input.
#include <gmock/gmock.h>

#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/storage/yaml.h"
#include "support/player.h"

namespace {

TEST(Rotations, FollowTheLeftHandedConventions) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-3f);
    // Angles come back between 0 and 360, so 350 must not return as -10.
    for (const Vec3& angles : {Vec3(10, 200, 350), Vec3(300, 5, 90), Vec3(0, 0, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 1e-2f);
    }
    // Straight up and down leave a look rotation without a heading, and kBack is half a turn from
    // kForward, with no single axis to turn about.
    for (const Vec3& direction : {Vec3(1, 2, 3), kUp, kDown, kBack}) {
        EXPECT_LT(Angle(LookRotation(direction) * kForward, direction), 0.05f);
        EXPECT_LT(Angle(FromToRotation(kForward, direction) * kForward, direction), 0.05f);
    }
    // At a pitch of 90, yaw and roll turn about the same axis, so many sets of angles fit. The
    // rotations are compared, not the angles.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 40, 10))), Euler(90, 40, 10)), 0.2f);
    // A direction of no length cannot be normalised, yet the result must not hold NaN.
    EXPECT_TRUE(IsFinite(LookRotation({})));
}

TEST(Random, IntegerRangesLeaveOutTheTop) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Int(4, 4), 4);
}

TEST(Text, IsStrictAndKeepsEmptyFields) {
    EXPECT_EQ(text::FromFloat(1.0f / 3), "0.3333333");
    EXPECT_EQ(text::ParseFloat(text::FromFloat(-2.5e-9f)), -2.5e-9f);
    // Besides malformed text, this refuses nan, inf and 1e99, which is too large for a float.
    for (const char* bad : {"", "1,5", "1.5x", "nan", "inf", "1e99"}) EXPECT_FALSE(text::ParseFloat(bad)) << bad;
    for (const char* bad : {"1.0", "99999999999", "--1"}) EXPECT_FALSE(text::ParseInt(bad)) << bad;
    // Three separators make four fields, the empty ones at both ends included.
    EXPECT_THAT(text::Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
}

TEST(Calendar, ReadsOnlyWhatItWrites) {
    EXPECT_EQ(Calendar::Format(Calendar::Parse("2032-02-29T23:59:01Z").value()), "2032-02-29T23:59:01Z");
    // 2031 is not a leap year, so its 29 February is refused, as is anything after the Z.
    for (const char* bad : {"", "2031-02-29T00:00:00Z", "2031-02-01T00:00:00Zx", "1/2/2031"})
        EXPECT_FALSE(Calendar::Parse(bad)) << bad;
}

TEST(Yaml, AnErrorNamesTheFileTheLineAndTheKey) {
    using testing::HasSubstr;
    const Yaml truck = Yaml::Parse("name: Ox\nwheel:\n  radius: wide\n", "ox.yaml");
    EXPECT_THAT([&] { truck["wheel"].Get("radius", 1.0f); },
                testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("ox.yaml:3"), HasSubstr("radius"))));
    EXPECT_THAT([&] { truck["mass"]; }, testing::ThrowsMessage<std::exception>(HasSubstr("mass")));
    EXPECT_THAT([] { Yaml::Parse("a: [1", "bad.yaml"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("bad.yaml")));
}

TEST(Input, AQuickTapIsNeverLostAndAnAxisRestsWhenItsLastUserGoes) {
    Player player;
    // Press and release both arrive before the next frame. They must be spread over two frames, or
    // the game would see neither.
    for (const bool down : {true, false}) {
        Input::SetVirtualButton("Repair", down);
        Input::Feed::Finger(1, {10, 20}, down);
    }
    player.Frames(1);
    EXPECT_TRUE(Input::VirtualButtonPressed("Repair"));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
    player.Frames(1);
    EXPECT_TRUE(Input::VirtualButtonReleased("Repair"));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);

    Input::UseVirtualAxis("Vertical");
    // The axis counts its users: with two of them, the first release leaves the value at 1 and the
    // second sets it back to 0.
    Input::UseVirtualAxis("Vertical");
    Input::SetVirtualAxis("Vertical", 1);
    Input::ReleaseVirtualAxis("Vertical");
    EXPECT_EQ(Input::VirtualAxis("Vertical"), 1);
    Input::ReleaseVirtualAxis("Vertical");
    EXPECT_EQ(Input::VirtualAxis("Vertical"), 0);
}

}  // namespace
