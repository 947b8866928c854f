#include "engine/backend/sdl/SdlWindowPlatform.h"

#include <thread>

#include "engine/backend/png/Png.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlDevice.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/world/World.h"

#ifdef __EMSCRIPTEN__
#include "engine/backend/web/Browser.h"
#endif

namespace engine {

namespace {
constexpr Uint32 kVideo = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr Uint32 kControls = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

// SDL falls back to drivers that show nothing when there is no display; those count only
// when asked for by name (SDL_VIDEODRIVER).
bool realDisplay() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* invisible : {"offscreen", "dummy", "evdev"})
        if (driver && SDL_strcmp(driver, invisible) == 0) return false;
    return true;
}

}  // namespace

std::unique_ptr<SdlWindowPlatform> SdlWindowPlatform::create(const SdlOptions& options,
                                                             std::string& error) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are read as fingers
    if (SDL_InitSubSystem(kVideo) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!realDisplay()) {
        error = std::string("no display to open a window on (only SDL's \"") +
                SDL_GetCurrentVideoDriver() +
                "\" video driver is there; is DISPLAY or WAYLAND_DISPLAY set?)";
        SDL_QuitSubSystem(kVideo);
        return nullptr;
    }
    if (SDL_InitSubSystem(kControls) != 0) log::warn("game pads cannot be used: ", SDL_GetError());

    int gameW = options.width, gameH = options.height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_DisplayMode desktop;
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // The game takes the screen's shape at start.
        gameW = desktop.w;
        gameH = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, gameW, gameH, flags);
    if (!window) {
        error = std::string("the window cannot be made: ") + SDL_GetError();
        SDL_QuitSubSystem(kControls);
        SDL_QuitSubSystem(kVideo);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 160, 120);
    SDL_StopTextInput();  // the game reads keys, not typed text: no input method in the way
    SDL_Renderer* renderer = SdlRendererChoice::create(window, options.renderer, error);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kControls);
        SDL_QuitSubSystem(kVideo);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        log::info("drawing with the ", info.name, " renderer");
    PictureSize picture = PictureFor(gameW, gameH, options.minAspect);
    return std::unique_ptr<SdlWindowPlatform>(
        new SdlWindowPlatform(window, renderer, picture.w, picture.h, options));
}

SdlWindowPlatform::SdlWindowPlatform(SDL_Window* window, SDL_Renderer* renderer, int gameW,
                                     int gameH, const SdlOptions& options)
    : window_(window), renderer_(renderer), gameW_(gameW), gameH_(gameH) {
    textures_ = std::make_unique<SdlTextureCache>(renderer_);
    texts_ = std::make_unique<SdlTextRenderer>(renderer_, FontFinder::standard());
    drawer_ = std::make_unique<SdlDrawer>(renderer_, *textures_, *texts_);
    audio_ = std::make_unique<SdlAudioOutput>();
    input_ = std::make_unique<SdlInput>();
    device_ = std::make_unique<SdlDevice>(*input_);
    if (options.language) device_->setLanguageCode(*options.language);
    if (options.resources) {
        useResources(options.resources);
        fixedResources_ = true;
    }
    updateLetterbox();
}

SdlWindowPlatform::~SdlWindowPlatform() {
    drawer_.reset();
    texts_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    device_.reset();
    input_.reset();
    audio_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kControls);
    SDL_QuitSubSystem(kVideo);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // nothing of SDL is left in use
}

AudioOutput& SdlWindowPlatform::audioOutput() {
    return *audio_;
}
Device& SdlWindowPlatform::device() {
    return *device_;
}

void SdlWindowPlatform::useResources(const Resources* resources) {
    textures_->setResources(resources);
    audio_->setResources(resources);
}

Letterbox SdlWindowPlatform::updateLetterbox() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    Letterbox box(gameW_, gameH_, ow, oh);
    input_->setPointerSpace(box, ww, wh, ow, oh, gameH_);
    return box;
}

bool SdlWindowPlatform::poll(InputFrame& input, World& world) {
    if (!fixedResources_) useResources(&world.resources());
    updateLetterbox();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handleEvent(e, world);
    input = input_->takeFrame();
    return !quit_ && !device_->quitRequested;
}

void SdlWindowPlatform::handleEvent(const SDL_Event& e, World& world) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window, world);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            input_->releaseAll();
            world.notifyAppPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            world.notifyAppPause(false);
            break;
        case SDL_KEYDOWN:
            if (!handleShortcut(e.key)) input_->handle(e);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            drawer_->forgetLayers();  // the kept pictures are gone with the textures
            redrawAsked_ = true;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            input_->handle(e);
            world.notifyFocus(false);  // as on a phone whose pad drops: the game pauses
            break;
        default:
            input_->handle(e);
            break;
    }
}

void SdlWindowPlatform::handleWindowEvent(const SDL_WindowEvent& e, World& world) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_->releaseAll();
            focusLost_ = true;
            world.notifyFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The focus the window gets when it first opens is no change for the game.
            if (focusLost_) world.notifyFocus(true);
            focusLost_ = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redrawAsked_ = true;  // what the window showed may be gone
            break;
        default:
            break;
    }
}

bool SdlWindowPlatform::handleShortcut(const SDL_KeyboardEvent& key) {
    bool enter =
        key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    bool fullscreenKey =
        key.keysym.scancode == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT));
    if (!fullscreenKey) return false;
    if (!key.repeat) toggleFullscreen();
    return true;
}

void SdlWindowPlatform::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::warn("cannot switch fullscreen: ", SDL_GetError());
}

double SdlWindowPlatform::frameDelta() {
    auto now = std::chrono::steady_clock::now();
    double delta = timing_ ? std::chrono::duration<double>(now - lastFrameAt_).count() : 1.0 / 60.0;
    lastFrameAt_ = now;
    timing_ = true;
    device_->update(delta);
    return delta;
}

// A picture the same as the one on show is not drawn again: a paused game or a still screen
// only waits for its next frame. The window asks for a redraw when it is shown again.
void SdlWindowPlatform::present(const DrawList& list) {
    const Letterbox box = updateLetterbox();
    const bool still =
        drewFrame_ && !redrawAsked_ && box == lastBox_ && list.samePicture(lastFrame_);
    if (!still) {
        lastFrame_ = list;
        // The names are the world's; a copy of its own keeps the frame whole after the world.
        if (list.textures && *list.textures != lastTextures_) lastTextures_ = *list.textures;
        lastFrame_.textures = &lastTextures_;
        drawAndShow(list, box);
    }
    waitForNextFrame();
}

void SdlWindowPlatform::presentAgain() {
    const Letterbox box = updateLetterbox();
    if (drewFrame_ && (redrawAsked_ || box != lastBox_)) drawAndShow(lastFrame_, box);
    waitForNextFrame();
}

void SdlWindowPlatform::drawAndShow(const DrawList& list, const Letterbox& box) {
    drewFrame_ = true;
    redrawAsked_ = false;
    lastBox_ = box;
    drawer_->draw(list, box);
    SDL_RenderPresent(renderer_);
    ++picturesDrawn_;
}

void SdlWindowPlatform::waitForNextFrame() {
#ifdef __EMSCRIPTEN__
    // A page shows what was drawn only once it hands control back to the browser, which
    // calls again at the display's pace (and not at all while the page is hidden).
    browser::WaitForNextFrame();
#else
    paceFrames();
#endif
}

// Frames keep to a line of whole periods of the display: each ends no earlier than one
// period after the last, and a frame that ran late is made up by the next ones, so that the
// rate holds at the display's. A renderer that waits for the display has used the time
// already; one that does not (the software one) waits here. A run that falls more than a
// period behind starts a new line.
void SdlWindowPlatform::paceFrames() {
    SDL_DisplayMode mode;
    int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / hz));
    const auto now = std::chrono::steady_clock::now();
    if (!paced_ || now > nextFrameAt_ + period)
        nextFrameAt_ = now;
    else if (now < nextFrameAt_)
        std::this_thread::sleep_until(nextFrameAt_);
    nextFrameAt_ += period;
    paced_ = true;
}

bool SdlWindowPlatform::saveScreenshot(const std::string& path) {
    if (!drewFrame_) {
        log::error("no screenshot of \"", path, "\": no frame has been drawn");
        return false;
    }
    drawer_->draw(lastFrame_, updateLetterbox());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) !=
        0) {
        log::error("no screenshot of \"", path, "\": the picture cannot be read: ", SDL_GetError());
        return false;
    }
    return savePng(Image(w, h, std::move(pixels)), path);
}

}  // namespace engine

// For leak-checking builds: the message bus library that SDL's video opens keeps its
// buffers until the process ends, by design, and must not count as our leak.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
