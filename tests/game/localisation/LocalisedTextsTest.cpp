// The components that put localised texts on a screen: a scene text that carries its key,
// and the three screens' texts filled by code.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/WorldText.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/localisation/ADSLocalisation.h"
#include "game/localisation/GameLocalisation.h"
#include "game/localisation/LocalisedString.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/MenuLocalisation.h"
#include "game/world/SharedState.h"
#include "tests/support/StringTables.h"

namespace {

using engine::Object;
using engine::UiText;
using game::Languages;
using game::Localisation;

// Runs the components that fill texts from the string tables in a small world and checks what the
// texts then show. The fixture writes an English and a Russian table and picks English; a test may
// pick another language before its first lookup. Texts and components are put together on inactive
// objects, and switching the object on makes the component look up its keys and write the entries.
// The language, the loaded table and the game's shared state are global, so they are set up for
// each test.
class LocalisedTexts : public ::testing::Test {
protected:
    LocalisedTexts() : world({&prefs}) {
        game::ResetSharedState();
        // Many entries differ from their keys, such as "Vibro" reading "Vibration", so a component
        // that showed the key itself would fail the comparison.
        tables.write("English", {{"On", "On"},
                                 {"Off", "Off"},
                                 {"Sound", "Sound"},
                                 {"Vibro", "Vibration"},
                                 {"bigButtons", "Big buttons"},
                                 {"Passed", "Completed"},
                                 {"Score", "High score"},
                                 {"SelectCartridge", "Choose a cartridge"},
                                 {"CloseGame", "Quit game"},
                                 {"Yes", "Yes"},
                                 {"No", "No"},
                                 {"Menu", "Menu"},
                                 {"Resume", "Resume"},
                                 {"PlayAgain", "Play again"},
                                 {"SelectLevel", "Select level"},
                                 {"SelectAnotherWorld", "Change world"},
                                 {"ExitToMenu", "Exit to main menu?"},
                                 {"ClassicLevels", "Classic"},
                                 {"Bonus1", "Islands"},
                                 {"Bonus2", "Ice"},
                                 {"Bonus3", "Forest"},
                                 {"Bonus4", "Steel"},
                                 {"WatchADS", "One more life?"}});
        tables.write("Russian", {{"Pause", "ПАУЗА"}, {"Sound", "Звук"}, {"On", "Вкл."}});
        // A table is read once, at the first lookup, in the language set by then. A test that
        // wants Russian must therefore change this before it activates its first component.
        Localisation::CurrentLanguage = Languages::English;
    }
    ~LocalisedTexts() override { game::ResetSharedState(); }

    // A UI text showing `text`, on an inactive object until the test creates it.
    UiText& TextObject(const std::string& text) {
        // The object stays inactive so that a component added later does not run before the test
        // has set the text, font and size it starts from.
        Object& o = world.create("text");
        o.setActive(false);
        auto& t = o.add<UiText>();
        t.text = text;
        return t;
    }
    engine::Ref<UiText> Element(UiText& t) { return engine::refOf(&t); }

    testing_support::StringTables tables;
    // The world is given the address of these preferences, so they must be declared before it:
    // members are destroyed in reverse order, and the preferences then outlive the world.
    engine::Preferences prefs;
    engine::World world;
};

// The text an object holds at the start is its key, which the component replaces with the entry.
// "Continue" is in neither table, so it turns into "Unknown string".
TEST_F(LocalisedTexts, ASceneTextShowsTheEntryOfItsKeyOrUnknownString) {
    UiText& known = TextObject("Resume");
    UiText& unknown = TextObject("Continue");
    known.object().add<game::LocalisedUIText>();
    unknown.object().add<game::LocalisedUIText>();
    known.object().setActive(true);
    unknown.object().setActive(true);
    EXPECT_EQ(known.text, "Resume");
    EXPECT_EQ(unknown.text, "Unknown string");
    // This object is active already, so the component is created as it is added and finds no UI
    // text beside it.
    Object& bare = world.create("no text");
    EXPECT_EQ(bare.add<game::LocalisedUIText>().CurrentText, nullptr) << "nothing to localise";
}

// Settings for other languages are passed over; of those for the current one, each is
// applied in order, a later one over an earlier one, an empty font keeping the text's.
TEST_F(LocalisedTexts, TheSettingsOfTheCurrentLanguageSwitchFontAndSizeInOrder) {
    Localisation::CurrentLanguage = Languages::Russian;
    UiText& text = TextObject("Pause");
    text.font = "pixel";
    text.fontSize = 60;
    // Traced for Russian: the first match sets "mono", the second keeps that font and sets 50, so
    // "pixel" at 60 ends as "mono" at 50. The German setting comes last and still changes nothing.
    text.object().add<game::LocalisedUIText>(
        std::vector<game::AdditionalSettingForUIText>{{Languages::Chinese, "sans", 40},
                                                      {Languages::Russian, "mono", 0},
                                                      {Languages::Russian, "", 50},
                                                      {Languages::German, "sans", 30}});
    text.object().setActive(true);
    EXPECT_EQ(text.text, "ПАУЗА");
    EXPECT_EQ(text.font, "mono");
    EXPECT_EQ(text.fontSize, 50);
}

TEST_F(LocalisedTexts, AWorldTextTakesTheSizeOfItsLanguageAndKeepsItsFontWithoutOne) {
    Localisation::CurrentLanguage = Languages::Russian;
    Object& o = world.create("label");
    o.setActive(false);
    auto& text = o.add<engine::WorldText>();
    text.text = "Sound";
    text.font = "pixel";
    text.height = 26;
    // Here the size comes before the font, the reverse of the settings for a UI text. Only the
    // Russian one applies: the height goes from 26 to 40 and the empty font leaves "pixel".
    o.add<game::LocalisedString>(std::vector<game::AdditionalSettingForLanguage>{
        {Languages::Russian, 40, ""}, {Languages::English, 10, "sans"}});
    o.setActive(true);
    EXPECT_EQ(text.text, "Звук");
    EXPECT_EQ(text.height, 40);
    EXPECT_EQ(text.font, "pixel");
}

// Both components sit on one object, so a single activation fills the texts of both. The text
// objects themselves stay inactive, which does not keep them from being filled.
TEST_F(LocalisedTexts, TheMainMenuAndTheVideoOfferFillTheirTexts) {
    Object& menu = world.create("menu");
    menu.setActive(false);
    auto& texts = menu.add<game::MenuLocalisation>();
    UiText& quit = TextObject("");
    UiText& cartridges = TextObject("");
    UiText& score = TextObject("");
    texts.closeGame = Element(quit);
    texts.ChooseCartridge = Element(cartridges);
    texts.Score = Element(score);
    auto& offer = menu.add<game::ADSLocalisation>();
    UiText& question = TextObject("");
    UiText& yes = TextObject("");
    offer.adsMenu = Element(question);
    offer.adsYesBtn = Element(yes);
    menu.setActive(true);  // the references left empty are passed over
    EXPECT_EQ(quit.text, "Quit game");
    EXPECT_EQ(cartridges.text, "Choose a cartridge");
    EXPECT_EQ(score.text, "High score");
    EXPECT_EQ(question.text, "One more life?");
    EXPECT_EQ(yes.text, "Yes");
}

// Builds an in-game menu with eight texts. Stored flags and the current world must be set before
// Create, because the menu reads them as it is activated.
class InGameMenuTexts : public LocalisedTexts {
protected:
    void Create() {
        Object& o = world.create("menu");
        o.setActive(false);
        menu = &o.add<game::GameLocalisation>();
        // Only the first pair names its type, which the braced ones after it take on. The starting
        // texts are stand-alone words, so a text the menu leaves alone can be told from a filled
        // one.
        for (auto [field, name] : {std::pair{&menu->Sound, "sound"},
                                   {&menu->Vibro, "vibro"},
                                   {&menu->bigButtons, "buttons"},
                                   {&menu->currWorld, "world"},
                                   {&menu->PlayAgainSure, "replay"},
                                   {&menu->AreUSure, "exit"},
                                   {&menu->changeWorld, "change"},
                                   {&menu->Continue, "resume"}})
            *field = Element(TextObject(name));
        o.setActive(true);
    }
    std::string Shown(const engine::Ref<UiText>& t) const { return t->text; }
    // Null until Create runs, then the menu made last; a test that calls Create in a loop leaves
    // the earlier menus in the world.
    game::GameLocalisation* menu = nullptr;
};

// The switches show what is stored, an absent flag reading on; the sound sets the volume,
// and the big buttons are stored as on unless they were turned off.
TEST_F(InGameMenuTexts, TheSwitchesShowTheStoredStateAndApplyTheSoundAndTheBigButtons) {
    struct Case {
        const char* stored;  // "Sound", "Vibro" and "Buttons" all hold it; nullptr: absent
        const char* state;   // what each switch shows
        float volume;
        const char* buttonsAfter;
    };
    for (const Case& c :
         {Case{"00", "Off", 0, "00"}, Case{"01", "On", 1, "01"}, Case{nullptr, "On", 1, "01"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // Assigning over the same object keeps the world's pointer to it valid and clears the
        // flags of the round before, including the "Buttons" flag that the menu writes itself.
        prefs = engine::Preferences();
        for (const char* flag : {"Sound", "Vibro", "Buttons"})
            if (c.stored) prefs.setString(flag, c.stored);
        // Half volume is none of the expected values, so the check below passes only if the menu
        // sets the volume.
        world.audio().setMasterVolume(0.5f);
        Create();
        EXPECT_EQ(Shown(menu->Sound), std::string("Sound: ") + c.state);
        EXPECT_EQ(Shown(menu->Vibro), std::string("Vibration: ") + c.state);
        EXPECT_EQ(Shown(menu->bigButtons), std::string("Big buttons: ") + c.state);
        EXPECT_EQ(world.audio().masterVolume(), c.volume);
        // With no flag stored, "Buttons" is written as "01", while "Sound" stays absent although
        // it shows as on.
        EXPECT_EQ(prefs.getString("Buttons"), c.buttonsAfter);
        EXPECT_EQ(prefs.hasKey("Sound"), c.stored != nullptr) << "the sound is not stored";
    }
}

// The entry "Play again" has no question mark and gains one on screen; "Exit to main menu?" brings
// its own and must not get a second.
TEST_F(InGameMenuTexts, TheEntriesAndQuestionsReadTheirKeysAndTheReplayQuestionEndsInAMark) {
    Create();
    EXPECT_EQ(Shown(menu->PlayAgainSure), "Play again?");
    EXPECT_EQ(Shown(menu->AreUSure), "Exit to main menu?");
    EXPECT_EQ(Shown(menu->changeWorld), "Change world");
    EXPECT_EQ(Shown(menu->Continue), "Resume");
}

// World 1 takes "ClassicLevels", and worlds 2 to 5 take "Bonus1" to "Bonus4", one number lower:
// world 3 shows "Ice" from "Bonus2". For "0" or no world the starting text "world" remains.
TEST_F(InGameMenuTexts, TheWorldTitleNamesWorldsOneToFiveAndKeepsItsTextForAnyOther) {
    struct Case {
        std::optional<std::string> world;
        const char* title;
    };
    for (const Case& c :
         {Case{"1", "Classic"}, Case{"2", "Islands"}, Case{"3", "Ice"}, Case{"4", "Forest"},
          Case{"5", "Steel"}, Case{"0", "world"}, Case{std::nullopt, "world"}}) {
        game::shared().currWorld = c.world;
        Create();
        EXPECT_EQ(Shown(menu->currWorld), c.title) << c.world.value_or("none");
    }
}

}  // namespace
