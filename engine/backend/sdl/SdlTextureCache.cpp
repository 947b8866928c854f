/*
 * Loads pictures as textures when they are first drawn and gives them back when they fall out of
 * use. get() finds a picture by id or name and stamps it with the current draw count; endDraw()
 * advances that count and frees what has gone undrawn. Alongside each picture it keeps which
 * pixels are opaque, and turned or mirrored copies of parts. For the software renderer, pictures
 * are streaming textures whose pixels can be read back, which turnedPart() and scalePartInto()
 * depend on. Pictures stay at fixed addresses in byName_, since byId_ and the keys of turned_
 * point at them.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/ImageDecoder.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {

// A picture held as R, G, B, A bytes, rows from the top, as a texture.
SDL_Texture* makeTexture(SDL_Renderer* renderer, const Color32* pixels, int width, int height) {
    // The surface only borrows the pixels, and the texture gets its own copy, so the caller's
    // array may go once this returns.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Whether each pixel is opaque, one bit a pixel; nothing kept when all are.
void noteOpacity(SdlTextureCache::Texture& t, const PixelRows& rows) {
    // The scan stops after the first row with a pixel that is not opaque; only then is the bit map
    // built.
    t.allOpaque = true;
    for (int y = 0; y < t.height && t.allOpaque; ++y) {
        const auto* row = reinterpret_cast<const Color32*>(rows.first + y * rows.pitch);
        t.allOpaque = std::all_of(row, row + t.width, [](Color32 c) { return c.a == 255; });
    }
    if (t.allOpaque) return;
    const size_t count = static_cast<size_t>(t.width) * static_cast<size_t>(t.height);
    // Rounded up to whole words of 64 bits. In a picture 100 wide, pixel (5, 1) has index 105 and
    // so is bit 41 of word 1.
    t.opaquePixels.assign((count + 63) / 64, 0);
    size_t i = 0;
    for (int y = 0; y < t.height; ++y) {
        const auto* row = reinterpret_cast<const Color32*>(rows.first + y * rows.pitch);
        for (int x = 0; x < t.width; ++x, ++i)
            t.opaquePixels[i / 64] |= static_cast<uint64_t>(row[x].a == 255) << (i % 64);
    }
}

// The renderer's nearest scaling walks the source in steps of 16.16 fixed point, truncated,
// from half a step in: output pixel i shows source pixel (step / 2 + i * step) >> 16.
class NearestSteps {
public:
    // `to` must not be 0, and `from` must be below 65536 to survive the shift. From 3 to 6 the
    // step is 32768 and the outputs show sources 0, 0, 1, 1, 2, 2; from 4 to 2 they show 1 and 3.
    // For i below `to`, the result stays below `from`.
    NearestSteps(int from, int to)
        : step_((static_cast<uint32_t>(from) << 16) / static_cast<uint32_t>(to)) {}
    int at(int i) const {
        return static_cast<int>((step_ / 2 + static_cast<uint32_t>(i) * step_) >> 16);
    }

private:
    uint32_t step_;
};

bool inside(const SDL_Rect& r, int width, int height) {
    // An empty rectangle is refused as well, so a true answer also means width and height are at
    // least 1 and can be divided by.
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= width && r.y + r.h <= height;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // If the renderer cannot be queried it counts as not software, and pictures go through a
    // staging copy.
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlTextureCache::~SdlTextureCache() {
    clear();
}

// All four tables are emptied together, because byId_ and turned_ hold pointers into byName_.
// Textures got earlier from this cache are invalid afterwards.
void SdlTextureCache::clear() {
    for (auto& [key, t] : turned_)
        SDL_DestroyTexture(t);
    turned_.clear();
    for (auto& [width, s] : strips_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    strips_.clear();
    for (auto& [name, t] : byName_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    byName_.clear();
    byId_.clear();
}

void SdlTextureCache::setResources(const Resources* resources) {
    // The same name may mean another picture in other resources, so a change empties the cache;
    // setting the same resources again costs nothing.
    if (resources == resources_) return;
    clear();
    resources_ = resources;
}

SdlTextureCache::Texture SdlTextureCache::load(const std::string& name) {
    if (!resources_) {
        log::error("picture \"", name, "\" cannot be loaded: no resources are set");
        return {};
    }
    Texture t;
    std::vector<Color32> staging;  // where the texture cannot take the picture in place
    PixelRows rows;
    bool locked = false;
    // Called back with the picture's size, this says where the decoder shall write its rows. It
    // also notes that place in `rows` for noteOpacity().
    auto rowsFor = [&](int width, int height) -> std::optional<PixelRows> {
        t.width = width;
        t.height = height;
        // The software renderer's streaming texture is plain memory, written in place.
        if (software_) {
            t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, width, height);
            void* pixels = nullptr;
            int pitch = 0;
            locked = t.texture && SDL_LockTexture(t.texture, nullptr, &pixels, &pitch) == 0;
            if (locked) return rows = {static_cast<uint8_t*>(pixels), static_cast<size_t>(pitch)};
            // The texture could not be locked: give it up and decode into staging, as for other
            // renderers.
            if (t.texture) SDL_DestroyTexture(t.texture);
            t.texture = nullptr;
        }
        staging.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        return rows = {reinterpret_cast<uint8_t*>(staging.data()),
                       static_cast<size_t>(width) * sizeof(Color32)};
    };
    const bool decoded = resources_->loadImageInto(name, rowsFor);  // logs what went wrong
    // Must come before the unlock, since `rows` may point into the locked texture's memory.
    if (decoded) noteOpacity(t, rows);
    // Unlocked whether or not decoding worked; a failed picture's texture is destroyed below.
    if (locked) SDL_UnlockTexture(t.texture);
    if (decoded && !locked) t.texture = makeTexture(renderer_, staging.data(), t.width, t.height);
    if (!decoded || !t.texture) {
        if (decoded)
            log::error("picture \"", name, "\" cannot be made a texture: ", SDL_GetError());
        if (t.texture) SDL_DestroyTexture(t.texture);
        return {};
    }
    // Needed for a texture filled in place; makeTexture() has already set both on one made from
    // staging.
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    log::debug("picture \"", name, "\" decoded: ", t.width, "x", t.height);
    return t;
}

// Locking works only on streaming textures, which load() makes for the software renderer alone.
// For other pictures, or if the conversion fails, the result is empty.
std::vector<Color32> SdlTextureCache::readPart(const Texture& t, const SDL_Rect& part) {
    Uint32 format = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(t.texture, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_LockTexture(t.texture, &part, &pixels, &pitch) != 0)
        return {};
    std::vector<Color32> out(static_cast<size_t>(part.w) * static_cast<size_t>(part.h));
    const int converted = SDL_ConvertPixels(part.w, part.h, format, pixels, pitch,
                                            SDL_PIXELFORMAT_RGBA32, out.data(), part.w * 4);
    SDL_UnlockTexture(t.texture);
    if (converted != 0) out.clear();
    return out;
}

const SdlTextureCache::Texture* SdlTextureCache::get(int id, const std::string& name) {
    if (id < 0) return nullptr;
    auto index = static_cast<size_t>(id);
    // The quick way, without a search by name. The name is compared too, so an id that now stands
    // for another picture is looked up afresh.
    if (index < byId_.size() && byId_[index].second && byId_[index].first == name) {
        return drawnNow(*byId_[index].second, name);
    }
    auto it = byName_.find(name);
    if (it == byName_.end()) {
        Texture notYetLoaded;
        // Marks the new entry as having nothing loaded, so drawnNow() loads it right away.
        notYetLoaded.letGo = true;
        it = byName_.emplace(name, std::move(notYetLoaded)).first;
    }
    if (index >= byId_.size()) byId_.resize(index + 1);
    // Ids with the same name share one picture, so letting go of one id lets go of it for the
    // others too.
    byId_[index] = {name, &it->second};
    return drawnNow(it->second, name);
}

// A picture never loaded or given back is loaded when it is drawn.
const SdlTextureCache::Texture* SdlTextureCache::drawnNow(Texture& t, const std::string& name) {
    if (t.letGo) t = load(name);
    // Stamped after loading, because load() replaces the whole entry, stamp included.
    t.lastDrawn = draws_;
    return t.texture ? &t : nullptr;
}

bool SdlTextureCache::opaque(const Texture& t, const SDL_Rect& part) {
    if (t.allOpaque) return true;
    // Only the piece inside the picture is judged: in a picture 64 wide, a part from x = 60 with
    // width 10 is checked from 60 to 63. A part wholly outside is not opaque.
    int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    int x1 = std::min(part.x + part.w, t.width), y1 = std::min(part.y + part.h, t.height);
    if (x0 >= x1 || y0 >= y1 || t.opaquePixels.empty()) return false;
    // Four coordinates of 16 bits each, so the sides of a picture must stay below 65536 for keys
    // to be distinct.
    uint64_t key = static_cast<uint64_t>(x0) | static_cast<uint64_t>(y0) << 16 |
                   static_cast<uint64_t>(x1) << 32 | static_cast<uint64_t>(y1) << 48;
    auto it = t.opaqueParts.find(key);
    if (it != t.opaqueParts.end()) return it->second;
    bool all = true;
    for (int y = y0; y < y1 && all; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(t.width);
        for (size_t i = row + static_cast<size_t>(x0); i < row + static_cast<size_t>(x1) && all;
             ++i)
            all = (t.opaquePixels[i / 64] >> (i % 64) & 1) != 0;
    }
    // Remembered for each clipped part, so the pixels are walked once. The answers go with the
    // picture when it is let go.
    t.opaqueParts.emplace(key, all);
    return all;
}

SDL_Texture* SdlTextureCache::turnedPart(const Texture& t, const SDL_Rect& part, int quarterTurns,
                                         bool mirrored) {
    // The last number joins turns and mirroring: one turn mirrored is 1 * 2 + 1 = 3. quarterTurns
    // is expected from 0 to 3, and the picture's address stands for its name.
    auto key =
        std::make_tuple(&t, part.x, part.y, part.w, part.h, quarterTurns * 2 + (mirrored ? 1 : 0));
    auto it = turned_.find(key);
    if (it != turned_.end()) return it->second;
    // The entry is made first, so a part that cannot be turned is kept as null and not tried again
    // until its picture is let go.
    SDL_Texture*& made = turned_[key];
    if (part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > t.width ||
        part.y + part.h > t.height)
        return made = nullptr;
    const std::vector<Color32> pixels = readPart(t, part);
    if (pixels.empty()) return made = nullptr;
    bool side = quarterTurns % 2 != 0;
    int w = side ? part.h : part.w, h = side ? part.w : part.h;
    std::vector<Color32> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int sy = 0; sy < part.h; ++sy) {
        for (int sx = 0; sx < part.w; ++sx) {
            int x = mirrored ? part.w - 1 - sx : sx, y = sy;  // mirrored first, then turned
            // Each turn swaps the sides, so the height alternates. In a part 3 wide and 2 high,
            // pixel (0, 0) goes to (1, 0) after one turn, the top right of a 2 by 3 result, and to
            // (2, 1) after two.
            for (int k = 0; k < quarterTurns; ++k) {
                int height = k % 2 == 0 ? part.h : part.w;
                int turnedX = height - 1 - y, turnedY = x;  // a clockwise quarter turn
                x = turnedX;
                y = turnedY;
            }
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                pixels[static_cast<size_t>(sy) * static_cast<size_t>(part.w) +
                       static_cast<size_t>(sx)];
        }
    }
    return made = makeTexture(renderer_, out.data(), w, h);
}

// Scales `part` to width by height but writes only `area` of the result, at the strip's top left
// corner. Taller results are thus made in several calls of at most kStripRows rows. The strip must
// be at least area.w wide. On false, no pixels have been written.
bool SdlTextureCache::scalePartInto(const Texture& t, const SDL_Rect& part, int width, int height,
                                    const SDL_Rect& area, SDL_Texture* strip) {
    Uint32 format = 0;
    if (!strip || !inside(part, t.width, t.height) || !inside(area, width, height) ||
        area.h > kStripRows || SDL_QueryTexture(t.texture, &format, nullptr, nullptr, nullptr) != 0)
        return false;
    // The strip is in the renderer's format for scaled copies: red and blue change places
    // from a picture in R, G, B, A bytes.
    const bool swapRedAndBlue = format == SDL_PIXELFORMAT_ABGR8888;
    if (!swapRedAndBlue && format != SDL_PIXELFORMAT_ARGB8888) return false;
    const NearestSteps across(part.w, width), down(part.h, height);
    // The source column of each output pixel is worked out once for all rows. With a part at x =
    // 16, 8 wide and scaled to 16, an area from x = 4 starts at column 16 + 2 = 18. The vector is
    // a member so its memory is used again.
    columns_.resize(static_cast<size_t>(area.w));
    for (int x = 0; x < area.w; ++x)
        columns_[static_cast<size_t>(x)] = part.x + across.at(area.x + x);
    void *from = nullptr, *to = nullptr;
    int fromPitch = 0, toPitch = 0;
    const SDL_Rect rows{0, 0, area.w, area.h};
    if (SDL_LockTexture(t.texture, nullptr, &from, &fromPitch) != 0) return false;
    if (SDL_LockTexture(strip, &rows, &to, &toPitch) != 0) {
        // Every way out has to release the picture's lock, or it would stay locked when drawn.
        SDL_UnlockTexture(t.texture);
        return false;
    }
    for (int y = 0; y < area.h; ++y) {
        // The whole picture is locked, so rows count from its top and the part's offset is added
        // here.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(from) +
            static_cast<ptrdiff_t>(part.y + down.at(area.y + y)) * fromPitch);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to) +
                                                static_cast<ptrdiff_t>(y) * toPitch);
        if (swapRedAndBlue) {
            for (size_t x = 0; x < columns_.size(); ++x) {
                const uint32_t v = row[columns_[x]];
                // Alpha and green stay, the other two bytes change places: 0xff112233 becomes
                // 0xff332211.
                out[x] = (v & 0xff00ff00u) | (v >> 16 & 0xffu) | (v & 0xffu) << 16;
            }
        } else {
            for (size_t x = 0; x < columns_.size(); ++x)
                out[x] = row[columns_[x]];
        }
    }
    SDL_UnlockTexture(strip);
    SDL_UnlockTexture(t.texture);
    return true;
}

// There is one strip per width, so its contents last only until another piece of that width is
// written into it. If a strip cannot be made, the next call tries again.
SDL_Texture* SdlTextureCache::strip(int width) {
    if (width <= 0) return nullptr;
    Strip& s = strips_[width];
    s.lastDrawn = draws_;
    if (!s.texture) {
        s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, kStripRows);
        if (s.texture) SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeNearest);
    }
    return s.texture;
}

void SdlTextureCache::letGo(int id) {
    if (id < 0 || static_cast<size_t>(id) >= byId_.size() || !byId_[static_cast<size_t>(id)].second)
        return;
    letGo(*byId_[static_cast<size_t>(id)].second);
}

void SdlTextureCache::letGo(Texture& t) {
    // Without a texture there is nothing to free, and a picture whose load failed is not marked
    // for loading again.
    if (!t.texture) return;
    // Turned copies are keyed by the picture's address, which stays the same when it is loaded
    // again; left here, they would be taken for copies of the new texture.
    std::erase_if(turned_, [&](auto& entry) {
        const bool ours = std::get<0>(entry.first) == &t;
        if (ours && entry.second) SDL_DestroyTexture(entry.second);
        return ours;
    });
    SDL_DestroyTexture(t.texture);
    // The entry is reset, not erased, so pointers in byId_ stay valid and the next get() loads the
    // picture again.
    t = Texture{};
    t.letGo = true;
}

// Pictures named here but not loaded are not loaded by this; the others are freed at once,
// whenever they were last drawn.
void SdlTextureCache::letGoAllBut(const std::unordered_set<std::string_view>& names) {
    for (auto& [name, t] : byName_)
        if (t.texture && !names.contains(name)) letGo(t);
}

// Only looks: it neither loads the picture nor stamps it as drawn, so asking does not keep it from
// being let go.
bool SdlTextureCache::loaded(int id) const {
    return id >= 0 && static_cast<size_t>(id) < byId_.size() &&
           byId_[static_cast<size_t>(id)].second && byId_[static_cast<size_t>(id)].second->texture;
}

void SdlTextureCache::endDraw() {
    // Only the strips the picture just drawn used: the window's size changed, or the part
    // that used a strip of its width is gone.
    constexpr uint64_t kKeptFor = 1;  // pictures
    // A picture the screen on show no longer draws (the splash's, the menu's once a level
    // is up) is given back; it is loaded again if it comes back.
    constexpr uint64_t kPictureKeptFor = 60;  // pictures
    // This runs before the count goes up: a picture last drawn in draw 10 is given back at the end
    // of draw 70, after 60 draws without it.
    for (auto& [name, t] : byName_)
        if (t.texture && draws_ - t.lastDrawn >= kPictureKeptFor) letGo(t);
    ++draws_;
    for (auto it = strips_.begin(); it != strips_.end();) {
        // The count has gone up by now, so a strip used in draw 10 survives the end of that draw
        // (11 - 10) and is freed at the end of draw 11 (12 - 10) if not used again.
        if (draws_ - it->second.lastDrawn > kKeptFor) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = strips_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
