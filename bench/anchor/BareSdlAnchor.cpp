// The bare-SDL anchor of the window's figures: what SDL itself costs, with nothing of the
// game's. It starts as the game does (video, game pads and sound, a 1280 x 720 window, the
// software renderer, the game's font and one of its sounds), draws a text and one frame,
// plays the sound and ends; with --frames N it draws N frames of the copies a level frame
// makes (a backdrop, the field's 676 tiles scaled to their cells, 40 sprites blended, 30
// texts) at 60 frames a second. Linked to SDL2, SDL2_ttf and SDL2_mixer only.
//
//     brickfire_anchor SOUND.wav [--frames N] [--window WxH]
//
// Like the game with --verbose, it writes "start: the first frame is shown after N ms" to
// the standard error, so that scripts/window-figures times both alike.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kField = 26, kSprites = 40, kTexts = 30;
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Options {
    const char* sound = nullptr;
    int frames = 1;
    int width = 1280, height = 720;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--window" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else if (!o.sound && a.rfind("--", 0) != 0)
            o.sound = argv[i];
        else
            return false;
    }
    return o.sound != nullptr;
}

// A square picture of `side` pixels: opaque bricks, or a see-through round sprite.
SDL_Texture* Picture(SDL_Renderer* renderer, int side, bool seeThrough) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* pixels = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int dx = 2 * x - side, dy = 2 * y - side;
            const bool inside = !seeThrough || dx * dx + dy * dy < side * side;
            const bool mortar = y % 4 == 0 || (x + y / 4 * 4) % 8 == 0;
            pixels[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, mortar ? 90 : 156, mortar ? 90 : 74, 0, inside ? 255 : 0);
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return t;
}

struct Scene {
    SDL_Texture* text = nullptr;
    int textW = 0, textH = 0;
    SDL_Texture* backdrop = nullptr;  // the window's size, opaque: copied 1:1
    SDL_Texture* tile = nullptr;
    SDL_Texture* sprite = nullptr;
};

void DrawLevelFrame(SDL_Renderer* renderer, const Scene& scene, const Options& o, int frame) {
    SDL_RenderCopy(renderer, scene.backdrop, nullptr, nullptr);
    const int cell = o.height / (kField + 2), left = (o.width - cell * kField) / 2;
    const int top = (o.height - cell * kField) / 2;
    for (int row = 0; row < kField; ++row) {
        for (int column = 0; column < kField; ++column) {
            SDL_Rect to{left + column * cell, top + row * cell, cell, cell};
            SDL_RenderCopy(renderer, scene.tile, nullptr, &to);
        }
    }
    for (int i = 0; i < kSprites; ++i) {
        SDL_Rect to{left + (i * 97 + frame) % (cell * kField), top + (i * 53) % (cell * kField),
                    cell * 2, cell * 2};
        SDL_RenderCopy(renderer, scene.sprite, nullptr, &to);
    }
    for (int i = 0; i < kTexts; ++i) {
        SDL_Rect to{8 + i % 3 * 140, 40 + i / 3 * 60, scene.textW / 2, scene.textH / 2};
        SDL_RenderCopy(renderer, scene.text, nullptr, &to);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto began = std::chrono::steady_clock::now();
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: brickfire_anchor SOUND.wav [--frames N] [--window WxH]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_AUDIO) != 0 ||
        TTF_Init() != 0) {
        std::fprintf(stderr, "brickfire_anchor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                         o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // As the game's software renderer: the window system's own framebuffer, not OpenGL's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    TTF_Font* font = TTF_OpenFont(kFont, 24);
    if (!renderer || !font || Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "brickfire_anchor: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Chunk* sound = Mix_LoadWAV(o.sound);
    if (sound) Mix_PlayChannel(-1, sound, 0);

    Scene scene;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "STAGE 1", SDL_Color{255, 255, 255, 255});
    if (text) {
        scene.text = SDL_CreateTextureFromSurface(renderer, text);
        scene.textW = text->w;
        scene.textH = text->h;
        SDL_FreeSurface(text);
    }
    SDL_Rect whole{(o.width - scene.textW) / 2, (o.height - scene.textH) / 2, scene.textW,
                   scene.textH};
    SDL_SetRenderDrawColor(renderer, 40, 40, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, scene.text, nullptr, &whole);
    SDL_RenderPresent(renderer);
    const auto shown = std::chrono::steady_clock::now() - began;
    std::fprintf(stderr, "[debug] start: the first frame is shown after %lld ms\n",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::milliseconds>(shown).count()));

    if (o.frames > 1) {
        scene.backdrop = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window),
                                           SDL_TEXTUREACCESS_STATIC, o.width, o.height);
        {
            std::vector<Uint32> grey(static_cast<size_t>(o.width) * static_cast<size_t>(o.height),
                                     0xFF303038u);
            SDL_UpdateTexture(scene.backdrop, nullptr, grey.data(), o.width * 4);
        }
        scene.tile = Picture(renderer, 16, false);
        scene.sprite = Picture(renderer, 32, true);
        // Frames on a line of 60 a second, paced as the game paces them.
        const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / 60));
        auto next = std::chrono::steady_clock::now() + period;
        for (int frame = 2; frame <= o.frames; ++frame) {
            for (SDL_Event e; SDL_PollEvent(&e);) {
            }
            DrawLevelFrame(renderer, scene, o, frame);
            SDL_RenderPresent(renderer);
            const auto now = std::chrono::steady_clock::now();
            if (now > next + period)
                next = now;
            else if (now < next)
                std::this_thread::sleep_until(next);
            next += period;
        }
    }
    for (SDL_Texture* t : {scene.text, scene.backdrop, scene.tile, scene.sprite})
        if (t) SDL_DestroyTexture(t);
    Mix_HaltChannel(-1);
    if (sound) Mix_FreeChunk(sound);
    Mix_CloseAudio();
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
