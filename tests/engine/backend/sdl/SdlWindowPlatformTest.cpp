/*
 * Runs the SDL window platform on a virtual display and compares screenshots, input and component
 * notices with what a small known scene must give. In the fixture, open() has to come before
 * frame() or screenshot(), because it makes the platform and then the world that uses its devices.
 * frame() polls the platform, hands the input to the world and runs it, and the world's draw step
 * presents the picture. Two further tests start the built program as a child process and judge its
 * exit status, output and screenshot.
 */
#include "engine/backend/sdl/SdlWindowPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "SoftwareTarget.h"
#include "VirtualDisplay.h"
#include "engine/backend/png/Png.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"

namespace {

using engine::Color32;

constexpr Color32 kRed{220, 40, 40, 255}, kBlue{40, 40, 220, 255}, kSky{30, 60, 90, 255};

// Keeps the notices in the order they came, so a test sees a missing, repeated or swapped one.
class FocusWatcher : public engine::Component {
public:
    std::vector<bool> focus, paused;
    void onFocus(bool f) override { focus.push_back(f); }
    void onAppPause(bool p) override { paused.push_back(p); }
};

// A window of 320 x 180 showing a small scene: a sky, a 16 x 16 block (red on its left
// half, blue on its right) upright at the top left and a quarter turn anticlockwise at
// the bottom right, and a line of text.
class SdlWindowPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.ready()) GTEST_SKIP() << display.whyNot();
        std::vector<Color32> block;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                block.push_back(x < 8 ? kRed : kBlue);
        // Written into the folder that resources reads from, before buildScene() names the
        // picture. All rows are alike, so their vertical order doesn't matter.
        folder.writePng("Pics/block", 16, 16, block);
    }

    void open(const char* renderer = "software", int width = 320, int height = 180,
              double minAspect = 0) {
        engine::SdlOptions options;
        options.width = width;
        options.height = height;
        options.minAspect = minAspect;
        // A null renderer leaves the option at its default.
        if (renderer) options.renderer = renderer;
        std::string error;
        std::unique_ptr<engine::Platform> p = engine::createSdlPlatform(options, error);
        ASSERT_TRUE(p) << error;
        // The cast is unchecked and relies on createSdlPlatform() making an SdlWindowPlatform.
        // release() gives up the first owner, so only one pointer deletes the object.
        platform.reset(static_cast<engine::SdlWindowPlatform*>(p.release()));
        world = std::make_unique<engine::World>(engine::WorldServices{
            nullptr, &resources, &platform->device(), &platform->audioOutput()});
        // This is the size of the picture, which can be smaller than the window: a 180 x 320
        // window with a 4:3 minimum gives 180 x 135.
        world->graphics().setScreenSize(platform->screenWidth(), platform->screenHeight());
        // The platform is looked up through the fixture at each draw, so it must exist for as long
        // as the world runs frames.
        world->setDrawStep([this] { platform->presentFrom(world->graphics()); });
        buildScene();
    }

    void buildScene() {
        world->graphics().sprites().add({"block", "Pics/block", {0, 0, 16, 16}, {0.5f, 0.5f}, 1.f});
        const engine::Sprite* block = world->graphics().sprite("block");
        engine::Object& cam = world->create("camera");
        auto& camera = cam.add<engine::Camera>();
        // Half the height in world units: 180 pixels show 180 units, so one unit is one pixel and
        // the origin is at 160, 90. Position -100, 40 is then pixel 160 - 100 = 60, 90 - 40 = 50.
        camera.orthoSize = 90;
        camera.background = engine::Color::rgb8(kSky.r, kSky.g, kSky.b);
        engine::Object& upright = world->create("upright");
        upright.add<engine::SpriteRenderer>(block);
        upright.transform().setPosition({-100, 40, 0});  // the screen's 60, 50
        engine::Object& turned = world->create("turned");
        turned.add<engine::SpriteRenderer>(block);
        turned.transform().setPosition({100, -40, 0});  // the screen's 260, 130
        turned.transform().setEulerAngles({0, 0, 90});
        engine::Object& ui = world->create("canvas");
        ui.add<engine::Canvas>().referenceResolution = {320, 180};
        engine::Object& label = world->create("label", &ui);
        // 0.8 of the height 180 is 144 from the bottom, so 36 from the top, the middle of the rows
        // 26 to 45 that expectScene() searches.
        label.add<engine::UiRect>(engine::Vec2{0.5f, 0.8f},
                                  engine::Vec2{200, 30});  // the screen's y 36
        auto& text = label.add<engine::UiText>();
        text.text = "BRICKFIRE";
        text.fontSize = 20;
        watcher = &world->create("watcher").add<FocusWatcher>();
    }

    bool frame() {
        engine::InputFrame input;
        // The world still runs a frame after a false; the caller alone decides to stop.
        bool go = platform->poll(input, *world);
        // Copied before the move below, which may leave input empty.
        lastInput = input;
        world->input().setFrame(std::move(input));
        world->runFrame(platform->frameDelta());
        return go;
    }

    std::optional<engine::Image> screenshot() {
        std::string path = folder.path() + "/shot.png";
        if (!platform->saveScreenshot(path)) return std::nullopt;
        return engine::loadPng(path);
    }

    // Image counts its rows from the bottom, so y 50 in a picture 180 high is row 180 - 1 - 50 =
    // 129.
    static Color32 at(const engine::Image& img, int x, int y) {  // from the top left
        return img.pixel(x, img.height() - 1 - y);
    }

    // dx shifts all the sample points right by the width of a black bar on the left, 160 for a 320
    // picture centred in a 640 window.
    void expectScene(const engine::Image& shot, int dx = 0) {
        EXPECT_EQ(at(shot, dx + 5, 170), kSky);
        // The upright block spans x 52 to 68 around 60, so 55 and 65 lie well inside its halves,
        // away from the edges where colours could mix.
        EXPECT_EQ(at(shot, dx + 55, 50), kRed);
        EXPECT_EQ(at(shot, dx + 65, 50), kBlue);
        EXPECT_EQ(at(shot, dx + 260, 136), kRed);  // the left half turned to the bottom
        EXPECT_EQ(at(shot, dx + 260, 124), kBlue);
        // Counts light pixels in a box of 120 x 20. The sky has red 30 and blue 90, far below 200,
        // so it adds nothing, and 100 out of 2400 leaves room for smoothed edges.
        int ink = 0;
        for (int y = 26; y < 46; ++y)
            for (int x = 100; x < 220; ++x)
                ink += at(shot, dx + x, y).r > 200 && at(shot, dx + x, y).b > 200 ? 1 : 0;
        EXPECT_GT(ink, 100) << "the text is missing";
    }

    SDL_Event windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        e.window.windowID = SDL_GetWindowID(platform->window());
        return e;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // world goes before the platform and resources it was given pointers to, resources before its
    // decoder, and the display last.
    enginetest::VirtualDisplay display;
    enginetest::TempFolder folder;
    engine::PngDecoder pictures;
    engine::Resources resources{folder.path(), &pictures};
    std::unique_ptr<engine::SdlWindowPlatform> platform;
    std::unique_ptr<engine::World> world;
    FocusWatcher* watcher = nullptr;
    engine::InputFrame lastInput;
};

TEST_F(SdlWindowPlatformTest, TheScreenshotShowsTheScene) {
    open();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(frame());
    auto shot = screenshot();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 320);
    ASSERT_EQ(shot->height(), 180);
    expectScene(*shot);
}

TEST_F(SdlWindowPlatformTest, TheOpenGlRendererDrawsTheSameScene) {
#if defined(__SANITIZE_ADDRESS__)
    // The OpenGL driver, unloaded at the end, leaves a few blocks behind that no longer
    // have a name to be told apart by; the software renderer's tests check our own code.
    __lsan::ScopedDisabler driverLeaks;
#endif
    // Has to follow the disabler, which covers only what is allocated while it lives.
    open("opengl");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(frame());
    auto shot = screenshot();
    ASSERT_TRUE(shot);
    expectScene(*shot);
}

TEST_F(SdlWindowPlatformTest, AWiderWindowLetterboxesThePictureAndPointersFollowIt) {
    open();
    SDL_SetWindowSize(platform->window(), 640, 180);
    // The window system may carry out the resize some frames later, so this tries up to 10 times,
    // 20 ms apart. If it never happens, the check of the shot's width fails.
    for (int i = 0; i < 10; ++i) {
        frame();
        int w = 0;
        SDL_GetRendererOutputSize(platform->renderer(), &w, nullptr);
        if (w == 640) break;
        SDL_Delay(20);
    }
    EXPECT_EQ(platform->screenWidth(), 320);  // the picture keeps its size at start
    auto shot = screenshot();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 640);
    // A 320 picture in 640 leaves 160 on each side: x 100 is in the left bar and 600 in the right
    // one, which starts at 480.
    EXPECT_EQ(at(*shot, 100, 90), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(at(*shot, 600, 90), (Color32{0, 0, 0, 255}));
    expectScene(*shot, 160);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = SDL_GetWindowID(platform->window());
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    // Point 60, 50 of the picture, behind the left bar of 160. Measured from the bottom, y becomes
    // 180 - 50 = 130.
    down.button.x = 160 + 60;
    down.button.y = 50;
    // Goes through SDL's queue, so it's the poll() inside frame() that must pick it up.
    SDL_PushEvent(&down);
    frame();
    ASSERT_EQ(lastInput.pointers.size(), 1u);
    EXPECT_EQ(lastInput.pointers[0].position,
              (engine::Vec2{60, 130}));  // origin at the bottom left
}

// The game's narrowest shape is 4:3: a portrait window shows a 4:3 picture across its width.
TEST_F(SdlWindowPlatformTest, APortraitWindowShowsTheLandscapePictureWholeBetweenBars) {
    // Width 180 at 4:3 gives a height of 135. The other 185 rows make two bars of about 92, so
    // rows 10 and 310 are black and 160 is inside the picture.
    open("software", 180, 320, 4.0 / 3.0);
    EXPECT_EQ(platform->screenWidth(), 180);
    EXPECT_EQ(platform->screenHeight(), 135);
    ASSERT_TRUE(frame());
    auto shot = screenshot();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->height(), 320);
    EXPECT_EQ(at(*shot, 90, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(at(*shot, 90, 310), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(at(*shot, 90, 160), kSky);
}

TEST_F(SdlWindowPlatformTest, FocusAndPauseNoticesReachTheComponents) {
    open();
    frame();
    platform->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), *world);  // as when it opens
    frame();
    // A gain with no loss before it is no change, so the components hear nothing.
    EXPECT_TRUE(watcher->focus.empty());
    // No key-up follows, so losing the focus must itself release Space.
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.state = SDL_PRESSED;
    press.key.keysym.scancode = SDL_SCANCODE_SPACE;
    platform->handleEvent(press, *world);
    platform->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), *world);
    frame();
    EXPECT_EQ(lastInput.buttons, 0u) << "a key held when the focus went stays held";
    platform->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), *world);
    SDL_Event background{}, foreground{}, unplugged{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    unplugged.type = SDL_CONTROLLERDEVICEREMOVED;
    // An ID that belongs to no pad this test plugged in.
    unplugged.cdevice.which = 42;
    platform->handleEvent(background, *world);
    platform->handleEvent(foreground, *world);
    platform->handleEvent(unplugged, *world);
    frame();
    // The first two are the window's loss and gain. The last false comes from the background,
    // foreground and unplugged events, since the window had no second loss.
    EXPECT_EQ(watcher->focus, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(watcher->paused, (std::vector<bool>{true, false}));
}

TEST_F(SdlWindowPlatformTest, F11AndAltEnterToggleFullscreenAndClosingEndsTheGame) {
    open();
    frame();
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.state = SDL_PRESSED;
    f11.key.keysym.scancode = SDL_SCANCODE_F11;
    platform->handleEvent(f11, *world);
    // The switch is made inside handleEvent(), with no frame in between.
    EXPECT_TRUE(SDL_GetWindowFlags(platform->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Copied from the F11 press to keep its type and pressed state; only the key and the modifier
    // change.
    SDL_Event altEnter = f11;
    altEnter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    altEnter.key.keysym.mod = KMOD_LALT;
    platform->handleEvent(altEnter, *world);
    EXPECT_FALSE(SDL_GetWindowFlags(platform->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_TRUE(frame());
    EXPECT_EQ(lastInput.buttons, 0u) << "Alt+Enter is no Submit";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // poll() reports the closing by its result, which frame() passes on.
    EXPECT_FALSE(frame());
}

TEST_F(SdlWindowPlatformTest, AnUnknownRendererIsRefusedWithTheChoices) {
    engine::SdlOptions options;
    options.renderer = "crayons";
    std::string error;
    // The refusal is a null pointer with a message, which must repeat the wrong name and offer a
    // valid one.
    EXPECT_FALSE(engine::createSdlPlatform(options, error));
    EXPECT_NE(error.find("crayons"), std::string::npos);
    EXPECT_NE(error.find("software"), std::string::npos);
}

// The program itself, as a player starts it.
std::string run(const std::string& command, int& status) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    // Reads until the child closes its end. Draining the pipe before pclose() keeps a child with
    // much output from blocking on a full pipe while this side waits for it.
    while (size_t n = fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    status = pclose(p);
    return out;
}

TEST(Brickfire, WithoutADisplaySuggestsHeadlessAndFails) {
    int status = 0;
    // Taking these variables away leaves SDL no display to find, even when the tests run on a
    // desktop. The macro is joined to its neighbours at compile time, so it must be a string
    // literal.
    std::string out =
        run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " BRICKFIRE_BINARY " --frames 1",
            status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST(Brickfire, SavesAScreenshotOfTheWindow) {
    enginetest::VirtualDisplay display;
    if (!display.ready()) GTEST_SKIP() << display.whyNot();
    enginetest::TempFolder folder;
    std::string shot = folder.path() + "/shot.png";
    int status = 0;
    std::string out =
        run(std::string(BRICKFIRE_BINARY) + " --window 400x300 --frames 3 --screenshot " + shot,
            status);
    ASSERT_EQ(status, 0) << out;
    auto image = engine::loadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 400);
    EXPECT_EQ(image->height(), 300);
}

}  // namespace

TEST_F(SdlWindowPlatformTest, AStillPictureIsShownOnceUntilSomethingMovesOrTheWindowIsShownAgain) {
    open();
    for (int i = 0; i < 5; ++i)  // the window's own first notices come and go
        ASSERT_TRUE(frame());
    // Later counts are compared with this one, because how many pictures the opening takes depends
    // on the window's first notices.
    const uint64_t settled = platform->picturesDrawn();
    EXPECT_GE(settled, 1u);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(frame());
    EXPECT_EQ(platform->picturesDrawn(), settled);
    world->find("upright")->transform().setPosition({-90, 40, 0});
    // Two frames for one move: the count may rise by one only, so the frame that finds nothing new
    // must not draw again.
    ASSERT_TRUE(frame());
    ASSERT_TRUE(frame());
    EXPECT_EQ(platform->picturesDrawn(), settled + 1);
    // Nothing moved, but a window shown again may have lost its contents, so the same picture has
    // to be presented once more.
    platform->handleEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED), *world);
    ASSERT_TRUE(frame());
    EXPECT_EQ(platform->picturesDrawn(), settled + 2);
    auto shot = screenshot();
    ASSERT_TRUE(shot);
    // The block's middle went from x 60 to 70, so 65, blue before, is now in the red half.
    EXPECT_EQ(at(*shot, 65, 50), kRed);  // the block moved 10 pixels right
    EXPECT_EQ(at(*shot, 75, 50), kBlue);
}
