// The design rules beyond playability: the extremes are errors, near-copies, bare bases,
// too many open lines onto the base and too much symmetry are warnings.
#include "tools/content/LevelDesign.h"

#include <gtest/gtest.h>

#include "tests/support/LevelFixtures.h"

using namespace tools;
using level_fixtures::grid;
using level_fixtures::join;  // findings, one a line
using level_fixtures::openField;
using level_fixtures::put;

namespace {

using Rows = std::vector<std::string>;

// Returns a fresh copy, so a case can change its rows without touching the next one.
Rows designed() {
    return level_fixtures::designedField();
}

// The left half copied onto the right, below the spawn rows.
Rows evenOf(Rows rows) {
    // Rows count from the bottom here but the strings from the top, hence 25 - row. Column 0 goes
    // to 25 and column 12 to 13; only the left half is read and only the right half written, so it
    // works in place.
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 13; ++column)
            put(rows, 25 - column, row, rows[size_t(25 - row)][size_t(column)]);
    return rows;
}

}  // namespace

TEST(LevelDesign, ErrorsForTheExtremes) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they
        // change the rows they are given.
        void (*change)(Rows&);
        // A piece of the expected text. With nullptr the list of errors must be empty, not just
        // free of one message.
        const char* error;  // nullptr: none
    };
    const Case cases[] = {
        {"a designed field", [](Rows&) {}, nullptr},
        {"an empty field", [](Rows& r) { r = openField(); }, "% empty"},
        {"brick turned to steel",
         [](Rows& r) {
             for (auto& row : r)
                 for (char& c : row)
                     if (c == '#') c = '@';
         },
         "holds no brick"},
        {"a sheet of ice",
         [](Rows& r) {
             // Rows 3 to 19 are 17 x 26 = 442 of 676 cells, about 65 percent. The rows around the
             // base and the spawn rows stay as they were.
             for (int row = 3; row < 20; ++row)
                 for (int column = 0; column < 26; ++column)
                     put(r, column, row, '_');
         },
         "mostly ice"},
    };
    for (const Case& c : cases) {
        Rows rows = designed();
        c.change(rows);
        // Only errors are looked at here; warnings of the changed fields do not matter to this
        // table.
        const std::string errors = join(LevelDesign::checkLevel(grid(rows)).errors);
        if (c.error)
            EXPECT_NE(errors.find(c.error), std::string::npos) << c.name << ":\n" << errors;
        else
            EXPECT_EQ(errors, "") << c.name;
    }
}

TEST(LevelDesign, WarnsOfABaseWithoutAShield) {
    Rows rows = designed();
    // The unchanged field must be free of warnings, or the single one expected below could come
    // from something else.
    EXPECT_TRUE(LevelDesign::checkLevel(grid(rows)).warnings.empty());
    put(rows, 12, 4, '.'), put(rows, 13, 4, '.');  // one brick cell at its side is not enough
    const auto warnings = LevelDesign::checkLevel(grid(rows)).warnings;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("1 brick or steel"), std::string::npos) << warnings[0];
}

TEST(LevelDesign, FindsNearCopiesWhateverTheMaterialAndTheirMirrorImages) {
    struct Case {
        const char* name;
        void (*change)(Rows&);
        bool nearCopy;
    };
    const Case cases[] = {
        {"the brick turned to steel and the trees to ice",
         [](Rows& r) {
             // The else matters less than the order of reading: each character is tested once and
             // replaced once, and the shape of the layout stays the same.
             for (auto& row : r)
                 for (char& c : row)
                     if (c == '#')
                         c = '@';
                     else if (c == 'T')
                         c = '_';
         },
         true},
        {"mirrored left to right",
         [](Rows& r) {
             // The copy is needed because both halves are rewritten: without it the right half
             // would be filled from columns already overwritten. Rows 0 to 2 and the spawn rows
             // keep their place.
             const Rows before = r;
             for (int row = 3; row < 24; ++row)
                 for (int column = 0; column < 26; ++column)
                     r[size_t(25 - row)][size_t(column)] =
                         before[size_t(25 - row)][size_t(25 - column)];
         },
         true},
        {"the bands moved down by three rows",
         [](Rows& r) {
             // Rows 8, 9, 16 and 17 land on 5, 6, 13 and 14. No target is also a source, so the
             // order of the moves does not matter.
             for (int column = 0; column < 26; ++column)
                 for (int row : {8, 9, 16, 17}) {
                     const char band = r[size_t(25 - row)][size_t(column)];
                     put(r, column, row - 3, band);
                     put(r, column, row, '.');
                 }
         },
         false},
    };
    for (const Case& c : cases) {
        Rows other = designed();
        c.change(other);
        // Two levels make one pair, so there is one finding or none. The second list names the
        // levels in the same order as the grids.
        const auto found = LevelDesign::nearCopies({grid(designed()), grid(other)}, {"A", "B"});
        EXPECT_EQ(found.size(), c.nearCopy ? 1u : 0u) << c.name << ":\n" << join(found);
    }
}

TEST(LevelDesign, WarnsOfAWorldWithTooManyOpenLinesOntoTheBaseOrTooMuchSymmetry) {
    Rows shielded = designed();  // steel on the middle spawn's line
    Rows open = designed();
    // Clearing columns 12 and 13 of row 4 opens the line from the middle spawn to the base. The
    // new bricks at columns 10 and 15 stand beside that line and do not close it.
    put(open, 12, 4, '.'), put(open, 13, 4, '.'), put(open, 10, 3, '#'), put(open, 15, 3, '#');
    Rows lopsided = shielded;
    // One brick on the right only; this field fills up the worlds below without adding an open
    // line or a symmetric level.
    put(lopsided, 20, 5, '#');
    EXPECT_TRUE(LevelDesign::openLaneOntoBase(grid(open)));
    EXPECT_FALSE(LevelDesign::openLaneOntoBase(grid(shielded)));
    EXPECT_FALSE(LevelDesign::symmetric(grid(shielded)));  // the trees on the left
    struct Case {
        const char* name;
        std::vector<Rows> levels;
        const char* warning;
    };
    // The design itself is uneven, so a symmetric level has to be made from it; the check after
    // this proves that it counts as one.
    const Rows even = evenOf(shielded);
    ASSERT_TRUE(LevelDesign::symmetric(grid(even)));
    // Two open lines among four levels pass in silence and a third brings the warning. The same
    // grid may appear several times, as checkWorld gives no warning for that; near-copies are
    // looked for by nearCopies.
    const Case cases[] = {
        {"two set pieces", {open, open, shielded, lopsided}, nullptr},
        {"three open lines", {open, open, open, lopsided}, "3 levels leave an open line"},
        {"mostly symmetric",
         {even, even, even, lopsided},
         "3 of 4 levels are left-right symmetric"},
    };
    for (const Case& c : cases) {
        std::vector<game::LevelGrid> levels;
        // Filled in step with the grids; the size before each push gives "level 1", "level 2" and
        // so on.
        std::vector<std::string> names;
        for (const Rows& rows : c.levels)
            levels.push_back(grid(rows)),
                names.push_back("level " + std::to_string(names.size() + 1));
        const std::string warnings = join(LevelDesign::checkWorld(levels, names).warnings);
        if (c.warning)
            EXPECT_NE(warnings.find(c.warning), std::string::npos) << c.name << ":\n" << warnings;
        else
            EXPECT_EQ(warnings, "") << c.name;
    }
}
