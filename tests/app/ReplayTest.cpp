/*
 * Tests the replay format from both ends: input is recorded to a file and loaded again, and
 * hand-written text is parsed or refused. Frames are numbered from 1, so element f of a test's
 * list is frame f + 1. A line gives the state from its frame on: axes and buttons hold until the
 * next line, while pointer events and typed text belong to one frame. Errors in the text are
 * expected to begin with the file's name and the line, so the tests check where a fault is found
 * as well as what it is.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Replay.h"
#include "engine/backend/sdl/SdlInput.h"
#include "tests/support/TempDir.h"

namespace {

using app::ReplayPlayer;

const char* kHeader = "brickfire-replay 1 world=2 level=9 seed=77\n";

// Parses text without touching the disk. The name given here is what the error messages start
// with, as in "r.txt:2:".
std::optional<ReplayPlayer> Parse(const std::string& text, std::string& error) {
    return ReplayPlayer::parse(text, "r.txt", error);
}

// Everything a recording holds has to survive the trip through text unchanged, so the results are
// compared for equality, without a tolerance.
TEST(Replay, WhatIsRecordedPlaysBackFrameByFrame) {
    testing_support::TempDir dir;
    std::string path = (dir / "r.txt").string(), error;
    engine::InputFrame idle, steer, tap;
    // Needs many decimal digits: an axis written with only a few would come back as a different
    // float and fail the comparison below.
    steer.horizontal = 0.123456789f;
    steer.vertical = -1;
    steer.buttons = engine::bit(engine::Button::Fire1) | engine::bit(engine::Button::Pause);
    tap = steer;
    // Two events of different pointers in a single frame, one with a fractional position: their
    // number, order and ids must all be kept.
    tap.pointers = {{engine::PointerEvent::Kind::Down, 0, {640.25f, 12}},
                    {engine::PointerEvent::Kind::Up, 3, {1, 2}}};
    tap.notices = {{engine::AppNotice::Kind::Focus, false}, {engine::AppNotice::Kind::Pause, true}};
    // Frames 1 to 7. Frame 3 repeats frame 2, so it brings no change of input; frame 5 drops the
    // events of frame 4 but keeps the same axes and buttons; frame 7 repeats frame 6, so the
    // length has to come from the end of the recording rather than from the last change.
    std::vector<engine::InputFrame> played{idle, steer, steer, tap, steer, idle, idle};
    {
        app::ReplayRecorder recorder;
        app::ReplayHeader header;
        header.world = 2;
        header.level = 9;
        header.seed = 77;
        header.score = 25000;
        header.width = 1024;
        header.height = 768;
        header.language = "uk";
        header.ads = "fill=0.5,showfail=0.2";
        // A preference is either a number or a text, and "01" must stay a text rather than become
        // 1. The others try what could break a line made of words: a space, a percent sign and an
        // empty value.
        header.prefs = {{"Accepted", 1, {}},
                        {"Sound", std::nullopt, "01"},
                        {"odd key%", std::nullopt, "two words"},
                        {"empty", std::nullopt, ""}};
        ASSERT_TRUE(recorder.open(path, header, error)) << error;
        for (size_t f = 0; f < played.size(); ++f)
            recorder.record(f + 1, played[f]);
        ASSERT_TRUE(recorder.finish(played.size()));
    }
    std::optional<ReplayPlayer> replay = ReplayPlayer::load(path, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->header().world, 2);
    EXPECT_EQ(replay->header().level, 9);
    EXPECT_EQ(replay->header().seed, 77u);
    EXPECT_EQ(replay->header().width, 1024);
    EXPECT_EQ(replay->header().height, 768);
    EXPECT_EQ(replay->header().language, "uk");
    std::vector<engine::Preferences::Entry> prefs = {{"Accepted", 1, {}},
                                                     {"Sound", std::nullopt, "01"},
                                                     {"odd key%", std::nullopt, "two words"},
                                                     {"empty", std::nullopt, ""}};
    EXPECT_EQ(replay->header().prefs, prefs);
    EXPECT_EQ(replay->header().score, 25000);
    EXPECT_EQ(replay->header().ads, "fill=0.5,showfail=0.2");
    // Seven, although the last frame changed nothing.
    EXPECT_EQ(replay->endFrame(), played.size());
    for (size_t f = 0; f < played.size(); ++f)
        EXPECT_EQ(replay->frame(f + 1), played[f]) << "frame " << f + 1;
}

TEST(Replay, AKeyTappedBetweenTwoFramesIsRecordedAndPlaysBackAsOneHeldFrame) {
    testing_support::TempDir dir;
    std::string path = (dir / "r.txt").string(), error;
    engine::SdlInput keys;
    // Taken before any key event, so the recording opens with an idle frame.
    std::vector<engine::InputFrame> played{keys.takeFrame()};
    // Press and release both arrive before the next frame is taken: by then the key is already up,
    // and the tap must still show in that frame.
    for (bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_P;
        keys.handle(e);
    }
    played.push_back(keys.takeFrame());
    played.push_back(keys.takeFrame());
    // Guards the rest of the test: had the tap been lost here, idle frames would be compared with
    // idle frames and prove nothing.
    ASSERT_EQ(played[1].buttons, engine::bit(engine::Button::Pause));
    {
        app::ReplayRecorder recorder;
        ASSERT_TRUE(recorder.open(path, app::ReplayHeader{}, error)) << error;
        for (size_t f = 0; f < played.size(); ++f)
            recorder.record(f + 1, played[f]);
        ASSERT_TRUE(recorder.finish(played.size()));
    }
    std::optional<ReplayPlayer> replay = ReplayPlayer::load(path, error);
    ASSERT_TRUE(replay) << error;
    for (size_t f = 0; f < played.size(); ++f)
        EXPECT_EQ(replay->frame(f + 1), played[f]) << "frame " << f + 1;
}

TEST(Replay, MenuKeysAreRecordedAndAFrontEndRunHasNoLevel) {
    engine::InputFrame in;
    in.buttons = engine::bit(engine::Button::NavLeft) | engine::bit(engine::Button::Submit) |
                 engine::bit(engine::Button::Menu) | engine::bit(engine::Button::Cancel);
    // The names come in the format's own order, not in the order the bits were combined above:
    // Submit is written as Enter and stands before NavLeft, written as Left.
    EXPECT_EQ(app::FormatReplayLine(7, in), "7 0 0 Enter,Left,Menu,Cancel");
    std::string error;
    auto replay = Parse(
        "brickfire-replay 2 seed=3 screen=1560x720 lang=ru\n7 0 0 Enter,Left,Menu,Cancel\n", error);
    ASSERT_TRUE(replay) << error;
    // A version 2 header may leave out world and level together; the world then reads as absent
    // rather than as a default number.
    EXPECT_FALSE(replay->header().world);
    EXPECT_EQ(replay->frame(7).buttons, in.buttons);
}

TEST(Replay, OnlyFramesWhoseInputChangedAreWritten) {
    engine::InputFrame in;
    in.vertical = 1;
    // The fields are the frame, the horizontal axis, the vertical axis and the buttons, where "-"
    // stands for no button.
    EXPECT_EQ(app::FormatReplayLine(12, in), "12 0 1 -");
    in.buttons = engine::bit(engine::Button::Fire2) | engine::bit(engine::Button::Back);
    in.pointers = {{engine::PointerEvent::Kind::Move, 1, {10.5f, 20}}};
    // Pointer events follow the buttons: "m1:10.5,20" is a move of pointer 1 to x 10.5, y 20.
    EXPECT_EQ(app::FormatReplayLine(3, in), "3 0 1 Fire2,Back m1:10.5,20");

    std::string error;
    // Two lines describe the whole run: frames 1 to 4 are idle, frames 5 to 8 hold vertical 1, and
    // from frame 9 on the horizontal axis is 0.5 with Fire1 held.
    auto replay = Parse(std::string(kHeader) + "5 0 1 -\n9 0.5 0 Fire1 d0:1,2\n", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->header().score, 0) << "a header without a score starts from none";
    EXPECT_EQ(replay->frame(1), engine::InputFrame{});
    EXPECT_EQ(replay->frame(6).vertical, 1);
    engine::InputFrame nine = replay->frame(9);
    EXPECT_EQ(nine.pointers.size(), 1u);
    EXPECT_TRUE(replay->frame(10).pointers.empty()) << "pointer events are their frame's own";
    EXPECT_EQ(replay->frame(10).horizontal, 0.5f);
    // Without an end line the length is unknown, and the player reports none instead of taking the
    // last written frame.
    EXPECT_FALSE(replay->endFrame());
}

// A run that opened the construction mode carries the player's level files and the file it
// opened, and what was typed into a name, so that it replays without the player's folder.
TEST(Replay, CarriesThePlayersLevelFilesAndTypedText) {
    testing_support::TempDir dir;
    std::string path = (dir / "r.txt").string(), error;
    engine::InputFrame idle, typed;
    // Mixes letters outside ASCII, a space, the erase mark and a percent sign: text that cannot
    // stand in a line of space-separated words as it is.
    typed.text = std::string("Крепость 1") + engine::kErase + "%";
    {
        app::ReplayRecorder recorder;
        app::ReplayHeader header;
        // Makes the preferences present but empty, which the header can tell from having none.
        header.prefs.emplace();
        header.open = app::kOpensEditor;
        // One text spans several lines and the other is empty: neither may upset a format that is
        // read line by line.
        header.files = {{"levels/My level.txt", "; My level\nlineup 1234\n"},
                        {"shared/Empty.txt", ""}};
        // The text ends without a line break, and none may be added on the way.
        header.opened = app::ReplayFile{"fort", "; fort\n.."};
        ASSERT_TRUE(recorder.open(path, header, error)) << error;
        recorder.record(1, idle);
        recorder.record(2, typed);
        recorder.record(3, idle);
        ASSERT_TRUE(recorder.finish(3));
    }
    std::optional<ReplayPlayer> replay = ReplayPlayer::load(path, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->header().open, app::kOpensEditor);
    EXPECT_EQ(replay->header().files.size(), 2u);
    EXPECT_EQ(replay->header().files[0].text, "; My level\nlineup 1234\n");
    EXPECT_EQ(replay->header().files[1].name, "shared/Empty.txt");
    ASSERT_TRUE(replay->header().opened);
    EXPECT_EQ(replay->header().opened->text, "; fort\n..");
    EXPECT_EQ(replay->frame(2).text, typed.text);
    EXPECT_EQ(replay->frame(3).text, "") << "typing belongs to its own frame";
    // Kept without its line break, so that a case can either add words to the first line or start
    // a second one.
    const std::string v2 = "brickfire-replay 2 seed=1 screen=800x600 lang=en";
    // Each text breaks one rule: a mode given together with a level, an unknown mode, an opened
    // file without a mode, two opened files, a bad escape, and two typed texts in one frame.
    for (const auto& [text, what] : std::vector<std::pair<std::string, std::string>>{
             {v2 + " open=editor world=1 level=1\n", "not both"},
             {v2 + " open=menu\n", "is not one of"},
             {v2 + "\nopened a b\n", "needs open="},
             {v2 + " open=editor\nopened a b\nopened c d\n", "one file"},
             {v2 + "\nfile a%zz\n", "escapes"},
             {v2 + "\n2 0 0 - t:a t:b\n", "one t:TEXT"}}) {
        EXPECT_FALSE(Parse(text, error)) << text;
        EXPECT_NE(error.find(what), std::string::npos) << error;
    }
}

// Each case pairs a faulty text with the line to be blamed and a fragment of the message.
TEST(Replay, AMalformedFileIsRefusedWithItsLineNumber) {
    struct Case {
        std::string text;
        const char* where;
        const char* what;
    };
    std::string h = kHeader;
    // Where two lines disagree, the later one is blamed: a second frame 3 after frame 3, an end at
    // 5 after frame 8, or a frame after the end line. The "nan" case needs care in the parser,
    // since comparisons such as nan < -1 and nan > 1 are both false and a plain range test built
    // on them would let it pass.
    for (const Case& c : std::vector<Case>{
             {"", "r.txt:1:", "empty"},
             {"brickfire-replay 3 seed=1\n", "r.txt:1:", "version 3"},
             {"brickfire-replay 2 seed=1 lang=en\n", "r.txt:1:", "needs seed=N, screen=WxH"},
             {"brickfire-replay 2 seed=1 screen=1x1 lang=en\n", "r.txt:1:", "is not one of"},
             {"brickfire-replay 2 seed=1 screen=800x600 lang=en world=2\n",
              "r.txt:1:", "go together"},
             {h + "pref i Accepted 1\n", "r.txt:2:", "only in version 2"},
             {"brickfire-replay 2 seed=1 screen=800x600 lang=en\n3 0 0 -\npref i A 1\n",
              "r.txt:3:", "before the first frame"},
             {"brickfire-replay 2 seed=1 screen=800x600 lang=en score=-1\n",
              "r.txt:1:", "negative"},
             {"brickfire-replay 2 seed=1 screen=800x600 lang=en ads=often\n",
              "r.txt:1:", "ads=often"},
             {"brickfire-replay 2 seed=1 screen=800x600 lang=en\npref i A x\n",
              "r.txt:2:", "pref i KEY NUMBER"},
             {"brickfire-replay 1 world=6 level=1 seed=1\n", "r.txt:1:", "world must be"},
             {"replay world=1\n", "r.txt:1:", "first line"},
             {"brickfire-replay 1 world=1 level=1 seed=1 score=x\n", "r.txt:1:", "first line"},
             {"brickfire-replay 1 world=1 level=1 seed=1 score=-3\n", "r.txt:1:", "negative"},
             {h + "3 0 0 -\n3 0 1 -\n", "r.txt:3:", "does not follow"},
             {h + "0 0 0 -\n", "r.txt:2:", "not a frame number"},
             {h + "4 2 0 -\n", "r.txt:2:", "horizontal axis"},
             {h + "4 0 nan -\n", "r.txt:2:", "vertical axis"},
             {h + "4 0 0 Fire1,Jump\n", "r.txt:2:", "unknown button \"Jump\""},
             {h + "4 0 0 Fire1,Fire1\n", "r.txt:2:", "twice"},
             {h + "4 0 0 - x0:1,2\n", "r.txt:2:", "pointer event"},
             {h + "4 0 0 - d0:1\n", "r.txt:2:", "pointer event"},
             {h + "4 0 0\n", "r.txt:2:", "expected"},
             {h + "\n", "r.txt:2:", "empty line"},
             {h + "8 0 0 -\nend 5\n", "r.txt:3:", "end line"},
             {h + "end 5\n6 0 0 -\n", "r.txt:3:", "nothing may follow"}}) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so the name and
        // line number must open the message.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
    }
}

// Nothing that is not a regular file of a sane size is read: an endless device would fill
// the memory, and a FIFO would block the game for ever.
TEST(Replay, OnlyARegularFileOfBoundedSizeIsRead) {
    testing_support::TempDir dir;
    const std::string fifo = (dir / "fifo").string(), huge = (dir / "huge").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The temporary stream closes at the end of this statement, so the header is on disk before
    // the file is stretched. With a proper first line, the size is what is left to refuse.
    std::ofstream(huge) << kHeader;
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, ReplayPlayer::kMaxFileBytes + 1);  // sparse: no time
    struct Case {
        std::string path;
        const char* what;
    };
    for (const Case& c : std::vector<Case>{{fifo, "is a pipe (FIFO)"},
                                           {"/dev/zero", "is a device"},
                                           {dir.path().string(), "is a folder"},
                                           {huge, "is over 64 MiB"},
                                           {(dir / "absent").string(), "does not exist"}}) {
        std::string error;
        EXPECT_FALSE(ReplayPlayer::load(c.path, error)) << c.path;
        // The whole message is compared, and it names no line: these paths are refused as files,
        // before any text is parsed.
        EXPECT_EQ(error, c.path + ": cannot read the replay: it " + c.what);
    }
}

}  // namespace
