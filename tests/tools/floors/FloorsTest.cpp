/*
 * Checks the rule that a source file may include files of its own floor or of lower ones. The
 * tests follow the tool's three stages: ParseTable reads the floors and the allowed exceptions,
 * IncludesOf finds the includes of a text, and Check compares a tree of sources with the table.
 * SmallTable() and File() build the table and the sources in memory, so no real tree is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/floors/Floors.h"

using namespace tools::floors;

namespace {

// Three floors; one file of the ground's folder is lifted to the top.
constexpr const char* kTable = R"(# a small tree
floor ground: low
floor middle: mid side/one.h
floor top: top low/lifted.h
allow low/a.cpp -> top/t.h: the ground asks the roof, for now
)";

// On a parse error the failure is recorded and an empty table returned, so the calling test goes
// on without reading an empty optional.
Table SmallTable() {
    std::string error;
    auto table = ParseTable(kTable, "floors.txt", error);
    EXPECT_TRUE(table) << error;
    return table.value_or(Table{});
}

// Gives the includes the line numbers 1, 2, 3 and so on in the order listed. The second include of
// low/b.cpp is therefore reported as "low/b.cpp:2".
Source File(std::string path, std::vector<std::string> includes) {
    Source s{std::move(path), {}};
    int line = 1;
    for (auto& inc : includes)
        s.includes.push_back({line++, std::move(inc)});
    return s;
}

}  // namespace

TEST(FloorTable, ReadsFloorsFromTheGroundUpAndTheAllowedIncludes) {
    Table t = SmallTable();
    // Floors are numbered in the order they are listed, with 0 for the lowest, so a larger index
    // means a higher floor.
    ASSERT_EQ(t.floors.size(), 3u);
    EXPECT_EQ(t.floors[1].name, "middle");
    EXPECT_EQ(t.floors[1].paths, (std::vector<std::string>{"mid", "side/one.h"}));
    ASSERT_EQ(t.exceptions.size(), 1u);
    EXPECT_EQ(t.exceptions[0].include, "top/t.h");
    EXPECT_EQ(t.exceptions[0].reason, "the ground asks the roof, for now");
    // The comment at the top of the table counts as a line, which puts the allow line at 5.
    EXPECT_EQ(t.exceptions[0].line, 5);
    EXPECT_EQ(t.floorOf("low/deep/x.h"), 0u);
    EXPECT_EQ(t.floorOf("low/lifted.h"), 2u);  // the longer entry counts
    // An entry matches whole parts of a path: "lower" begins with the letters of "low" but is
    // another folder.
    EXPECT_EQ(t.floorOf("lower/x.h"), std::nullopt);
    // The roots are the first parts of the listed paths, each named once, though "low" begins two
    // entries.
    EXPECT_EQ(t.roots(), (std::vector<std::string>{"low", "mid", "side", "top"}));
}

TEST(FloorTable, AFaultyLineIsNamedWithItsNumber) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // In the fifth case "x/" is refused as a repeat of "x", so a slash at the end makes no
    // difference. An empty table has no line to blame, and its message gives the file alone.
    const Case cases[] = {
        {"floor a: x\nstorey b: y\n", "floors.txt:2: the table holds"},
        {"floor a x\n", "floors.txt:1: a floor is written"},
        {"floor a:\n", "floors.txt:1: a floor is written"},
        {"floor a: x\nfloor a: y\n", "floors.txt:2: floor \"a\" is listed twice"},
        {"floor a: x\nfloor b: y x/\n", "floors.txt:2: x is already on floor \"a\""},
        {"floor a: x\nallow x/1.h x/2.h: why\n", "floors.txt:2: an allowed include is written"},
        {"floor a: x\nallow x/1.h -> x/2.h:\n",
         "floors.txt:2: the allowed include x/1.h -> x/2.h has no reason"},
        {"# nothing\n", "floors.txt: no floors"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseTable(c.text, "floors.txt", error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // error begins with the expected text.
        EXPECT_EQ(error.rfind(c.fault, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(FloorIncludes, OnlyQuotedIncludesCountWithTheirLines) {
    auto found = IncludesOf(
        "#pragma once\n#include <vector>\n#include \"low/a.h\"\n  #  include \"mid/b.h\"  // why\n"
        "// #include \"top/t.h\"\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].path, "low/a.h");
    EXPECT_EQ(found[1].line, 4);
    EXPECT_EQ(found[1].path, "mid/b.h");
}

TEST(FloorCheck, IncludesOfTheOwnFloorAndBelowPass) {
    // SDL.h and gtest/gtest.h start with no root of the table and are taken as outside libraries.
    // The lifted file may include top/t.h because its own entry puts it on the top floor, although
    // its folder is on the ground.
    const std::vector<Source> tree = {
        File("low/a.cpp", {"low/a.h", "top/t.h", "SDL.h", "gtest/gtest.h"}),  // one allowed up
        File("mid/m.cpp", {"mid/m.h", "low/a.h", "side/one.h"}),
        File("top/t.cpp", {"top/t.h", "mid/m.h", "low/a.h", "low/lifted.h"}),
        File("low/lifted.h", {"top/t.h"}),
    };
    EXPECT_EQ(Check(SmallTable(), tree, "floors.txt"), std::vector<std::string>{});
}

TEST(FloorCheck, EachFaultNamesTheFileTheIncludeAndTheFloors) {
    // "side" is a root through side/one.h, so side/two.h and side/three.h belong to the tree and
    // must have a floor; they are not taken as outside files.
    const std::vector<Source> tree = {
        File("low/a.cpp", {"low/a.h"}),  // its allowed include up is gone
        File("low/b.cpp", {"low/a.h", "mid/m.h"}),
        File("mid/m.cpp", {"low/lifted.h"}),
        File("side/two.h", {}),
        File("top/t.cpp", {"side/three.h"}),
    };
    // The order is part of what is compared: faults of the sources in tree order, then the
    // exception that no include uses, reported at its own line of the table.
    EXPECT_EQ(Check(SmallTable(), tree, "floors.txt"),
              (std::vector<std::string>{
                  "low/b.cpp:2: includes \"mid/m.h\": floor \"ground\" may not include floor "
                  "\"middle\", which is above it",
                  "mid/m.cpp:1: includes \"low/lifted.h\": floor \"middle\" may not include floor "
                  "\"top\", which is above it",
                  "side/two.h: on no floor; add its folder to floors.txt",
                  "top/t.cpp:1: includes \"side/three.h\", which is on no floor",
                  "floors.txt:5: low/a.cpp -> top/t.h is allowed, but no such include runs up "
                  "the floors; remove the line",
              }));
}
