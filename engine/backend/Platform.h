#pragma once
// Everything the engine needs from the machine it runs on, behind one interface: the
// headless backend (no window, a fixed frame time) and the SDL backend implement it.

#include <memory>
#include <string>

namespace engine {

class World;
class AudioOutput;
class Device;
class Preferences;
class Resources;
struct DrawList;
struct InputFrame;

// The game's picture on a window or screen of `width` x `height`: the same size when it is
// landscape; a portrait one shows the landscape game whole, a 16:9 picture across its
// width, with bars above and below.
struct PictureSize {
    int width, height;
};
inline PictureSize LandscapePicture(int width, int height) {
    if (height <= width) return {width, height};
    return {width, width * 9 / 16 > 0 ? width * 9 / 16 : 1};
}

class Platform {
public:
    virtual ~Platform() = default;

    virtual bool headless() const = 0;
    // The game's picture in pixels, fixed at start (always landscape, LandscapePicture); a
    // window letterboxes it.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Gathers this frame's input and device notices (focus, pause). False once the
    // player or the system asked to quit.
    virtual bool poll(InputFrame& input, World& world) = 0;
    // Real seconds since the previous frame (headless: a fixed step).
    virtual double frameDelta() = 0;
    virtual void present(const DrawList& list) = 0;
    virtual bool saveScreenshot(const std::string& path) = 0;

    virtual AudioOutput& audioOutput() = 0;
    virtual Device& device() = 0;
};

}  // namespace engine
