#include <gtest/gtest.h>

#include "game/display/CameraAspect.h"
#include "game/frontend/MenuNavigate.h"
#include "tests/support/LevelScreen.h"

using game::CameraAspect;

TEST(CameraAspect, TheCameraSizeFollowsTheScreensShape) {
    struct Case {
        float aspect;
        float size;
    };
    for (Case c : {Case{16.f / 9.f, 450},
                   {1.5f, 540},
                   {1.52f, 725},
                   {1.55f, 300},
                   {1.6f, 500},
                   {1.61f, 510},
                   {4.f / 3.f, 610},
                   {2.0f, 450},
                   {2.1f, 300},
                   {0.42f, 670},
                   {1.72f, 470},
                   {1.82f, 460}}) {
        EXPECT_FLOAT_EQ(CameraAspect::SizeFor(c.aspect, 300), c.size) << c.aspect;
    }
}

// At level start the big controls come into place only if the stored switch holds "01", and
// the level banner moves with the field. The in-game menu's texts are filled first, and
// they store any value but "00" (none at all too) as "01": the big controls are the first
// start's.
TEST(CameraAspect, TheBigControlsArePutInPlaceAtStartOnlyWhenChosen) {
    struct Case {
        const char* buttons;  // nullptr: absent
        bool big;
    };
    for (Case c : {Case{"00", false}, Case{"01", true}, Case{nullptr, true}, Case{"zz", true}}) {
        SCOPED_TRACE(c.buttons ? c.buttons : "absent");
        testing_support::LevelScreen s(1280, 720, c.buttons);
        s.Open(1, 1);
        EXPECT_EQ(s.Get<game::MenuNavigate>("Pause").bigButtOn, c.big);
        EXPECT_FLOAT_EQ(s.Named("StartLevel").transform().localPosition().x,
                        c.big ? 70 / 1.25f : 0);
        EXPECT_FLOAT_EQ(s.Named("Main Camera").transform().position().x, c.big ? 416 - 70 : 416);
    }
}
