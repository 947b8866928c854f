// Walks through the level screen's front end as a player does: from a world's cartridge
// opening through its level chooser into play, and through the in-game menu with a recording
// that the program replays to the same report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/Replay.h"
#include "app/Report.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "game/frontend/Pause.h"
#include "tests/support/LevelScreen.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Button;
using testing_support::LevelScreen;

// World 2 from nothing stored: the opening, the chooser with only level 1 open, level 1, play.
TEST(FrontEndWalk, FromTheCartridgeOpeningThroughTheChooserIntoPlay) {
    LevelScreen s(1280, 720);
    s.Open(2, 0, false);
    EXPECT_TRUE(s.Find("Cartridge Camera")) << "the opening plays";
    s.Seconds(2.5);
    ASSERT_TRUE(s.Find("menuChangeLevel")) << "then the chooser";
    EXPECT_TRUE(s.Button("1").interactable);
    for (int n = 2; n <= 35; ++n)
        EXPECT_FALSE(s.Button(std::to_string(n)).interactable) << n;
    s.Tap("1");
    EXPECT_EQ(game::shared().currWorld, "2");
    EXPECT_EQ(game::shared().currLevel, 1);
    s.Frames(2);
    EXPECT_EQ(s.Get<engine::UiText>("currLevel").text, "Level 1");
    s.Seconds(3.2);  // the banner, then the tank's appearance
    ASSERT_TRUE(s.Named("Scripts").activeSelf());
    int column = game::shared().playerX;
    engine::InputFrame left;  // the base's walls stand to its right
    left.horizontal = -1;
    s.world.input().setFrame(left);
    s.Seconds(0.6);
    EXPECT_LT(game::shared().playerX, column) << "the tank drives";
}

// ---- the in-game menu, recorded and replayed ----

using testing_support::Brickfire;
using testing_support::ProgramRun;
using testing_support::Read;
using testing_support::WithoutWallTime;

// A player's frames on the level screen, written to a replay as they are played.
class RecordedPlayer {
public:
    RecordedPlayer(LevelScreen& screen, const std::string& path) : s(screen) {
        app::ReplayHeader header;
        header.world = 1;
        header.level = 1;
        header.width = 1280;  // the screen's size, as the walk's
        header.height = 720;
        header.language = "en";
        header.prefs = s.prefs.entries();  // as they stood when the level opened
        std::string error;
        EXPECT_TRUE(recorder.open(path, header, error)) << error;
    }
    void Frame(engine::InputFrame input) {
        recorder.record(++frames, input);
        s.world.input().setFrame(std::move(input));
        s.Frames(1);
    }
    void Idle(int n) {
        for (int i = 0; i < n; ++i)
            Frame({});
    }
    void Hold(float h, float v, uint32_t buttons, int n) {
        engine::InputFrame f;
        f.horizontal = h;
        f.vertical = v;
        f.buttons = buttons;
        for (int i = 0; i < n; ++i)
            Frame(f);
    }
    void Tap(const std::string& name) {
        engine::Vec2 at = s.ScreenRect(name).center();
        engine::InputFrame down, up;
        down.pointers = {{engine::PointerEvent::Kind::Down, 1, at}};
        up.pointers = {{engine::PointerEvent::Kind::Up, 1, at}};
        Frame(down);
        Frame(up);
        Idle(10);
    }
    void Finish() { EXPECT_TRUE(recorder.finish(frames)); }

    LevelScreen& s;
    app::ReplayRecorder recorder;
    uint64_t frames = 0;
};

TEST(FrontEndWalk, ARecordedWalkThroughTheMenuReplaysToTheSameReport) {
    testing_support::TempDir dir;
    const std::string replay = (dir / "menu.replay").string();
    LevelScreen s(1280, 720);
    s.world.random().setSeed(1);
    s.Open(1, 1, true, false);  // every frame is the recording's
    RecordedPlayer player(s, replay);
    const uint32_t fire = engine::bit(Button::Fire1);
    player.Idle(150);
    player.Tap("MenuButton");
    player.Tap("Sound");
    player.Tap("bigButtons");
    player.Tap("Continue");
    player.Tap("PauseButton");
    player.Hold(1, 0, fire, 50);
    player.Hold(0, 1, 0, 40);
    player.Tap("MenuButton");
    player.Tap("PlayAgain");
    player.Tap("No");
    player.Tap("Vibro");
    player.Tap("Continue");
    player.Tap("PauseButton");
    player.Hold(-1, 0, fire, 60);
    player.Idle(30);
    EXPECT_EQ(s.prefs.getString("Buttons"), "01") << "the walk went through the menu";
    EXPECT_FALSE(s.Get<game::Pause>("Pause").paused);
    player.Finish();
    app::Report walked;
    game::Snapshot snap = game::TakeSnapshot(s.world);
    walked.map = snap.map;

    ProgramRun played =
        Brickfire("--headless --replay " + replay + " --report " + (dir / "report.json").string());
    ASSERT_EQ(played.exitCode, 0) << played.out;
    std::string json = Read(dir / "report.json");
    auto field = [&](const std::string& key) {
        size_t at = json.find("\"" + key + "\": ");
        return at == std::string::npos ? std::string("?")
                                       : json.substr(at, json.find_first_of(",}", at) - at);
    };
    auto number = [](const std::string& key, auto value) {
        std::ostringstream out;
        out << "\"" << key << "\": " << std::fixed << std::setprecision(3) << value;
        return out.str();
    };
    EXPECT_EQ(field("frames"), "\"frames\": " + std::to_string(player.frames));
    EXPECT_EQ(field("game_seconds"), number("game_seconds", s.world.time().time()));
    EXPECT_EQ(field("score"), "\"score\": " + std::to_string(snap.score));
    EXPECT_EQ(field("playerLifes"), "\"playerLifes\": " + std::to_string(snap.playerLifes));
    std::string mine = walked.toJson();
    EXPECT_EQ(json.substr(json.find("\"map\"")), mine.substr(mine.find("\"map\"")))
        << "the field ends as it did";
    // The menu's switches were worked in the replay as in the walk.
    const std::string stored = json.substr(json.find("\"prefs\""));
    int switches = 0;
    for (const engine::Preferences::Entry& e : s.prefs.entries()) {
        if (e.key != "Buttons" && e.key != "Sound" && e.key != "Vibro") continue;
        ++switches;
        std::string value = e.number ? std::to_string(*e.number) : "\"" + e.text + "\"";
        EXPECT_NE(stored.find("\"" + e.key + "\": " + value), std::string::npos)
            << e.key << " in " << stored;
    }
    EXPECT_EQ(switches, 3);
}

}  // namespace
