#include <gtest/gtest.h>

#include "game/display/CameraAspect.h"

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
