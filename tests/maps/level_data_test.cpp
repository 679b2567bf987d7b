/*
 * Pins down the text form of a map: how numbers are written, that reading and writing agree, and
 * which faults are refused or skipped. Read parses a whole map against the editor's resources, and
 * Edited makes one change in the sample text, so that a refusal can be traced to that change.
 */
#include <gmock/gmock.h>

#include "support/map_bench.h"

using namespace testing;

namespace {

LevelData Read(const std::string& levelData) {
    return LevelData::Read(levelData, *LevelEditorTools::editorResources());
}

std::string Edited(std::string_view from, std::string_view to) {
    std::string sample = SampleMapText();
    // Replaces the first match only. A text that is not in the sample makes find return npos and
    // replace throw out_of_range, so an outdated case fails instead of testing the unchanged
    // sample.
    return sample.replace(sample.find(from), from.size(), to);
}

TEST(MapText, RecordsAreCutAndRoundedAsTheyAreWritten) {
    // Places, angle and size lose their fraction, -12.7 becoming -12 and 359.9 becoming 359, while
    // 0.125 is rounded to 0.12. The path below drops its heights and writes -0.5 as 0, without a
    // sign.
    EXPECT_EQ((TerrainStamp{ModAction::Painting, 2, {-12.7f, 40.2f}, 359.9f, 35.6f, 0.125f, 4}.Serialize()),
              "3|2|-12|40|359|35|0.12|4");
    EXPECT_EQ((TerrainPath{ModAction::Smoothing, {{10.9f, 3.2f, -0.5f}}, 7.456f, 0.375f, 1, -1}.Serialize()),
              "2|7.46|0.38|1|-1|10/0|");
    EXPECT_EQ((RouteRecord{"Hill|climb\n", "kLmNoPqRsT", {{10.04f, 3.25f, -7.96f}, {20, 4, 5}}}.Serialize()),
              "Hill/climb |kLmNoPqRsT|10;3.2;-8|20;4;5|");
    // 29.995 is written as 30 and 359.999 wraps round to 0, yet 359.7 is cut to 359.
    EXPECT_EQ(
        (PropRecord{7, {1.5f, 2, 1e-5f}, {29.995f, 359.7f, 359.999f}, Vec3(2), true, false, 417, 5, 0.25f}.Serialize()),
        "7|1.5|2|1E-05|30|359|0|2|2|2|True|False|417|5|0.25|");
    EXPECT_EQ(MapSettings{.terrainSize = 512.9f}.AsStored().terrainSize, 512);

    // A point with three parts is skipped. In the route below, a checkpoint with four numbers is
    // skipped too, and so is the last one, which has no closing bar.
    EXPECT_THAT(Deserialized<TerrainPath>("0|5|1|0|0|1/2|5/6/7|3/4|").pathPositions,
                ElementsAre(Vec3(1, 0, 2), Vec3(3, 0, 4)));
    EXPECT_THAT(Deserialized<RouteRecord>("a|b|1;2;3;9|4;5;6").checkpoints, ElementsAre(Vec3(1, 2, 3)));
}

TEST(MapText, ReadingAndWritingAgainChangesNothing) {
    Player player;
    EXPECT_EQ(Read(SampleMapText()).Serialize(), SampleMapText());
    EXPECT_THAT(LevelData().Serialize(), EndsWith("-1|0|False\n\n0\n0\n0\n0\n0\n"));
}

TEST(MapText, WhatAPlayerTypesCannotShiftTheLines) {
    Player player;
    LevelData map = Read(SampleMapText());
    map.mapName = "A|B\nC";
    map.mapDescription = "\r\n";
    map.author = "two\nlines";
    map.routes[0].routeName = "up|\ndown";
    const LevelData again = Read(map.Serialize());
    EXPECT_EQ(again.mapName, "A/B C");
    // The settings follow the typed texts line by line, so a line break that got through would
    // make them read from the wrong place.
    EXPECT_EQ(again.settings, map.settings);
    EXPECT_EQ(again.routes.at(0).routeName, "up/ down");
}

TEST(MapText, AnUnsoundMapIsRefusedWithTheReason) {
    Player player;
    const std::string mud = "0|30|250/250/262|14|0.3|3\n";
    const std::array<std::string, 3> cases[] = {
        {"\n500\n", "\n299\n", "its size"},
        {"\n500\n", "\n1001\n", "its size"},
        {"\n0.6\n", "\n0,6\n", "needs a number"},
        {"\n0.6\n", "\nNaN\n", "needs a number"},
        {"0.49\n0\n", "0.49\n5\n", "its ground"},
        {"2|0.7|False", "4|0.7|False", "kind of object"},
        {"2|0.7|False", "-2|0.7|False", "kind of object"},
        {"2\n" + mud, "4\n" + mud + mud + mud, "more than 3 mud"},
        {"|14|0.3|3", "|1E+09|0.3|3", "mud patch's size"},
        {"\n9\n", "\n2000000000\n", "stamps"},
        {"0|3|150|100", "0|6|150|100", "stamp's shape"},
        {"|60|0.8|0", "|-60|0.8|0", "stamp's size"},
        {"|60|0.8|0", "|60|0.8", "cut short"},
        {"|30|0.5|3", "|30|0.5|8", "paint"},
        {"|70|0.9|3", "|70|1E+30|3", "strength"},
        {"1|12|0.15|2|0", "1|12|0.15|3|0", "pattern"},
        {"100/460", "100/99999999", "path's place"},
        {"\n18|285", "\n999|285", "prop is unknown"},
        {"1.5|1.5|1.5", "1.5|0|1.5", "prop's size"},
        {"\n1\nMud run", "\n5\nMud run", "cut short"},
    };
    for (const auto& [from, to, reason] : cases)
        EXPECT_THAT([&] { Read(Edited(from, to)); }, ThrowsMessage<std::invalid_argument>(HasSubstr(reason))) << to;
}

TEST(MapText, ARouteThatCannotBeReadOrRacedIsLeftOut) {
    Player player;
    // The count of 4 covers the three added lines and the sample's own route. The first keeps one
    // readable checkpoint, the second has only one, and the third is empty.
    const LevelData map = Read(Edited("\n1\nMud run", "\n4\nBad|id|1;2|3;4;5|\nShort|id|1;2;3|\n\nMud run"));
    EXPECT_THAT(map.routes, ElementsAre(Field(&RouteRecord::routeName, "Mud run")));
}

}  // namespace
