// The level screen as the game draws it: world 1 level 1 of the game's own content, played by
// the bot, its frames' draw lists carried out by the SDL drawer into a 1280 x 720 window, and
// in the same run the bare loop of the same copies (plain SDL_RenderCopy of every picture the
// drawer copies, with nothing kept), the anchor the drawer is measured against. Three ways:
//   kept      the drawer as the window uses it: the cached layers (console, side panel, the
//             field's ground and walls, the trees) kept as pictures and copied
//   everyTime the same drawer with the layers drawn again on every frame, as before they
//             were kept
//   bareLoop  the anchor
// Needs a display:
//
//     xvfb-run -a build/release/bench/brickfire_bench --benchmark_filter=LevelDrawn

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "bench/game/PlayedLevel.h"
#include "bench/support/DrawWindow.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/QuadCopy.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/Graphics.h"

namespace {

constexpr int kWidth = bench::DrawWindow::kWidth, kHeight = bench::DrawWindow::kHeight;
constexpr int kFrames = 240;  // the frames drawn over and over, about four seconds of play

// The frames of a level in play, as draw lists, past its start screen.
struct LevelFrames {
    std::vector<engine::DrawList> lists;
    std::vector<std::string> textures;
    std::unique_ptr<bench::PlayedLevel> level;

    LevelFrames() {
        engine::log::setSink([](engine::log::Level, std::string_view) {});
        level = std::make_unique<bench::PlayedLevel>(BRICKFIRE_ASSET_DIR, 1, 1);
        level->world().graphics().setScreenSize(kWidth, kHeight);
        level->letTheBotPlay();
        level->keepGoing();
        level->frames(300);
        for (int i = 0; i < kFrames; ++i) {
            level->frame();
            lists.push_back(level->world().graphics().buildDrawList());
        }
        engine::log::setSink(nullptr);
        textures = level->world().graphics().textureNames();
        for (engine::DrawList& list : lists)
            list.textures = &textures;
    }
};

LevelFrames& frames() {
    static LevelFrames f;
    return f;
}

using Window = bench::DrawWindow;

Window* prepare(benchmark::State& state, const std::string& renderer) {
    engine::log::setLevel(engine::log::Level::Warning);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return nullptr;
    }
    LevelFrames& f = frames();
    Window* window = Window::get(renderer);
    if (!window) {
        state.SkipWithError(("no " + renderer + " renderer here").c_str());
        return nullptr;
    }
    window->textures->setResources(&f.level->world().resources());
    return window;
}

void LevelDrawn(benchmark::State& state, const std::string& renderer, bool keepLayers) {
    Window* window = prepare(state, renderer);
    if (!window) return;
    window->drawer->keepLayers(keepLayers);
    const std::vector<engine::DrawList>& lists = frames().lists;
    size_t next = 0;
    for (auto _ : state) {
        window->drawer->draw(lists[next], window->box);
        SDL_RenderPresent(window->renderer);
        next = (next + 1) % lists.size();
    }
    state.counters["quads"] = static_cast<double>(lists.front().quads.size());
    state.counters["layers"] = static_cast<double>(window->drawer->layers().layerCount());
}

// Each frame's pictures at their places, each one plain SDL_RenderCopy (or a copy with a
// turn), with nothing kept: what the drawer copies when it keeps nothing.
struct Copy {
    SDL_Texture* texture;
    SDL_Rect src, dst;
    double angle;
    SDL_RendererFlip flip;
};

std::vector<Copy> CopiesOf(Window& window, const engine::DrawList& list) {
    std::vector<Copy> copies;
    for (const engine::DrawCommand& c : list.commands) {
        if (c.kind == engine::DrawCommand::Kind::Text) {
            const engine::DrawText& text = list.texts[c.index];
            const int size = static_cast<int>(std::lround(text.pixelHeight * window.box.scale()));
            const auto* b = window.texts->render(text.text, text.font, size, text.align);
            if (!b) continue;
            engine::Vec2 a = window.box.toOutput(text.anchor);
            copies.push_back({b->texture,
                              {0, 0, b->width, b->height},
                              {static_cast<int>(a.x) - b->width / 2,
                               static_cast<int>(a.y) - b->height / 2, b->width, b->height},
                              0,
                              SDL_FLIP_NONE});
            continue;
        }
        if (c.kind != engine::DrawCommand::Kind::Quad) continue;
        const engine::DrawQuad& q = list.quads[c.index];
        if (q.texture < 0) continue;
        const auto* t =
            window.textures->get(q.texture, (*list.textures)[static_cast<size_t>(q.texture)]);
        engine::Vec2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = window.box.toOutput(q.corners[i]);
        auto fit = engine::QuadCopy::fit(corners);
        if (!t || !fit) continue;
        copies.push_back(
            {t->texture,
             {static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
              static_cast<int>(std::lround(q.source.w)), static_cast<int>(std::lround(q.source.h))},
             {static_cast<int>(fit->dest.x), static_cast<int>(fit->dest.y),
              static_cast<int>(fit->dest.w), static_cast<int>(fit->dest.h)},
             fit->angleDegrees(),
             fit->flipHorizontal ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
    }
    return copies;
}

void LevelBareLoop(benchmark::State& state, const std::string& renderer) {
    Window* window = prepare(state, renderer);
    if (!window) return;
    std::vector<std::vector<Copy>> frameCopies;
    for (const engine::DrawList& list : frames().lists)
        frameCopies.push_back(CopiesOf(*window, list));
    size_t next = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(window->renderer, 0, 0, 0, 255);
        SDL_RenderClear(window->renderer);
        for (const Copy& c : frameCopies[next]) {
            if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
                SDL_RenderCopy(window->renderer, c.texture, &c.src, &c.dst);
            else
                SDL_RenderCopyEx(window->renderer, c.texture, &c.src, &c.dst, c.angle, nullptr,
                                 c.flip);
        }
        SDL_RenderPresent(window->renderer);
        next = (next + 1) % frameCopies.size();
    }
    state.counters["copies"] = static_cast<double>(frameCopies.front().size());
}

// Only showing the picture: what every drawn frame costs whatever it draws.
void LevelPresentOnly(benchmark::State& state, const std::string& renderer) {
    Window* window = prepare(state, renderer);
    if (!window) return;
    for (auto _ : state)
        SDL_RenderPresent(window->renderer);
}

void Register() {
    for (const char* renderer : {"software", "opengl"}) {
        const std::string name = renderer;
        benchmark::RegisterBenchmark(("LevelDrawn/" + name + "/kept").c_str(), LevelDrawn, name,
                                     true)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LevelDrawn/" + name + "/everyTime").c_str(), LevelDrawn,
                                     name, false)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LevelDrawn/" + name + "/bareLoop").c_str(), LevelBareLoop,
                                     name)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LevelDrawn/" + name + "/presentOnly").c_str(),
                                     LevelPresentOnly, name)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (Register(), true);

}  // namespace
