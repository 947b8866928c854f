/*
 * Scales the sprite sheets, lays them out on one shared texture or gives large ones their own, and
 * writes the manifest along with the pixels. pack() splits the sprites by scaled size, tries shelf
 * layouts with place() at several widths, then copies the sheets to the positions of the best one.
 * The index lists tie placements back to sprites, which works because place() leaves the order of
 * its items alone.
 */
#include "tools/content/AtlasPacker.h"

#include <algorithm>
#include <sstream>

namespace tools {

namespace {

void writeSprite(std::ostream& manifest, const SpriteArt& art, const AtlasPlacement& item) {
    manifest << "sprite " << item.name << ' ' << item.x << ' ' << item.y << ' ' << item.w << ' '
             << item.h;
    // The pivot is optional: a sprite line carries four numbers without it and six with it.
    if (art.hasPivot) manifest << ' ' << art.pivotX << ' ' << art.pivotY;
    manifest << '\n';
}

std::string notFitting(int maxSize) {
    return "the sprites do not fit in " + std::to_string(maxSize) + " x " + std::to_string(maxSize);
}

}  // namespace

// With width 128 and padding 2, sizes 60 x 40, 60 x 30 and 20 x 10 go to (0, 0), (62, 0) and (0,
// 42), and the result is 52. An item wider than the texture gives -1 and leaves some positions
// unset.
int AtlasPacker::place(std::vector<AtlasPlacement>& items, int width, int padding) {
    // Sorting pointers leaves `items` in the caller's order, which pack() needs to match
    // placements to sheets.
    std::vector<AtlasPlacement*> order;
    for (auto& item : items)
        order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->h > b->h; });
    int x = 0, y = 0, shelfHeight = 0;
    for (auto* item : order) {
        if (item->w > width) return -1;
        // Padding is added after an item but not counted here, so an item may end flush with the
        // right edge.
        if (x + item->w > width) {
            y += shelfHeight + padding;
            x = 0;
            shelfHeight = 0;
        }
        item->x = x;
        item->y = y;
        x += item->w + padding;
        shelfHeight = std::max(shelfHeight, item->h);
    }
    return y + shelfHeight;
}

std::string AtlasPacker::ownPageFile(const std::string& textureFile, const std::string& sprite) {
    const size_t dot = textureFile.rfind('.');
    if (dot == std::string::npos) return textureFile + "_" + sprite;
    return textureFile.substr(0, dot) + "_" + sprite + textureFile.substr(dot);
}

std::optional<PackedAtlas> AtlasPacker::pack(const std::vector<SpriteArt>& sprites,
                                             const std::string& textureFile, const Options& options,
                                             std::string& problem) {
    std::vector<Raster> sheets;
    std::vector<AtlasPlacement> shared;
    std::vector<size_t> sharedArt, ownArt;
    for (size_t i = 0; i < sprites.size(); ++i) {
        sheets.push_back(sprites[i].sheet().scaled(options.scale));
        const Raster& sheet = sheets.back();
        const long long pixels = static_cast<long long>(sheet.width()) * sheet.height();
        // The limit is compared with the size after scaling, not with the art's own size.
        if (options.ownPageFrom > 0 && pixels >= options.ownPageFrom) {
            ownArt.push_back(i);
        } else {
            shared.push_back({sprites[i].name, 0, 0, sheet.width(), sheet.height()});
            sharedArt.push_back(i);
        }
    }
    PackedAtlas atlas;
    std::ostringstream manifest;
    manifest << "brickfire-atlas 1\n";
    if (!shared.empty()) {
        // The power-of-two width whose packing takes the fewest pixels: each is decoded and
        // held in memory while the game runs.
        int width = -1, height = -1;
        for (int w = 128; w <= options.maxSize; w *= 2) {
            const int h = place(shared, w, options.padding);
            // The height is not rounded to a power of two. On equal areas the narrower width
            // stays, as only a smaller product replaces it.
            if (h >= 0 && h <= options.maxSize &&
                (width < 0 ||
                 static_cast<long long>(w) * h < static_cast<long long>(width) * height)) {
                width = w;
                height = h;
            }
        }
        if (width < 0) {
            problem = notFitting(options.maxSize);
            return std::nullopt;
        }
        // The trials overwrote the positions, so the chosen width must be laid out again before
        // anything is copied.
        place(shared, width, options.padding);
        AtlasPage page{textureFile, Raster(width, height)};
        manifest << "texture " << textureFile << "\nppu 1\n";
        for (size_t k = 0; k < shared.size(); ++k) {
            page.texture.blit(sheets[sharedArt[k]], shared[k].x, shared[k].y);
            writeSprite(manifest, sprites[sharedArt[k]], shared[k]);
        }
        atlas.pages.push_back(std::move(page));
    } else {
        // Without a shared page the ppu line still has to be written once, ahead of the textures
        // below.
        manifest << "ppu 1\n";
    }
    for (size_t i : ownArt) {
        const Raster& sheet = sheets[i];
        if (sheet.width() > options.maxSize || sheet.height() > options.maxSize) {
            problem = notFitting(options.maxSize);
            return std::nullopt;
        }
        const std::string file = ownPageFile(textureFile, sprites[i].name);
        manifest << "texture " << file << '\n';
        writeSprite(manifest, sprites[i], {sprites[i].name, 0, 0, sheet.width(), sheet.height()});
        atlas.pages.push_back({file, sheet});
    }
    atlas.manifest = manifest.str();
    return atlas;
}

}  // namespace tools
