// The two small camera helpers: one object kept on another, and a camera turned by the
// device's gyroscope.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/world/World.h"
#include "game/display/CamGiro.h"
#include "game/display/Camera3d.h"

namespace {

class TiltedDevice : public engine::Device {
public:
    engine::Vec3 rate;
    engine::Vec3 gyroRotationRate() const override { return rate; }
};

}  // namespace

TEST(Camera3d, TheObjectJumpsToItsTargetEveryFrame) {
    engine::World world;
    engine::Object& target = world.create("Target");
    engine::Object& follower = world.create("Follower");
    follower.add<game::Camera3d>().player = target.ref();
    target.transform().setPosition({346, 416, -3});
    world.runFrame(1.0 / 60);
    EXPECT_TRUE(approxEqual(follower.transform().position(), {346, 416, -3}));
    target.transform().setPosition({10, 20, 30});
    world.runFrame(1.0 / 60);
    EXPECT_TRUE(approxEqual(follower.transform().position(), {10, 20, 30})) << "no glide";
}

// The yaw goes to the parent made at start, the pitch to the camera, once a frame, in degrees
// as the device gives them; the desktop's rates of 0 turn nothing.
TEST(CamGiro, TheGyroscopeTurnsTheParentAndTheCamera) {
    TiltedDevice device;
    engine::World world({nullptr, nullptr, &device, nullptr});
    engine::Object& cam = world.create("Camera");
    cam.transform().setPosition({5, 6, 0});
    cam.add<game::CamGiro>();
    world.runFrame(1.0 / 60);
    engine::Object* parent = world.find("CamParent");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(cam.parent(), parent);
    EXPECT_TRUE(approxEqual(parent->transform().position(), {5, 6, 0}));
    EXPECT_TRUE(approxEqual(cam.transform().position(), {5, 6, 0}));
    EXPECT_TRUE(device.gyroEnabled);
    EXPECT_TRUE(approxEqual(parent->transform().rotation(), engine::Quat::identity()));
    device.rate = {3, 10, 0};
    world.runFrame(1.0 / 60);
    world.runFrame(1.0 / 60);
    EXPECT_TRUE(approxEqual(parent->transform().localRotation(), engine::Quat::euler(0, -20, 0)));
    EXPECT_TRUE(approxEqual(cam.transform().localRotation(), engine::Quat::euler(6, 0, 0)));
}
