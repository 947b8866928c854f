// A level of the player's own from its drawing to its play: drawn with the mouse and saved
// in one run, played and cleared by the bot in the next, replayed from its recording, and
// nothing of it stored in the campaign's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/Preferences.h"
#include "game/editor/FieldView.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "tests/support/FrontEndWorld.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Brickfire;
using testing_support::ProgramRun;
using testing_support::Read;
using testing_support::WithoutWallTime;

// Draws two brick walls with the mouse and saves the level, in a run whose preferences
// (and so its levels) live in `dir`.
void DrawAndSave(const std::filesystem::path& dir) {
    engine::Preferences prefs((dir / "prefs").string());
    engine::Device device;
    testing_support::FrontEndRun run(prefs, device);
    run.open(game::scenes::kEditor);
    run.frame();
    auto* field = run.world().find("Field")->get<game::FieldView>();
    for (int row : {8, 16}) {
        for (int column = 4; column <= 10; ++column) {
            engine::InputFrame f;
            f.pointers = {
                {column == 4 ? engine::PointerEvent::Kind::Down : engine::PointerEvent::Kind::Move,
                 0, field->ScreenPointOf({column, row})}};
            run.frame(f);
        }
        engine::InputFrame up;
        up.pointers = {{engine::PointerEvent::Kind::Up, 0, field->ScreenPointOf({10, row})}};
        run.frame(up);
    }
    run.tap("Save");
}

TEST(PlayersLevelRun, DrawnSavedThenPlayedAndReplayedStoringNothing) {
    testing_support::TempDir dir;
    {
        // The campaign's progress as a player has it.
        engine::Preferences prefs((dir / "prefs").string());
        prefs.setInt(game::prefs::kPassedLevels, 3);
        prefs.setInt(game::prefs::kHiScore, 31000);
        prefs.setString("lastBonus", "2");  // the bonus drawn last
        // Settings a player who has played has: the level screen writes them when missing.
        prefs.setString(game::prefs::kButtons, "01");
        prefs.setInt(game::prefs::kControlsHint, 1);
    }
    const std::string before = Read(dir / "prefs");
    DrawAndSave(dir.path());
    const std::filesystem::path level = dir / "levels" / "My level.txt";
    ASSERT_TRUE(std::filesystem::exists(level));
    EXPECT_NE(Read(level).find("lineup "), std::string::npos);
    EXPECT_EQ(Read(dir / "prefs"), before) << "the editor stores no preference";

    const std::string common = "--headless --autoplay --play-on --seed 3 --level-file \"" +
                               level.string() + "\" --prefs " + (dir / "prefs").string();
    ProgramRun played =
        Brickfire(common + " --record " + (dir / "run.replay").string() + " --report -");
    ASSERT_EQ(played.exitCode, 0) << played.out;
    EXPECT_NE(played.out.find("\"outcome\": \"cleared\""), std::string::npos) << played.out;
    EXPECT_NE(played.out.find("\"userLevel\": \"My level\""), std::string::npos);
    EXPECT_NE(played.out.find("\"scene\": 4"), std::string::npos) << "back in the editor";
    EXPECT_EQ(Read(dir / "prefs"), before) << "nothing of the play is stored";

    // The recording carries the level: it replays without the file.
    std::filesystem::remove(level);
    ProgramRun replayed =
        Brickfire("--headless --replay " + (dir / "run.replay").string() + " --report -");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
    const size_t from = played.out.find('{'), at = replayed.out.find('{');
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(WithoutWallTime(replayed.out.substr(at)), WithoutWallTime(played.out.substr(from)));
}

TEST(PlayersLevelRun, ALevelFileThatCannotBeUsedSaysWhy) {
    testing_support::TempDir dir;
    std::ofstream(dir / "broken.txt") << "; broken\nlineup 1234\n";
    std::string walled = "; walled\n";
    for (int row = 0; row < 26; ++row) {
        std::string line(26, '.');
        if (row == 6) line = std::string(26, '@');
        walled += line + "\n";
    }
    std::ofstream(dir / "walled.txt") << walled;
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c :
         {Case{"broken.txt", "broken.txt:2:"}, Case{"walled.txt", "cannot be played"},
          Case{"missing.txt", "missing.txt"}}) {
        ProgramRun r = Brickfire("--headless --level-file " + (dir / c.file).string());
        EXPECT_EQ(r.exitCode, 2) << c.file;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

}  // namespace
