/*
 * Turns texts into white textures and keeps them for later frames. render() looks in the cache
 * first; on a miss it sets the font of the wanted role to the size, fetches or opens the fallback
 * if characters are missing, draws the lines on a surface and makes a texture of it. The open
 * fonts are shared by all sizes, so a font's size holds only until the next open() of the same
 * file. endFrame() has to be called once a frame, since its count is the clock by which old
 * entries are dropped.
 */
#include "engine/backend/sdl/SdlTextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine {

namespace {

constexpr const char* kSansFile = "DejaVuSans.ttf";
constexpr const char* kMonoFile = "DejaVuSansMono.ttf";
constexpr const char* kFallbackFile = "wqy-microhei.ttc";  // Chinese, Japanese, Korean

// Always gives at least one line, and a trailing '\n' gives an empty last one: "a\nb\n" becomes
// "a", "b" and "".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A stretch of a line drawn in one font. The font is borrowed from fonts_ and must not be closed
// here.
struct Run {
    TTF_Font* font;
    std::string text;
};

}  // namespace

// Settles which file serves each role. If the library cannot start, the paths stay empty,
// hasFont() is false and render() returns null for every text.
SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, const FontFinder& finder)
    : renderer_(renderer), finder_(finder) {
    if (TTF_Init() != 0) {
        log::error("the font library cannot start (", TTF_GetError(), "): texts are not drawn");
        return;
    }
    ttfReady_ = true;
    std::string sans = finder.find(kSansFile).value_or("");
    std::string mono = finder.find(kMonoFile).value_or("");
    fallbackPath_ = finder.find(kFallbackFile).value_or("");
    // No warning when the font can still be fetched: fetchFallbackFor() reports it if that fails.
    if (fallbackPath_.empty() && !finder.canFetch())
        log::warn("font ", kFallbackFile, " not found: Chinese texts show empty boxes");
    if (sans.empty()) {
        sans = fallbackPath_;
        if (sans.empty())
            log::error("font ", kSansFile, " not found, nor any fallback: texts are not drawn");
        else
            log::warn("font ", kSansFile, " not found: texts use ", sans);
    }
    // This comes after the sans choice, so a missing mono font may end up as the fallback file
    // too.
    if (mono.empty() && !sans.empty()) {
        mono = sans;
        log::warn("font ", kMonoFile, " not found: texts use ", sans);
    }
    sansPath_ = sans;
    monoPath_ = mono;
}

// Fonts must be closed before TTF_Quit, which is called only if TTF_Init succeeded. The textures
// belong to the renderer, so it has to outlive this object.
SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, entry] : cache_)
        drop(entry);
    for (auto& [path, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
    if (ttfReady_) TTF_Quit();
}

void SdlTextRenderer::drop(Entry& e) {
    if (e.block.texture) SDL_DestroyTexture(e.block.texture);
    e.block.texture = nullptr;
}

TTF_Font* SdlTextRenderer::open(const std::string& path, int size) {
    if (path.empty()) return nullptr;
    // The entry is made before the file is opened, so a failure leaves a null font behind and
    // later calls return it without trying the file again.
    auto [it, first] = fonts_.try_emplace(path);
    OpenFont& open = it->second;
    if (first) {
        open.font = TTF_OpenFontIndex(path.c_str(), size, 0);
        open.size = size;
        if (!open.font) log::error("font \"", path, "\" cannot be opened: ", TTF_GetError());
        return open.font;
    }
    // Sized again as opening it at that size would: its glyphs made so far are dropped.
    if (open.font && open.size != size) {
        // On failure the recorded size stays as it was, so the next call for this size tries
        // again.
        if (TTF_SetFontSize(open.font, size) != 0) {
            log::error("font \"", path, "\" cannot be set to ", size, " pixels: ", TTF_GetError());
            return nullptr;
        }
        open.size = size;
    }
    return open.font;
}

size_t SdlTextRenderer::openFontCount() const {
    return static_cast<size_t>(
        std::count_if(fonts_.begin(), fonts_.end(), [](const auto& f) { return f.second.font; }));
}

bool SdlTextRenderer::lacksAny(TTF_Font* font, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = utf8::Next(text, i);
        // Line breaks are split off before drawing, so a font without a glyph for '\n' does not
        // bring in the fallback.
        if (cp != '\n' && !TTF_GlyphIsProvided32(font, cp)) return true;
    }
    return false;
}

void SdlTextRenderer::fetchFallbackFor(const std::string& text, TTF_Font* primary) {
    // Does nothing if the fallback is already known, was tried before, or cannot be fetched.
    // Otherwise the first visible character missing from the primary font starts the fetch; spaces
    // and control characters do not.
    if (!fallbackPath_.empty() || fallbackFetched_ || !finder_.canFetch()) return;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = utf8::Next(text, i);
        if (cp <= ' ' || TTF_GlyphIsProvided32(primary, cp)) continue;
        // Set before the outcome is known, so a failed fetch is not repeated for each new text.
        fallbackFetched_ = true;
        log::info("fetching font ", kFallbackFile, " for \"", text, "\"");
        fallbackPath_ = finder_.fetch(kFallbackFile).value_or("");
        if (fallbackPath_.empty())
            log::warn("font ", kFallbackFile, " cannot be had: Chinese texts show empty boxes");
        return;
    }
}

SDL_Surface* SdlTextRenderer::renderLine(const std::string& line, TTF_Font* primary,
                                         TTF_Font* fallback) {
    // Split the line into runs of one font: each character from the first font that has it.
    std::vector<Run> runs;
    // A word in Latin letters, a Chinese word, a space and "3" make three runs: the space stays
    // with the Chinese word and the digit goes back to the primary font. A character neither font
    // has stays with the primary.
    for (size_t i = 0; i < line.size();) {
        size_t from = i;
        uint32_t cp = utf8::Next(line, i);
        TTF_Font* font = primary;
        if (cp == ' ' && !runs.empty())
            font = runs.back().font;  // a space never splits a run
        else if (fallback && !TTF_GlyphIsProvided32(primary, cp) &&
                 TTF_GlyphIsProvided32(fallback, cp))
            font = fallback;
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text.append(line, from, i - from);
    }
    // Descent is negative, below the baseline. With ascents 22 and 25 and descents -6 and -5, the
    // line is 25 + 6 = 31 high and the run with ascent 22 starts at y = 3, so both share a
    // baseline.
    int ascent = TTF_FontAscent(primary), descent = TTF_FontDescent(primary);
    for (const Run& r : runs) {
        ascent = std::max(ascent, TTF_FontAscent(r.font));
        descent = std::min(descent, TTF_FontDescent(r.font));
    }
    std::vector<SDL_Surface*> parts;
    int width = 0;
    for (const Run& r : runs) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(r.font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) {
            log::error("text \"", r.text, "\" cannot be rendered: ", TTF_GetError());
            continue;
        }
        parts.push_back(s);
        width += s->w;
    }
    // At least one pixel wide, so an empty line still gives a surface with the font's height and
    // keeps its place in a block.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), ascent - descent, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    size_t part = 0;
    for (const Run& r : runs) {
        if (part >= parts.size()) break;
        SDL_Surface* s = parts[part++];
        if (out) {
            // Copies the pixels with their alpha; blending them onto the transparent surface would
            // change the soft edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - TTF_FontAscent(r.font), s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &at);
        }
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

SDL_Surface* SdlTextRenderer::renderBlock(const std::string& text, TTF_Font* primary,
                                          TTF_Font* fallback, int align) {
    std::vector<std::string> lines = splitLines(text);
    // A single line needs no alignment, which is why render() leaves `align` out of its key.
    if (lines.size() == 1) return renderLine(lines[0], primary, fallback);
    int step = TTF_FontLineSkip(primary);
    std::vector<SDL_Surface*> rendered;
    int width = 1, lastHeight = step;
    for (const std::string& l : lines) {
        SDL_Surface* s = renderLine(l, primary, fallback);
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
        lastHeight = s ? s->h : step;
    }
    // Lines start one step apart, and the last counts with its full height: three lines with step
    // 28 and a last height of 30 give 2 * 28 + 30 = 86.
    int height = step * static_cast<int>(lines.size() - 1) + lastHeight;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        if (out) {
            int x = align < 0 ? 0 : align > 0 ? width - s->w : (width - s->w) / 2;
            SDL_Rect at{x, step * static_cast<int>(i), s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &at);
        }
        SDL_FreeSurface(s);
    }
    return out;
}

// The returned block belongs to the cache and may be dropped by a later endFrame(), so ask again
// each frame rather than keep the pointer.
const SdlTextRenderer::Block* SdlTextRenderer::render(const std::string& text,
                                                      const std::string& font, int pixelSize,
                                                      int align) {
    if (text.empty() || !hasFont()) return nullptr;
    int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    bool mono = font == "mono";
    bool multiLine = text.find('\n') != std::string::npos;
    // The key is role, size, alignment for several lines, a separator and the text: "s24" and
    // "Hello" for a single line. The size is clamped first, so 600 and 512 share an entry.
    std::string key(mono ? "m" : "s");
    key += std::to_string(size);
    if (multiLine) key += std::to_string(align);
    key += '\x1f';
    key += text;
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.block.texture ? &it->second.block : nullptr;
    }
    ++renders_;
    // The entry exists before anything is drawn. If a step below fails it keeps a null texture,
    // and the same text returns null from the cache instead of failing and logging again each
    // frame.
    Entry& entry = cache_[key];
    entry.lastUsed = frame_;
    TTF_Font* primary = open(mono ? monoPath_ : sansPath_, size);
    if (!primary) return nullptr;
    fetchFallbackFor(text, primary);
    // When the fallback file already stands in for the primary font, looking in it a second time
    // would find nothing new.
    const bool fallbackDiffers = fallbackPath_ != (mono ? monoPath_ : sansPath_);
    TTF_Font* fallback =
        fallbackDiffers && lacksAny(primary, text) ? open(fallbackPath_, size) : nullptr;
    SDL_Surface* surface = renderBlock(text, primary, fallback, align);
    if (!surface) return nullptr;
    entry.block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.block.width = surface->w;
    entry.block.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.block.texture) {
        log::error("text \"", text, "\" cannot be made a texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.block.texture, SDL_BLENDMODE_BLEND);
    return &entry.block;
}

void SdlTextRenderer::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // The sweep runs every 60 frames, so an entry can outlive kKeepFrames a little: one last
        // used at frame 10 is 170 old at frame 180 and is dropped at frame 240.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            drop(it->second);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
