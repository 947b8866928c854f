#pragma once
// Texts rendered by the font library. A font is chosen by role ("sans", "mono"; any other
// name is "sans") and pixel size; characters the font lacks (Chinese, for DejaVu) come
// from a fallback font, which is fetched when a text first needs it if no folder holds it. Rendered
// texts are kept in a cache, so an unchanged text is not rendered again; entries unused for a while
// are dropped.
//
// Each font file is open once, set to the size of the text being rendered: a face open at each
// size a screen ever used held some 200 KB apiece (its tables copied out of the file), and the
// fallback is opened only for a text that has characters the first font lacks.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/backend/sdl/FontFinder.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextRenderer {
public:
    // A rendered text, white: the colour and alpha are applied when it is drawn.
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    static constexpr uint64_t kKeepFrames = 180;  // unused this long, a text is dropped
    static constexpr int kMaxPixelSize = 512;

    SdlTextRenderer(SDL_Renderer* renderer, const FontFinder& finder);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // Lines split at '\n' are stacked and aligned (-1 left, 0 centre, 1 right). Nothing if
    // the text is empty or no font could be found.
    const Block* render(const std::string& text, const std::string& font, int pixelSize, int align);
    // Counts frames for the cache and drops what has not been used for kKeepFrames.
    void endFrame();

    bool hasFont() const { return !sansPath_.empty(); }
    size_t cachedCount() const { return cache_.size(); }
    uint64_t renderCount() const { return renders_; }  // texts rendered, not taken from the cache
    bool hasFallbackFont() const { return !fallbackPath_.empty(); }
    size_t openFontCount() const;  // font files open now

private:
    struct Entry {
        Block block;
        uint64_t lastUsed = 0;
    };
    // The font of a file set to a size; null if it cannot be opened or sized.
    TTF_Font* open(const std::string& path, int size);
    // Whether a text has a character the font lacks.
    static bool lacksAny(TTF_Font* font, const std::string& text);
    void fetchFallbackFor(const std::string& text, TTF_Font* primary);
    SDL_Surface* renderLine(const std::string& line, TTF_Font* primary, TTF_Font* fallback);
    SDL_Surface* renderBlock(const std::string& text, TTF_Font* primary, TTF_Font* fallback,
                             int align);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    FontFinder finder_;
    bool fallbackFetched_ = false;  // fetched, or tried and failed: never tried again
    bool ttfReady_ = false;
    std::string sansPath_, monoPath_, fallbackPath_;
    struct OpenFont {
        TTF_Font* font = nullptr;  // null: it could not be opened, not tried again
        int size = 0;
    };
    std::map<std::string, OpenFont> fonts_;  // by path
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
    uint64_t renders_ = 0;
};

}  // namespace engine
