// The game in the device's language, with the game's own tables: every text of the level
// screen that goes through a key shows that language's entry, from the first screen on.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/StringTable.h"
#include "game/world/SharedState.h"

namespace {

// The text of `key` in the built table of `language`, read straight from the file.
std::string Entry(const char* language, const std::string& key) {
    std::ifstream in(std::string(BRICKFIRE_ASSET_DIR) + "/Localisation/" + language + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    pugi::xml_document document;
    for (const auto& entry : game::ReadStringTable(text.str(), document).entries)
        if (entry.key == key) return entry.text;
    return "(no entry " + key + ")";
}

class LevelScreenTexts : public ::testing::Test {
protected:
    LevelScreenTexts() : resources(BRICKFIRE_ASSET_DIR), world({&prefs, &resources, &device}) {}
    ~LevelScreenTexts() override {
        game::ResetSharedState();
        game::Localisation::Reset();
    }
    void Open(const char* deviceLanguage) {
        device.setLanguageCode(deviceLanguage);
        game::Install(world);
        world.loadSceneNow(game::OpenScene(world, 1, 1));
    }
    // The text of the element at `path` below the canvas, shown with its panel.
    std::string Shown(const std::string& path) {
        engine::Object* o = world.find("Canvas");
        for (size_t from = 0; o && from <= path.size();) {
            size_t end = std::min(path.find('/', from), path.size());
            engine::Object* child = nullptr;
            for (const auto& c : o->children())
                if (c->name() == path.substr(from, end - from)) child = c.get();
            o = child;
            from = end + 1;
        }
        if (!o) return "(nothing at " + path + ")";
        for (engine::Object* up = o; up; up = up->parent())
            up->setActive(true);
        return o->get<engine::UiText>()->text;
    }

    engine::Preferences prefs;
    engine::Resources resources;
    engine::Device device;
    engine::World world;
};

TEST_F(LevelScreenTexts, EachDeviceLanguageShowsItsTable) {
    struct Case {
        const char* device;
        const char* table;
    };
    for (Case c : {Case{"en", "English"}, Case{"ru", "Russian"}, Case{"uk", "Ukrainian"},
                   Case{"it", "Italian"}, Case{"pt", "Portuguese"}, Case{"cs", "Czech"},
                   Case{"de", "German"}, Case{"es", "Spanish"}, Case{"fr", "French"},
                   Case{"zh", "Chinese"}, Case{"be", "Russian"}, Case{"ja", "English"}}) {
        SCOPED_TRACE(c.device);
        Open(c.device);
        EXPECT_EQ(Shown("Console Screen/menuChangeLevel/Title"), Entry(c.table, "SelectLevel"));
        EXPECT_EQ(Shown("PauseSprite"), Entry(c.table, "Pause"));
        EXPECT_EQ(Shown("Console Screen/adsMenu/Question"), Entry(c.table, "WatchADS"));
        EXPECT_EQ(Shown("Console Screen/adsMenu/adsYesBtn/Caption"), Entry(c.table, "Yes"));
        EXPECT_EQ(Shown("Console Screen/adsMenu/adsNoBtn/Caption"), Entry(c.table, "No"));
        // The in-game menu, filled by its localisation, and the texts that localise themselves.
        EXPECT_EQ(Shown("Console Screen/menuUI/Sound/Caption"),
                  Entry(c.table, "Sound") + ": " + Entry(c.table, "On"));
        EXPECT_EQ(Shown("Console Screen/menuUI/Continue/Caption"), Entry(c.table, "Resume"));
        EXPECT_EQ(Shown("Console Screen/menuPlayLevelAgain/Question"),
                  Entry(c.table, "PlayAgain") + "?");
        EXPECT_EQ(Shown("Console Screen/menuAreUSure/No/Caption"), Entry(c.table, "No"));
        EXPECT_EQ(Shown("Console Screen/menuChangeLevel/World"), Entry(c.table, "ClassicLevels"));
        EXPECT_EQ(Shown("Console Screen/menuChangeLevel/36/Caption"),
                  Entry(c.table, "SelectAnotherWorld"));
        EXPECT_EQ(Shown("Console Screen/ButtonsForPeople/Choose/Caption"), Entry(c.table, "Play"));
        EXPECT_EQ(Shown("Console Screen/ControlsHint/SecondGun"), Entry(c.table, "SecondGun"));
        EXPECT_EQ(Shown("Console Screen/ControlsHint/Keys/DriveKeys"), Entry(c.table, "DriveKeys"));
    }
}

// The consent notice comes before the splash screen: were the language chosen only there,
// a text looked up on the consent screen would leave the whole run in English.
TEST_F(LevelScreenTexts, TheFirstScreenAlreadyReadsTheDevicesLanguage) {
    device.setLanguageCode("ru");
    game::Install(world);
    EXPECT_EQ(game::OpenScene(world, std::nullopt, std::nullopt), game::scenes::kConsent);
    EXPECT_EQ(game::Localisation::GetString("Yes"), Entry("Russian", "Yes"));
}

// The in-game menu's texts are set when the screen opens, and with them the stored sound.
TEST_F(LevelScreenTexts, OpeningTheScreenAppliesTheStoredSound) {
    prefs.setString("Sound", "00");
    Open("en");
    EXPECT_EQ(world.audio().masterVolume(), 0.f);
    prefs.setString("Sound", "01");
    Open("en");
    EXPECT_EQ(world.audio().masterVolume(), 1.f);
}

}  // namespace
