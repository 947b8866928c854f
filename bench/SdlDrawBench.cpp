// One frame of a level-sized picture (700 tiles, 40 sprites, 30 texts) drawn by the SDL
// drawer, against a bare loop that draws the same pictures with plain SDL_RenderCopy
// calls, on the same renderer in the same run. Needs a display:
//
//     xvfb-run -a build/release/bench/brickfire_bench --benchmark_filter=Frame

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include "bench/support/DrawWindow.h"
#include "engine/backend/png/Png.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/QuadCopy.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Image.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"

namespace {

using engine::Color32;

constexpr int kWidth = bench::DrawWindow::kWidth, kHeight = bench::DrawWindow::kHeight;
// The field is 26 x 16 = 416 world units a side; the camera, the tile grid and the panel are all
// worked out from these two.
constexpr int kCell = 16, kField = 26;

// Pictures of the kind the game draws: opaque 16 x 16 wall tiles, tanks with see-through
// edges.
std::string writePictures() {
    auto dir = std::filesystem::temp_directory_path() / "brickfire-bench";
    std::filesystem::create_directories(dir / "Pics");
    engine::Image tiles(64, 64), tanks(64, 64, {0, 0, 0, 0});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Every fourth row is a joint, and upright joints come every 8 pixels, moved by 4 from
            // one course to the next: at x = 0 and 8 in rows 1 to 3, at x = 4 and 12 in rows 5 to
            // 7.
            bool mortar = y % 4 == 0 || (x + (y / 4) * 4) % 8 == 0;
            // Numbers the sixteen 16 x 16 cells 0 to 15 and gives each its own shade. The last
            // cell gives 15 * 14 = 210, and 150 + 210 / 2 = 255 is the most red a byte holds, so a
            // larger factor than 14 would wrap.
            auto kind = static_cast<uint8_t>((x / 16 + y / 16 * 4) * 14);
            tiles.setPixel(x, y,
                           mortar ? Color32{90, 90, 90, 255}
                                  : Color32{static_cast<uint8_t>(150 + kind / 2), 60, kind, 255});
            // Each cell gets an opaque body of 12 x 14 pixels, leaving 2 clear columns at either
            // side and 1 clear row above and below. Cells stay apart in the sheet, and the copies
            // need blending.
            int cx = x % 16, cy = y % 16;
            if (cx >= 2 && cx < 14 && cy >= 1 && cy < 15)
                tanks.setPixel(x, y, {200, 180, static_cast<uint8_t>(x * 3), 255});
        }
    }
    engine::savePng(tiles, (dir / "Pics/tiles.png").string());
    engine::savePng(tanks, (dir / "Pics/tanks.png").string());
    return dir.string();
}

// A world showing the level: the field's tiles, a panel of small tiles, tanks, and texts.
struct Level {
    // The order of these three members matters: the pictures are written and the resources built
    // before the world that points to them, and they are destroyed in the reverse order.
    engine::PngDecoder pictures;
    engine::Resources resources{writePictures(), &pictures};
    engine::World world{engine::WorldServices{nullptr, &resources, nullptr, nullptr}};

    Level() {
        auto& sprites = world.graphics().sprites();
        for (int i = 0; i < 16; ++i) {
            // Sprite i is cut from column i % 4 and row i / 4 of the sheet, the numbering
            // writePictures shades by: tile6 starts at pixel (32, 16).
            sprites.add({"tile" + std::to_string(i),
                         "Pics/tiles",
                         {i % 4 * 16, i / 4 * 16, 16, 16},
                         {0.5f, 0.5f},
                         1.f});
            sprites.add({"tank" + std::to_string(i),
                         "Pics/tanks",
                         {i % 4 * 16, i / 4 * 16, 16, 16},
                         {0.5f, 0.5f},
                         1.f});
        }
        world.graphics().setScreenSize(kWidth, kHeight);
        world.create("camera").add<engine::Camera>().orthoSize = kField * kCell / 2.f;
        // A fixed seed gives the same level on every run of a build, so figures from different
        // runs compare the same picture.
        std::mt19937 random(7);
        auto place = [&](const std::string& sprite, float x, float y, float z, float turn) {
            engine::Object& o = world.create(sprite);
            o.add<engine::SpriteRenderer>(world.graphics().sprite(sprite));
            o.transform().setPosition({x, y, z});
            o.transform().setEulerAngles({0, 0, turn});
        };
        // The centre of the first cell: -208 + 8 = -200. The last one is at -200 + 25 * 16 = 200,
        // so the field is centred on the world's origin.
        float origin = -kField * kCell / 2.f + kCell / 2.f;
        for (int y = 0; y < kField; ++y)
            for (int x = 0; x < kField; ++x)
                place("tile" + std::to_string(random() % 16), origin + x * kCell,
                      origin + y * kCell, 1, 0);
        // Two columns of 12, at x = 248 and 264, going down from y = 150 to -26. With the field's
        // 676 tiles they make the 700.
        for (int i = 0; i < 24; ++i)  // the panel beside the field
            place("tile3", kField * kCell / 2.f + 40 + i % 2 * kCell, 150 - i / 2 * kCell, 1, 0);
        // Turns are quarter turns only, so a square tank still covers an upright square on the
        // screen.
        for (int i = 0; i < 40; ++i)
            place("tank" + std::to_string(i % 16),
                  origin + static_cast<float>(random() % 26) * kCell,
                  origin + static_cast<float>(random() % 26) * kCell, 0,
                  static_cast<float>(random() % 4) * 90.f);
        engine::Object& ui = world.create("canvas");
        ui.add<engine::Canvas>();
        // Two columns of 15 labels, at a tenth and nine tenths of the width; i % 15 starts the
        // second column at the top again. Heights go from 0.95 down to 0.95 - 14 * 0.06 = 0.11.
        for (int i = 0; i < 30; ++i) {
            engine::Object& label = world.create("label", &ui);
            label.add<engine::UiRect>(
                engine::Vec2{i < 15 ? 0.1f : 0.9f, 0.95f - static_cast<float>(i % 15) * 0.06f},
                engine::Vec2{200, 30});
            auto& text = label.add<engine::UiText>();
            text.text = i == 0 ? "SCORE 12 400" : "Enemies " + std::to_string(i);
            text.fontSize = 22;
        }
    }
};

using Stage = bench::DrawWindow;

// Built on the first call and then shared by every benchmark here, so both ways of drawing get the
// same objects. That first call comes from prepare, outside the timed loops.
Level& level() {
    static Level l;
    return l;
}

// Returns null once it has marked the run as skipped, and the caller must then return without
// entering its loop. SDL counts the starts of a subsystem, so calling this for each benchmark is
// allowed.
Stage* prepare(benchmark::State& state, const std::string& renderer) {
    engine::log::setLevel(engine::log::Level::Warning);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return nullptr;
    }
    Stage* stage = Stage::get(renderer);
    if (!stage) state.SkipWithError(("no " + renderer + " renderer here").c_str());
    // Set on every call because the benchmarks of LevelDrawBench.cpp use DrawWindow too, with
    // resources of their own.
    if (stage) stage->textures->setResources(&level().resources);
    return stage;
}

void BM_FrameThroughDrawer(benchmark::State& state, const std::string& renderer) {
    Stage* stage = prepare(state, renderer);
    if (!stage) return;
    // The list is built once, ahead of the loop: the time covers drawing and presenting it, not
    // gathering it from the world.
    const engine::DrawList& list = level().world.graphics().buildDrawList();
    for (auto _ : state) {
        stage->drawer->draw(list, stage->box);
        SDL_RenderPresent(stage->renderer);
    }
    state.counters["quads"] = static_cast<double>(list.quads.size());
    state.counters["texts"] = static_cast<double>(list.texts.size());
}

// The same pictures at the same places, each one plain SDL_RenderCopy.
void BM_FrameBareLoop(benchmark::State& state, const std::string& renderer) {
    Stage* stage = prepare(state, renderer);
    if (!stage) return;
    const engine::DrawList& list = level().world.graphics().buildDrawList();
    stage->drawer->draw(list, stage->box);  // loads the textures and renders the texts
    // The textures are borrowed from the window's texture cache and text renderer. Nothing here
    // frees them, and they must stay alive until the loop below ends.
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src, dst;
    };
    std::vector<Copy> copies;
    for (const engine::DrawQuad& q : list.quads) {
        const auto* t =
            stage->textures->get(q.texture, (*list.textures)[static_cast<size_t>(q.texture)]);
        engine::Vec2 c[4];
        for (int i = 0; i < 4; ++i)
            c[i] = stage->box.toOutput(q.corners[i]);
        auto fit = engine::QuadCopy::fit(c);
        // A quad without a texture or a fitting rectangle is left out, so the "copies" counter can
        // be lower than quads and texts together.
        if (!t || !fit) continue;
        SDL_Rect src{static_cast<int>(q.source.x), static_cast<int>(q.source.y),
                     static_cast<int>(q.source.w), static_cast<int>(q.source.h)};
        // Only the rectangle is taken from the fit, not its angle, as SDL_RenderCopy cannot turn a
        // picture. A turned tank is copied upright, over the same number of pixels.
        copies.push_back({t->texture,
                          src,
                          {static_cast<int>(fit->dest.x), static_cast<int>(fit->dest.y),
                           static_cast<int>(fit->dest.w), static_cast<int>(fit->dest.h)}});
    }
    for (const engine::DrawText& text : list.texts) {
        const auto* b = stage->texts->render(text.text, text.font,
                                             static_cast<int>(std::lround(text.pixelHeight)), 0);
        if (!b) continue;
        // The text is centred on its anchor, in whole pixels: with the anchor at x = 128 and a
        // width of 101, the left edge is 128 - 50 = 78.
        engine::Vec2 a = stage->box.toOutput(text.anchor);
        copies.push_back({b->texture,
                          {0, 0, b->width, b->height},
                          {static_cast<int>(a.x) - b->width / 2,
                           static_cast<int>(a.y) - b->height / 2, b->width, b->height}});
    }
    // Lookups, corner arithmetic and text rendering are all done by now, leaving only SDL's own
    // calls to be timed. Texts were added after the quads, so they are copied on top.
    for (auto _ : state) {
        SDL_SetRenderDrawColor(stage->renderer, 0, 0, 0, 255);
        SDL_RenderClear(stage->renderer);
        for (const Copy& c : copies)
            SDL_RenderCopy(stage->renderer, c.texture, &c.src, &c.dst);
        SDL_RenderPresent(stage->renderer);
    }
    state.counters["copies"] = static_cast<double>(copies.size());
}

// Process CPU time counts all the threads of the process, so work a renderer hands to threads of
// its own is included. Both ways are measured like this, or their figures could not be compared.
BENCHMARK_CAPTURE(BM_FrameThroughDrawer, software, std::string("software"))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameBareLoop, software, std::string("software"))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameThroughDrawer, opengl, std::string("opengl"))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameBareLoop, opengl, std::string("opengl"))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
