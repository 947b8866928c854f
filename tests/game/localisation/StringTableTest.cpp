// What a string table's entries read: the text inside each entry, whatever markup it holds.

#include "game/localisation/StringTable.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

// Feeds small XML documents to the string table reader and checks the entries and faults it
// returns. A helper parses each document, and the tests compare keys, texts and line numbers,
// first for sound tables, then for tables with faulty entries, and last for documents that cannot
// be parsed at all.
game::StringTableRead Read(const std::string& xml) {
    // The document is gone once this returns, so the result must not point into it.
    pugi::xml_document document;
    return game::ReadStringTable(xml, document);
}

TEST(StringTable, AnEntryReadsAllTheTextInsideItWithTheMarkupRemoved) {
    struct Case {
        const char* name;
        const char* entry;
        const char* text;
    };
    // The pieces of text are joined in document order with their spaces kept: "Fire ", "now", ",
    // ", "all" and "!" give "Fire now, all!". An element without content is an entry with an empty
    // text, not a fault.
    for (const Case& c :
         {Case{"plain", "<string name=\"k\">Sound</string>", "Sound"},
          Case{"nested markup", "<s name=\"k\">Fire <b>now</b><i>, <u>all</u></i>!</s>",
               "Fire now, all!"},
          Case{"references", "<s name=\"k\">Tom &amp; Jerry&#10;&#x202F;?</s>",
               "Tom & Jerry\n\u202F?"},
          Case{"a CDATA section", "<s name=\"k\"><![CDATA[<not markup>]]></s>", "<not markup>"},
          Case{"a comment inside", "<s name=\"k\">Play<!-- a note --> again</s>", "Play again"},
          Case{"empty", "<s name=\"k\"/>", ""}}) {
        game::StringTableRead read = Read(std::string("<strings>") + c.entry + "</strings>");
        // The message is evaluated only when the check fails, so the first fault is not touched
        // while the list is empty.
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.faults[0].message;
        ASSERT_EQ(read.entries.size(), 1u) << c.name;
        EXPECT_EQ(read.entries[0].key, "k") << c.name;
        EXPECT_EQ(read.entries[0].text, c.text) << c.name;
    }
}

// The element's name plays no part; comments between the entries are no entries.
TEST(StringTable, EveryChildOfTheRootIsAnEntryInDocumentOrder) {
    game::StringTableRead read = Read(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- the table -->\n"
        "<strings>\n"
        "  <string name=\"Yes\">Ja</string>\n"
        "  <!-- the answers -->\n"
        "  <text name=\"No\">Nein</text>\n"
        "</strings>\n");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].key, "Yes");
    EXPECT_EQ(read.entries[0].line, 4);
    EXPECT_EQ(read.entries[1].key, "No");
    EXPECT_EQ(read.entries[1].line, 6);
    // Without a fault this equals the number of entries.
    EXPECT_EQ(read.entriesBeforeFault, 2u);
}

TEST(StringTable, FaultsNameTheirLineAndKeyAndWhatCameBeforeTheFirstIsKept) {
    game::StringTableRead read = Read(
        "<strings>\n"
        "  <s name=\"Yes\">Ja</s>\n"
        "  <s Name=\"No\">Nein</s>\n"  // the attribute is "name", in lower case
        "  <s name=\"Menu\">Menü</s>\n"
        "  <s name=\"Yes\">Jawohl</s>\n"
        "  stray text\n"
        "</strings>\n");
    ASSERT_EQ(read.faults.size(), 3u);
    EXPECT_EQ(read.faults[0].line, 3);
    EXPECT_EQ(read.faults[0].key, "");
    EXPECT_EQ(read.faults[1].line, 5);
    EXPECT_EQ(read.faults[1].key, "Yes");
    EXPECT_NE(read.faults[1].message.find("first on line 2"), std::string::npos);
    EXPECT_EQ(read.faults[2].line, 6);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].text, "Menü");
    EXPECT_EQ(read.entries[0].text, "Ja") << "a repeated key keeps its first entry";
    EXPECT_EQ(read.entriesBeforeFault, 1u);
}

TEST(StringTable, ADocumentThatIsNotWellFormedHasNoEntries) {
    // The second document holds a complete entry before its root is left unclosed, and even that
    // entry is dropped.
    for (const char* xml : {"", "<strings>\n<s name=\"Yes\">Ja</s>\n", "<strings><s name=Yes/>",
                            "<strings>\n\n<s name=\"a\">x</t>\n</strings>"}) {
        game::StringTableRead read = Read(xml);
        ASSERT_EQ(read.faults.size(), 1u) << '"' << xml << '"';
        EXPECT_TRUE(read.entries.empty());
        EXPECT_NE(read.faults[0].message.find("not well-formed"), std::string::npos);
    }
    EXPECT_EQ(Read("<strings>\n\n<s name=\"a\">x</t>\n</strings>").faults[0].line, 3);
}

}  // namespace
