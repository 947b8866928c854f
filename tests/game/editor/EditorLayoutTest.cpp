// The construction mode and its panels keep every control whole, inside the frame and apart
// from each other, at every shape of screen and in every language. The screen takes its
// shape when it opens, as the level screen does, and keeps its side panels beside the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/Game.h"
#include "game/editor/EditorSession.h"
#include "game/frontend/SceneIndex.h"
#include "tests/support/FrontEndWorld.h"
#include "tests/support/ScreenLayout.h"

namespace {

using testing_support::FrontEndRun;
using testing_support::kScreenShapes;
using testing_support::ScreenShape;

struct EditorCase {
    const char* name;
    std::function<void(FrontEndRun&)> open;
};

// The steps of a case run once the editor is open, and each case leaves a different set of
// controls or texts on show.
const EditorCase kCases[] = {
    {"field", {}},
    {"blocked, with a file's error",
     [](FrontEndRun& run) {
         // A steel wall across all 26 columns cuts the field in two, which brings up the verdict
         // that the level cannot be played.
         for (int column = 0; column < 26; ++column)
             game::editorSession().draft.paint(column, 18, game::LevelCell::Steel, false);
         // The text does not parse, so the wall stays and an error message joins it: both have to
         // fit at once.
         game::OpenEditor(run.world(), game::LevelFile{"a broken level", "lineup 12\n"});
     }},
    {"a long name",
     [](FrontEndRun&) { game::editorSession().draft.rename("Fortress of the North 24"); }},
    {"levels", [](FrontEndRun& run) { run.tap("Levels"); }},
    {"game levels",
     [](FrontEndRun& run) {
         run.tap("Levels");
         run.tap("Tab 3");
     }},
    {"naming", [](FrontEndRun& run) { run.tap("Level Name"); }},
    {"leaving",
     [](FrontEndRun& run) {
         // Without an unsaved change, Back would go to the main menu and ask nothing.
         game::editorSession().draft.paint(3, 3, game::LevelCell::Brick, false);
         run.tap("Back");
     }},
};

class EditorLayout
    : public ::testing::TestWithParam<std::tuple<EditorCase, ScreenShape, const char*>> {};

TEST_P(EditorLayout, KeepsEveryControlWholeAndApart) {
    const auto& [screen, shape, language] = GetParam();
    engine::Preferences prefs;
    engine::Device device;
    // The language is set before the screen opens, so the texts are laid out in it from the start.
    device.setLanguageCode(language);
    FrontEndRun run(prefs, device, shape.width, shape.height);
    run.open(game::scenes::kEditor);
    run.frame();
    // The first case holds an empty function, and calling that would throw std::bad_function_call.
    if (screen.open) screen.open(run);
    run.frame();
    EXPECT_THAT(testing_support::LayoutFaults(run.world(), shape), ::testing::IsEmpty());
}

// GoogleTest needs names that are unique and made of letters, digits and underscores. Case, shape
// and language together tell the tests apart, and other characters are replaced: the second case
// begins with blocked__with_a_file_s_error.
std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<EditorCase, ScreenShape, const char*>>& p) {
    std::string name = std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name +
                       "_" + std::get<2>(p.param);
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// All seven cases on every shape, in English alone. The other nine languages run on one shape,
// which adds 7 x 9 = 63 tests instead of that many for each shape.
INSTANTIATE_TEST_SUITE_P(Shapes, EditorLayout,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(kScreenShapes),
                                            ::testing::Values("en")),
                         CaseName);

// Every language's texts, on the narrowest sides.
INSTANTIATE_TEST_SUITE_P(
    Languages, EditorLayout,
    ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(kScreenShapes[0]),
                       ::testing::Values("ru", "uk", "it", "pt", "cs", "de", "es", "fr", "zh")),
    CaseName);

}  // namespace
