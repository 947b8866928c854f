// The level screen in the device's language, with the game's own tables: every text that
// goes through a key shows that language's entry.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/Game.h"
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
    std::string Shown(const char* path) {
        engine::Object* o = world.find("Canvas");
        std::string rest = path;
        while (o && !rest.empty()) {
            std::string part = rest.substr(0, rest.find('/'));
            rest = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
            engine::Object* next = nullptr;
            for (const auto& child : o->children())
                if (child->name() == part) next = child.get();
            o = next;
        }
        if (!o) return std::string("(no ") + path + ")";
        o->setActive(true);
        if (engine::Object* panel = o->parent()) panel->setActive(true);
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
    for (Case c : {Case{"be", "Russian"}, Case{"ja", "English"}, Case{"de", "German"},
                   Case{"zh", "Chinese"}, Case{"uk", "Ukrainian"}}) {
        SCOPED_TRACE(c.device);
        Open(c.device);
        EXPECT_EQ(Shown("menuChangeLevel/Title"), Entry(c.table, "SelectLevel"));
        EXPECT_EQ(Shown("PauseSprite/Word"), Entry(c.table, "Pause"));
        EXPECT_EQ(Shown("adsMenu/Question"), Entry(c.table, "WatchADS"));
        EXPECT_EQ(Shown("adsMenu/adsYesBtn/Caption"), Entry(c.table, "Yes"));
        EXPECT_EQ(Shown("adsMenu/adsNoBtn/Caption"), Entry(c.table, "No"));
    }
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
