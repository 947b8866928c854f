#pragma once
// The platform of one window: the game's picture drawn into it with letterbox bars, its
// events read as input and device notices, sound on the system's audio device.
//
// The picture keeps the size the window had at start (screenWidth, screenHeight), or for a
// window narrower than the options' minAspect (a portrait one) a picture of that shape
// across its width; a later resize or fullscreen (F11, Alt+Enter) scales it to fit. Closing
// the window ends the game.

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Platform.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlAudioOutput;
class SdlDevice;
class SdlDrawer;
class SdlInput;
class SdlTextRenderer;
class SdlTextureCache;

class SdlWindowPlatform : public Platform {
public:
    // Takes the window and renderer; `create` makes them.
    static std::unique_ptr<SdlWindowPlatform> create(const SdlOptions& options, std::string& error);
    ~SdlWindowPlatform() override;

    bool headless() const override { return false; }
    int screenWidth() const override { return gameW_; }
    int screenHeight() const override { return gameH_; }
    bool poll(InputFrame& input, World& world) override;
    double frameDelta() override;
    void present(const DrawList& list) override;
    void presentAgain() override;
    bool saveScreenshot(const std::string& path) override;
    AudioOutput& audioOutput() override;
    Device& device() override;

    // Reads one event as the frame's poll would; tests feed their own.
    void handleEvent(const SDL_Event& event, World& world);
    void toggleFullscreen();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // How many pictures have been drawn and shown: a frame like the last one draws none.
    uint64_t picturesDrawn() const { return picturesDrawn_; }

private:
    SdlWindowPlatform(SDL_Window* window, SDL_Renderer* renderer, int gameW, int gameH,
                      const SdlOptions& options);
    void useResources(const Resources* resources);
    Letterbox updateLetterbox();
    void handleWindowEvent(const SDL_WindowEvent& e, World& world);
    bool handleShortcut(const SDL_KeyboardEvent& key);
    void drawAndShow(const DrawList& list, const Letterbox& box);
    void waitForNextFrame();
    void paceFrames();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int gameW_, gameH_;
    bool fixedResources_ = false;
    bool quit_ = false;
    bool focusLost_ = false;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextRenderer> texts_;
    std::unique_ptr<SdlDrawer> drawer_;
    std::unique_ptr<SdlAudioOutput> audio_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlDevice> device_;
    DrawList lastFrame_;  // drawn again for a screenshot: a presented picture cannot be read back
    std::vector<std::string> lastTextures_;
    bool drewFrame_ = false;
    std::chrono::steady_clock::time_point lastFrameAt_;
    bool timing_ = false;
    Letterbox lastBox_;
    bool redrawAsked_ = false;
    uint64_t picturesDrawn_ = 0;
    std::chrono::steady_clock::time_point nextFrameAt_;  // the earliest end of this frame
    bool paced_ = false;
};

}  // namespace engine
