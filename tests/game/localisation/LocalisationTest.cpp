// The choice of language, the reading of a table at the first lookup, and what a missing or
// broken table leaves the game with.

#include "game/localisation/Localisation.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "tests/support/StringTables.h"

namespace {

using game::Languages;
using game::Localisation;
using testing_support::StringTables;

// The warnings and errors logged while it lives.
class Problems {
public:
    Problems() {
        engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            if (level >= engine::log::Level::Warning) lines.emplace_back(line);
        });
    }
    ~Problems() { engine::log::setSink(nullptr); }
    std::vector<std::string> lines;
};

TEST(Localisation, TheDevicesLanguageChoosesTheTable) {
    struct Case {
        const char* code;
        Languages language;
    };
    for (Case c : {Case{"ru", Languages::Russian}, Case{"uk", Languages::Ukrainian},
                   Case{"be", Languages::Russian}, Case{"it", Languages::Italian},
                   Case{"pt", Languages::Portuguese}, Case{"cs", Languages::Czech},
                   Case{"de", Languages::German}, Case{"es", Languages::Spanish},
                   Case{"fr", Languages::French}, Case{"zh", Languages::Chinese},
                   Case{"en", Languages::English}, Case{"ja", Languages::English},
                   Case{"pl", Languages::English}, Case{"", Languages::English},
                   // As a system or --lang may spell them.
                   Case{"pt_BR", Languages::Portuguese}, Case{"zh-Hans", Languages::Chinese},
                   Case{"RU", Languages::Russian}, Case{"de_DE.UTF-8", Languages::German}})
        EXPECT_EQ(Localisation::LanguageForDevice(c.code), c.language) << '"' << c.code << '"';
}

class LocalisationTables : public ::testing::Test {
protected:
    LocalisationTables() {
        tables.write("English", {{"Yes", "Yes"}, {"Menu", "Menu"}});
        tables.write("Russian", {{"Yes", "Да"}, {"Menu", "Меню"}});
    }
    void Choose(const char* code) {
        device.setLanguageCode(code);
        Localisation::ChooseDeviceLanguage(device);
    }
    StringTables tables;
    engine::Device device;
};

TEST_F(LocalisationTables, ABelarusianDeviceReadsRussian) {
    Choose("be");
    EXPECT_EQ(Localisation::GetString("Yes"), "Да");
    EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::Russian);
    EXPECT_TRUE(Localisation::LanguageLoaded);
}

// Portuguese as a device may have it, Japanese as a member without a table: both read
// English, and the language stays what it was set to.
TEST_F(LocalisationTables, ALanguageWithoutATableReadsEnglish) {
    for (Languages language : {Languages::Portuguese, Languages::Japanese}) {
        tables.install();
        Localisation::CurrentLanguage = language;
        EXPECT_EQ(Localisation::GetString("Menu"), "Menu");
        EXPECT_TRUE(Localisation::LanguageLoaded);
        EXPECT_EQ(Localisation::GetCurrentLanguage(), language);
    }
}

TEST_F(LocalisationTables, AKeyTheTableLacksReadsUnknownStringTheEmptyKeyToo) {
    Choose("en");
    Problems problems;
    EXPECT_EQ(Localisation::GetString("Resume"), "Unknown string");
    EXPECT_EQ(Localisation::GetString("yes"), "Unknown string") << "keys are exact";
    EXPECT_EQ(Localisation::GetString(""), "Unknown string");
    EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
    tables.write("English", {{"", "nothing"}});
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::GetString(""), "nothing");
}

TEST_F(LocalisationTables, TheTableIsReadOnceWithTheLanguageOfTheFirstLookup) {
    Choose("ru");
    EXPECT_EQ(Localisation::GetString("Yes"), "Да");
    Choose("en");
    EXPECT_EQ(Localisation::GetString("Yes"), "Да") << "not read again";
    EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::English);
    Localisation::LoadLanguage();
    EXPECT_EQ(Localisation::GetString("Yes"), "Yes");
}

// Before the language is chosen there is no table for Undefined: English to the end of the
// run, even once the language is chosen, and the log says why.
TEST_F(LocalisationTables, ALookupBeforeTheLanguageIsChosenLeavesTheRunInEnglish) {
    Problems problems;
    EXPECT_EQ(Localisation::GetString("Yes"), "Yes");
    Choose("ru");
    EXPECT_EQ(Localisation::GetString("Yes"), "Yes");
    ASSERT_EQ(problems.lines.size(), 1u);
    EXPECT_NE(problems.lines[0].find("before the language was chosen"), std::string::npos);
}

// A broken table is reported once, with its file and line, however often texts are looked
// up; the entries before the fault still read, the others read "Unknown string".
TEST_F(LocalisationTables, ABrokenTableIsReportedOnceAndKeepsTheEntriesBeforeTheFault) {
    struct Case {
        const char* name;
        const char* xml;
        bool menuRead;  // "Menu", the entry on line 2, was read before the fault on line 3
    };
    const Case cases[] = {
        {"not well-formed", "<strings>\n<s name=\"Menu\">Меню</s>\n<s name=\"Yes\">Да</strings>\n",
         false},
        {"a repeated key",
         "<strings>\n<s name=\"Menu\">Меню</s>\n<s name=\"Menu\">Меню</s>\n"
         "<s name=\"Yes\">Да</s>\n</strings>\n",
         true},
        {"an entry without name",
         "<strings>\n<s name=\"Menu\">Меню</s>\n<s key=\"Yes\">Да</s>\n"
         "<s name=\"Yes\">Да</s>\n</strings>\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tables.write("Russian", c.xml);
        tables.install();
        Choose("ru");
        Problems problems;
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(Localisation::GetString("Menu"), c.menuRead ? "Меню" : "Unknown string");
            EXPECT_EQ(Localisation::GetString("Yes"), "Unknown string");
        }
        EXPECT_FALSE(Localisation::LanguageLoaded);
        EXPECT_EQ(Localisation::Strings.size(), c.menuRead ? 1u : 0u);
        ASSERT_EQ(problems.lines.size(), 1u) << "reported once";
        EXPECT_NE(problems.lines[0].find("Localisation/Russian.xml:3: "), std::string::npos)
            << problems.lines[0];
    }
}

TEST(Localisation, WithoutAnEnglishTableEveryTextReadsUnknownString) {
    StringTables none;
    engine::Device device;
    device.setLanguageCode("ja");
    Localisation::ChooseDeviceLanguage(device);
    Problems problems;
    EXPECT_EQ(Localisation::GetString("Yes"), "Unknown string");
    EXPECT_EQ(Localisation::GetString("Menu"), "Unknown string");
    EXPECT_FALSE(Localisation::LanguageLoaded);
    ASSERT_EQ(problems.lines.size(), 1u);
    EXPECT_NE(problems.lines[0].find("Localisation/English.xml is missing"), std::string::npos);
}

}  // namespace
