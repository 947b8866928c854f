#pragma once
// Sprite sources: text files of palette entries, pixel grids, drawing recipes and font
// glyphs (the format is described in assets/README.md). Reading several files in turn
// builds one list of sprites; later files may use the colours and sprites of earlier ones.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SourceFile.h"
#include "tools/content/SpriteArt.h"

namespace tools {

class SpriteSource {
public:
    // Adds the file's colours and sprites; false with `error` set on the first bad line.
    bool parse(const std::string& text, const std::string& fileName, engine::SourceError& error);
    bool load(const std::string& path, engine::SourceError& error);

    const std::vector<SpriteArt>& sprites() const { return sprites_; }
    const SpriteArt* find(const std::string& name) const;
    std::optional<Color32> colour(char key) const;
    // A font glyph by Unicode code point (the sprite "font_<code>").
    const Raster* glyph(int codePoint) const;

private:
    struct Block;
    bool parseLine(const std::string& line, Block& block);
    bool beginBlock(const std::string& line, Block& block);
    bool addGridRow(const std::string& row, Block& block);
    bool finishFrame(Block& block);
    bool finishBlock(Block& block);
    bool fail(const std::string& message);

    std::map<char, Color32> palette_{{'.', Color32{0, 0, 0, 0}}};
    std::vector<SpriteArt> sprites_;
    std::string file_;
    int lineNo_ = 0;
    engine::SourceError* error_ = nullptr;
};

}  // namespace tools
