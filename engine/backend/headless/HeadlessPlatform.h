#pragma once
// The platform without a window or sound: a fixed frame time and no input of its own, as
// fast as the CPU allows. Tests, benchmarks, soak runs and the autoplay runner use it.

#include "engine/audio/Audio.h"
#include "engine/backend/Platform.h"
#include "engine/device/Device.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    // The picture's size as given (a runner fits it to the game's shapes, PictureFor).
    HeadlessPlatform(int width = 1280, int height = 720) : width_(width), height_(height) {}

    bool headless() const override { return true; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    bool poll(InputFrame& input, World& world) override;
    double frameDelta() override { return kFrameTime; }
    void present(const DrawList&) override {}
    bool saveScreenshot(const std::string& path) override;
    AudioOutput& audioOutput() override { return audio_; }
    Device& device() override { return device_; }

private:
    int width_, height_;
    SilentAudioOutput audio_;
    Device device_;
};

}  // namespace engine
