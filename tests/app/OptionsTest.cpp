/*
 * Checks how the command line becomes options: one full line that must be accepted, a table of
 * lines that must be refused with a telling message, and the edge between level 0 and a negative
 * level.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using app::parseOptions;

TEST(CommandLine, ReadsTheRunnerFlags) {
    std::string error;
    auto o = parseOptions(
        {"--headless", "--world", "3", "--level", "12", "--seed", "7", "--seconds", "90",
         "--autoplay", "--report", "-", "--window", "1024x768", "--play-on", "--score", "21000"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && o->autoplay && o->playOn);
    EXPECT_EQ(o->score, 21000);
    EXPECT_EQ(o->world, 3);
    EXPECT_EQ(o->level, 12);
    EXPECT_EQ(o->seed, 7u);
    // `seconds` and `report` are optional and are dereferenced here, so the flags must have filled
    // them.
    EXPECT_DOUBLE_EQ(*o->seconds, 90);
    EXPECT_EQ(*o->report, "-");
    EXPECT_EQ(o->windowWidth, 1024);
    EXPECT_EQ(o->windowHeight, 768);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each line is meant to fail for one reason: world 6 comes with a level so that the rule about
    // the pair is not what refuses it. For "--seed -1" the expected message is about the value,
    // not about a missing one, so a leading dash does not stop an argument from being a value.
    for (const Case& c :
         std::vector<Case>{{{"--bogus"}, "unknown option \"--bogus\""},
                           {{"--world", "6", "--level", "1"}, "--world expects"},
                           {{"--world", "2"}, "go together"},
                           {{"--level"}, "needs a value"},
                           {{"--window", "big"}, "WIDTHxHEIGHT"},
                           {{"--screenshot", "a.png"}, "needs --frames"},
                           {{"--seed", "-1"}, "--seed expects"},
                           {{"--replay", "a", "--autoplay"}, "leave out --autoplay"},
                           {{"--play-on"}, "--play-on needs --world and --level"},
                           {{"--world", "1", "--level", "1", "--score", "-5"}, "--score expects"},
                           {{"--score", "30000"}, "--score needs --world and --level"}}) {
        std::string error;
        EXPECT_FALSE(parseOptions(c.args, error));
        // Only a fragment is looked for, so the rest of the wording may change freely.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(CommandLine, LevelZeroOpensTheLevelChooser) {
    std::string error;
    auto o = parseOptions({"--world", "2", "--level", "0"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->level, 0);
    // One below the lowest accepted level: 0 has a meaning of its own, -1 has none.
    EXPECT_FALSE(parseOptions({"--world", "2", "--level", "-1"}, error));
}
