#pragma once
// A world with the whole game installed from the built content, as the program runs it
// headless, and a player's hands: taps on buttons found by name, keys pressed for a frame,
// time passing at the program's fixed 60 frames a second.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/backend/png/Png.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"
#include "game/localisation/Localisation.h"
#include "game/world/SharedState.h"
#include "tests/support/WorldHelpers.h"

namespace testing_support {

// The game's worlds come and go in one process here as runs of the app do: each one
// starts from the shared state of a fresh process.
class FrontEndRun {
public:
    FrontEndRun(engine::Preferences& prefs, engine::Device& device, int width = 1280,
                int height = 720, engine::AudioOutput* sound = nullptr)
        : device_(device),
          resources_(BRICKFIRE_ASSET_DIR, &pictures_),
          world_({&prefs, &resources_, &device, sound}) {
        world_.graphics().setScreenSize(width, height);
        game::Install(world_);
    }
    ~FrontEndRun() { game::ResetSharedState(); }

    engine::World& world() { return world_; }
    const engine::World& world() const { return world_; }
    // Opens a screen; the language is the device's, chosen before the first screen as the
    // program does.
    void open(int scene) {
        game::Localisation::ChooseDeviceLanguage(device_);
        world_.loadSceneNow(scene);
    }

    // One frame with this input.
    void frame(const engine::InputFrame& input = {}) {
        world_.input().setFrame(input);
        world_.runFrame(kFrame);
    }
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i)
            frame();
    }
    // A key held for one frame, then let go.
    void press(engine::Button b) {
        engine::InputFrame down;
        down.buttons = engine::bit(b);
        frame(down);
        frame();
    }
    // A finger down and up again on the middle of the active object named `name`.
    void tap(const std::string& name) {
        engine::Object* o = world_.find(name);
        ASSERT_NE(o, nullptr) << "nothing named \"" << name << "\" is shown";
        ASSERT_NE(o->get<engine::UiRect>(), nullptr) << name;
        engine::Vec2 at = o->get<engine::UiRect>()->screenRect().center();
        engine::InputFrame down, up;
        down.pointers = {{engine::PointerEvent::Kind::Down, 1, at}};
        up.pointers = {{engine::PointerEvent::Kind::Up, 1, at}};
        frame(down);
        frame(up);
    }
    bool shown(const std::string& name) const { return world_.find(name) != nullptr; }
    // The text of the UI text on the object named `name`, or "(none)".
    std::string text(const std::string& name) const {
        engine::Object* o = world_.find(name);
        engine::UiText* t = o ? o->get<engine::UiText>() : nullptr;
        return t ? t->text.get() : "(none)";
    }
    int scene() const { return world_.sceneIndex(); }

private:
    engine::Device& device_;
    engine::PngDecoder pictures_;  // the shipped levels' pictures, for the editor's templates
    engine::Resources resources_;
    engine::World world_;
};

}  // namespace testing_support
