#include "tools/content/AtlasPacker.h"

#include <algorithm>
#include <sstream>

namespace tools {

int AtlasPacker::place(std::vector<AtlasPlacement>& items, int width, int padding) {
    std::vector<AtlasPlacement*> order;
    for (auto& item : items)
        order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->h > b->h; });
    int x = 0, y = 0, shelfHeight = 0;
    for (auto* item : order) {
        if (item->w > width) return -1;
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

std::optional<PackedAtlas> AtlasPacker::pack(const std::vector<SpriteArt>& sprites,
                                             const std::string& textureFile, const Options& options,
                                             std::string& problem) {
    std::vector<Raster> sheets;
    std::vector<AtlasPlacement> items;
    for (const auto& art : sprites) {
        sheets.push_back(art.sheet().scaled(options.scale));
        items.push_back({art.name, 0, 0, sheets.back().width(), sheets.back().height()});
    }
    // The narrowest power-of-two width whose packing is no taller than it is wide.
    int width = 128, height = -1;
    for (; width <= options.maxSize; width *= 2) {
        height = place(items, width, options.padding);
        if (height >= 0 && height <= width) break;
    }
    if (width > options.maxSize || height < 0 || height > options.maxSize) {
        problem = "the sprites do not fit in " + std::to_string(options.maxSize) + " x " +
                  std::to_string(options.maxSize);
        return std::nullopt;
    }
    PackedAtlas atlas{Raster(width, height), {}};
    std::ostringstream manifest;
    manifest << "brickfire-atlas 1\ntexture " << textureFile << "\nppu 1\n";
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        atlas.texture.blit(sheets[i], item.x, item.y);
        manifest << "sprite " << item.name << ' ' << item.x << ' ' << item.y << ' ' << item.w << ' '
                 << item.h;
        if (sprites[i].hasPivot) manifest << ' ' << sprites[i].pivotX << ' ' << sprites[i].pivotY;
        manifest << '\n';
    }
    atlas.manifest = manifest.str();
    return atlas;
}

}  // namespace tools
