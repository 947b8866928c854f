#pragma once
// Everything the engine needs from the machine it runs on, behind one interface: the
// headless backend (no window, a fixed frame time) and the SDL backend implement it.

#include <memory>
#include <string>

#include "engine/render/Graphics.h"

namespace engine {

class World;
class AudioOutput;
class Device;
class Preferences;
class Resources;
struct DrawList;
struct InputFrame;

// The picture for a window of `w` x `h`: the window's own shape, or, for a window narrower
// than `minAspect` (width / height; a portrait window of a landscape game), a picture of that
// shape as wide as the window, which the window letterboxes.
struct PictureSize {
    int w, h;
};
inline PictureSize PictureFor(int w, int h, double minAspect) {
    if (w <= 0 || h <= 0 || minAspect <= 0 || w >= h * minAspect) return {w, h};
    int narrowH = static_cast<int>(static_cast<double>(w) / minAspect + 0.5);
    return {w, narrowH < 1 ? 1 : narrowH};
}

class Platform {
public:
    virtual ~Platform() = default;

    virtual bool headless() const = 0;
    // The game's picture in pixels, fixed at start (never narrower than the game's narrowest
    // shape, PictureFor); a window letterboxes it.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Gathers this frame's input and device notices (focus, pause). False once the
    // player or the system asked to quit.
    virtual bool poll(InputFrame& input, World& world) = 0;
    // Real seconds since the previous frame (headless: a fixed step).
    virtual double frameDelta() = 0;
    virtual void present(const DrawList& list) = 0;
    // The frame's picture is the one on show: nothing drawn has changed. A window shows it
    // again only where it may be gone (shown again, resized), and waits for the next frame.
    virtual void presentAgain() {}
    // The frame's picture, built only when something drawn may have changed.
    void presentFrom(Graphics& graphics) {
        if (graphics.pictureMayHaveChanged())
            present(graphics.buildDrawList());
        else
            presentAgain();
    }
    virtual bool saveScreenshot(const std::string& path) = 0;

    virtual AudioOutput& audioOutput() = 0;
    virtual Device& device() = 0;
};

}  // namespace engine
