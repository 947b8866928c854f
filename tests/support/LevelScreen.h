#pragma once
// The level screen as the game opens it, with this build's content (atlases, level pictures,
// sounds), on a screen of a chosen size, frame by frame at 60 frames a second; and what a
// player sees of it: the screen rectangles of its controls and pictures, clicks and keys.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/png/Png.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiRect.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"
#include "game/bonuses/BonusStats.h"
#include "game/frontend/SceneIndex.h"
#include "game/world/SharedState.h"
#include "tests/support/WorldHelpers.h"

namespace testing_support {

class LevelScreen {
public:
    // A `w` x `h` screen, with the preference "Buttons" given (none: absent).
    LevelScreen(int w, int h, const char* buttons = "00")
        : resources(BRICKFIRE_ASSET_DIR, &pictures),
          world({&prefs, &resources, &device, nullptr}),
          width_(static_cast<float>(w)),
          height_(static_cast<float>(h)) {
        engine::log::setLevel(engine::log::Level::Warning);
        world.graphics().setScreenSize(w, h);
        if (buttons) prefs.setString("Buttons", buttons);
        prefs.setInt("ControlsHint", 1);  // the first-time hint has been seen
        game::Install(world);
    }
    ~LevelScreen() {
        game::ResetSharedState();
        game::ResetBonusStats();
        engine::log::setLevel(engine::log::Level::Info);
    }
    LevelScreen(const LevelScreen&) = delete;
    LevelScreen& operator=(const LevelScreen&) = delete;

    // Level `level` of world `worldNumber`; not `chosen`: the screen opens as the level
    // chooser of that world. Its first frame runs, unless `firstFrame` is false.
    void Open(int worldNumber, int level, bool chosen = true, bool firstFrame = true) {
        game::DestroyLevelObjects();  // as the game does before it loads the screen again
        game::ResetLevelCounters();
        game::OpenScene(world, worldNumber, level);
        game::shared().LevelSelected = chosen;
        world.loadSceneNow(game::scenes::kLevel);
        if (firstFrame) Frames(1);
    }
    void Frames(int n) { runFrames(world, n); }
    void Seconds(double s) { runFor(world, s); }

    engine::Object* Find(const std::string& name) const { return world.find(name); }
    engine::Object& Named(const std::string& name) const {
        engine::Object* o = world.find(name);
        if (!o) ADD_FAILURE() << "no object named \"" << name << "\"";
        return o ? *o : *world.roots().front();
    }
    template <class T>
    T& Get(const std::string& name) const {
        T* c = Named(name).get<T>();
        if (!c) ADD_FAILURE() << "\"" << name << "\" has no such component";
        return *c;
    }
    engine::UiButton& Button(const std::string& name) const { return Get<engine::UiButton>(name); }

    // Screen pixels, origin at the bottom left.
    engine::Rect ScreenRectOf(const engine::Object& o) const {
        if (const auto* rect = o.get<engine::UiRect>()) return rect->screenRect();
        if (const auto* sprite = o.get<engine::SpriteRenderer>())
            return WorldToScreen(sprite->worldBounds());
        ADD_FAILURE() << "\"" << o.name() << "\" is neither a UI element nor a picture";
        return {};
    }
    engine::Rect ScreenRect(const std::string& name) const { return ScreenRectOf(Named(name)); }
    engine::Rect WorldToScreen(const engine::Rect& r) const {
        const engine::Camera& cam = Get<engine::Camera>("Main Camera");
        engine::Rect view = cam.worldView(width_, height_);
        engine::Rect px = cam.pixelViewport(width_, height_);
        float sx = px.w / view.w, sy = px.h / view.h;
        return {px.x + (r.x - view.x) * sx, px.y + (r.y - view.y) * sy, r.w * sx, r.h * sy};
    }
    engine::Rect Screen() const { return {0, 0, width_, height_}; }

    // A tap in the middle of a button, as a player's finger gives it.
    void Tap(const std::string& name) {
        engine::Vec2 at = ScreenRect(name).center();
        Input({{engine::PointerEvent::Kind::Down, 1, at}});
        Input({{engine::PointerEvent::Kind::Up, 1, at}});
    }
    // One frame with the keys (or pad buttons) held, then one with them let go.
    void Press(engine::Button key) {
        engine::InputFrame f;
        f.buttons = engine::bit(key);
        world.input().setFrame(f);
        Frames(1);
        world.input().setFrame({});
        Frames(1);
    }

    engine::Preferences prefs;
    engine::PngDecoder pictures;
    engine::Resources resources;
    engine::Device device;
    engine::World world;

private:
    float width_, height_;
    void Input(std::vector<engine::PointerEvent> events) {
        engine::InputFrame f;
        f.pointers = std::move(events);
        world.input().setFrame(f);
        Frames(1);
    }
};

}  // namespace testing_support
