/*
 * Draws pictures for people from packed atlases and level grids. AtlasSheets reads an atlas's
 * manifest, loads the page textures its sprites lie on and keeps each sprite, cut out and shrunk,
 * under its name. Overview::level takes frames from it and lays them on a black field, and
 * Overview::world sets such levels side by side. A missing sprite comes back as an empty picture
 * that draws nothing, so a level is still drawn without it. AtlasSheets::pages and
 * Overview::atlasPreview show whole textures instead of cut sprites.
 */
#include "tools/content/Overview.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/render/Sprite.h"

namespace tools {

namespace {

// The manifest of Atlases/<name>.atlas, or nothing (and a line on stderr).
std::optional<std::string> readManifest(const std::string& atlasDir, const std::string& name) {
    std::ifstream in(atlasDir + "/" + name + ".atlas");
    if (!in) {
        std::fprintf(stderr, "atlas %s cannot be read from %s\n", name.c_str(), atlasDir.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file of a page, from the texture the engine names ("Atlases/screens_x").
std::string pageFile(const std::string& atlasDir, const std::string& texture) {
    // Only the part up to the first slash is dropped: "Atlases/screens_x" becomes
    // <atlasDir>/screens_x.png. Without a slash, find gives npos, npos + 1 wraps to 0 and the
    // whole name is kept.
    return atlasDir + "/" + texture.substr(texture.find('/') + 1) + ".png";
}

// Each sprite's name and the page it is on, in the manifest's order.
std::vector<std::pair<std::string, const engine::Sprite*>> spritesOf(
    const engine::SpriteLibrary& library, const std::string& manifest) {
    // The pointers come from `library`, so it has to outlive this list; both callers keep the two
    // in the same function.
    std::vector<std::pair<std::string, const engine::Sprite*>> sprites;
    std::istringstream lines(manifest);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string kind, sprite;
        // Other manifest lines are passed over, and so is a sprite the library does not know.
        if (f >> kind >> sprite && kind == "sprite")
            if (const engine::Sprite* s = library.find(sprite)) sprites.emplace_back(sprite, s);
    }
    return sprites;
}

}  // namespace

std::optional<AtlasSheets> AtlasSheets::load(const std::string& atlasDir, const std::string& name,
                                             int scale) {
    std::optional<std::string> manifest = readManifest(atlasDir, name);
    engine::SpriteLibrary library;
    if (!manifest || !library.parseAtlas(name, *manifest)) return std::nullopt;
    // Pages already loaded, by texture name, so that a page shared by many sprites is read from
    // disk once.
    std::map<std::string, Raster> pages;
    AtlasSheets sheets;
    for (const auto& [sprite, s] : spritesOf(library, *manifest)) {
        auto page = pages.find(s->texture);
        if (page == pages.end()) {
            auto texture = Raster::loadPng(pageFile(atlasDir, s->texture));
            if (!texture) {
                std::fprintf(stderr, "atlas %s: the page of %s cannot be read\n", name.c_str(),
                             sprite.c_str());
                return std::nullopt;
            }
            page = pages.emplace(s->texture, std::move(*texture)).first;
        }
        const auto& r = s->rect;
        // The rectangle is in texture pixels, so the cut comes before the shrinking. With scale 2,
        // a 64 x 32 rectangle is kept as 32 x 16.
        sheets.sheets_[sprite] = page->second.crop(r.x, r.y, r.w, r.h).shrunk(scale);
    }
    return sheets;
}

std::optional<Raster> AtlasSheets::pages(const std::string& atlasDir, const std::string& name) {
    std::optional<std::string> manifest = readManifest(atlasDir, name);
    engine::SpriteLibrary library;
    if (!manifest || !library.parseAtlas(name, *manifest)) return std::nullopt;
    // Each texture once, in the order the manifest first uses it; that is also the order down the
    // picture.
    std::vector<std::string> textures;
    for (const auto& entry : spritesOf(library, *manifest))
        if (std::find(textures.begin(), textures.end(), entry.second->texture) == textures.end())
            textures.push_back(entry.second->texture);
    std::vector<Raster> loaded;
    int width = 0, height = 0;
    for (const std::string& texture : textures) {
        auto page = Raster::loadPng(pageFile(atlasDir, texture));
        if (!page) return std::nullopt;
        width = std::max(width, page->width());
        // A gap is added before each page but the first: heights 100 and 50 make 100 + 8 + 50 =
        // 158, and the second page is drawn at y = 108.
        height += page->height() + (loaded.empty() ? 0 : kPageGap);
        loaded.push_back(std::move(*page));
    }
    Raster all(width, height);
    int y = 0;
    for (const Raster& page : loaded) {
        all.blit(page, 0, y);
        y += page.height() + kPageGap;
    }
    return all;
}

Raster AtlasSheets::frame(const std::string& sprite, int frames, int index) const {
    auto it = sheets_.find(sprite);
    if (it == sheets_.end()) return {};
    // The frames lie side by side in equal widths: in a sheet 64 wide with 2 frames, index 1
    // starts at x = 32. `frames` must not be 0, and an index past the last frame gives transparent
    // pixels.
    const int w = it->second.width() / frames;
    return it->second.crop(w * index, 0, w, it->second.height());
}

namespace {

void tileCell(Raster& out, const Raster& tile, int x0, int y0, int size) {
    // An empty tile would make the remainders below divide by zero.
    if (tile.empty()) return;
    // The pattern starts anew at the cell's corner: an 8-pixel tile shows twice along a 16-pixel
    // cell, and a tile larger than the cell shows only its top-left part.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            out.blend(x0 + x, y0 + y, tile.at(x % tile.width(), y % tile.height()));
}

}  // namespace

Raster Overview::level(const game::LevelGrid& grid, const AtlasSheets& art) {
    constexpr int n = game::LevelGrid::kSize, px = kCellPixels;
    Raster out(n * px, n * px, {0, 0, 0, 255});
    const Raster brick = art.frame("brick_part"), steel = art.frame("steel_part");
    const Raster water = art.frame("water"), ice = art.frame("ice"), trees = art.frame("trees");
    // The y of a row's top edge, as rows count from the bottom: row 25 is at 0, row 1 at 384 and
    // row 0 at 400.
    auto topOf = [&](int row) { return (n - 1 - row) * px; };
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            int x = column * px, y = topOf(row);
            switch (grid.at(column, row)) {
                case game::LevelCell::Brick:
                case game::LevelCell::BaseWall:
                    tileCell(out, brick, x, y, px);
                    break;
                case game::LevelCell::Steel:
                    tileCell(out, steel, x, y, px);
                    break;
                case game::LevelCell::Water:
                    tileCell(out, water, x, y, px);
                    break;
                case game::LevelCell::Ice:
                    tileCell(out, ice, x, y, px);
                    break;
                case game::LevelCell::Spawn:
                    // Drawn whole from the cell's top-left corner and not cut to the cell, unlike
                    // the tiles.
                    out.blit(art.frame("release", 4, 1), x, y, true);
                    break;
                // Empty ground stays black, trees wait for the last pass, and the base is drawn
                // below at a fixed place, whatever the grid holds there.
                default:
                    break;
            }
        }
    }
    // Anchored at row 1, so art two cells high covers rows 1 and 0, the bottom of the field. The
    // eagle starts at column 12 (x = 192) and the tank at column 8 (x = 128).
    out.blit(art.frame("eagle"), 12 * px, topOf(1), true);
    out.blit(art.frame("tank_player_1", 2), 8 * px, topOf(1), true);
    // Trees are drawn above tanks in the game, so last here too.
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            if (grid.at(column, row) == game::LevelCell::Trees)
                tileCell(out, trees, column * px, topOf(row), px);
    return out;
}

Raster Overview::world(const std::vector<game::LevelGrid>& levels, const AtlasSheets& art) {
    constexpr int columns = 7, margin = 12, side = game::LevelGrid::kSize * kCellPixels;
    // Rounded up, so a last row that is not full still gets its space: 35 levels make 5 rows, 36
    // make 6.
    const int rows = (static_cast<int>(levels.size()) + columns - 1) / columns;
    Raster out(columns * (side + margin) + margin, rows * (side + margin) + margin,
               {48, 44, 60, 255});
    for (size_t i = 0; i < levels.size(); ++i) {
        int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // A level is 416 pixels wide, so the step is 428 with the margin: the level at index 8 is
        // in column 1, row 1, with its corner at (440, 440).
        out.blit(level(levels[i], art), margin + column * (side + margin),
                 margin + row * (side + margin));
    }
    return out;
}

Raster Overview::atlasPreview(const Raster& texture, int scale) {
    Raster out(texture.width() * scale, texture.height() * scale);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // The squares are 16 pixels of the output whatever the scale, and the checker goes in
            // first so that see-through texels blend over it.
            bool light = ((x / 16) + (y / 16)) % 2 == 0;
            out.set(x, y, light ? Color32{92, 92, 104, 255} : Color32{64, 64, 76, 255});
            out.blend(x, y, texture.at(x / scale, y / scale));
        }
    }
    return out;
}

}  // namespace tools
