/*
 * Reads sprite text line by line into a palette and a list of sprites, which both grow from one
 * parse() to the next. A Block holds the sprite or glyph being read: parseLine passes a line to
 * beginBlock while no block is open, and otherwise collects it as a grid row or a drawing command.
 * finishFrame turns the collected lines into a Raster, and finishBlock moves the art into the list
 * and clears the Block. The first failure stops the reading; sprites finished before it stay.
 */
#include "tools/content/SpriteSource.h"

#include <fstream>
#include <sstream>

#include "tools/content/ArtPainter.h"
#include "tools/content/Utf8.h"

namespace tools {

namespace {

constexpr int kGlyphWidth = 5, kGlyphHeight = 7;
// Art pixels on a side: twice that in texture pixels is the largest atlas there is.
constexpr int kMaxDrawingSide = 2048;

// std::getline leaves the '\r' of a CRLF file on the line, where it would count as a pixel of a
// grid row. Leading blanks stay, so positions in the line still match the file's columns.
std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

}  // namespace

// Kind None means that no block is open and the next line is read at top level. rows and commands
// belong to the open frame only and are emptied when it is finished.
struct SpriteSource::Block {
    enum class Kind { None, Grid, Draw, Glyph } kind = Kind::None;
    SpriteArt art;
    int width = 0, height = 0;
    std::vector<std::string> rows;                    // the grid frame being read
    std::vector<std::vector<std::string>> frameRows;  // finished grid frames, for swaps
    std::vector<std::string> commands;                // the drawing frame being read
    bool keepPrevious = false;                        // the drawing frame starts from the last one
    bool frameOpen = true;                            // a frame is being read (not after a swap)
};

bool SpriteSource::fail(const std::string& message) {
    *error_ = {file_, lineNo_, 0, message};
    return false;
}

bool SpriteSource::load(const std::string& path, engine::SourceError& error) {
    auto text = engine::ReadSourceFile(path, error);
    return text && parse(*text, path, error);
}

bool SpriteSource::parse(const std::string& text, const std::string& fileName,
                         engine::SourceError& error) {
    file_ = fileName;
    // This points to the caller's object, so it is good only while the call runs; fail and
    // addGridRow write through it.
    error_ = &error;
    lineNo_ = 0;
    Block block;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        ++lineNo_;
        try {
            if (!parseLine(trimRight(line), block)) return false;
        } catch (const std::exception&) {  // std::stoi and std::stof on a bad number
            return fail("bad number in \"" + trimRight(line) + "\"");
        }
    }
    if (block.kind != Block::Kind::None)
        return fail("sprite \"" + block.art.name + "\" has no end");
    return true;
}

bool SpriteSource::parseLine(const std::string& line, Block& block) {
    if (block.kind == Block::Kind::None) {
        // Comments are recognised only between blocks, as inside one '#' can be a colour key of
        // the grid.
        if (line.empty() || line[0] == '#') return true;
        return beginBlock(line, block);
    }
    // A glyph has no "end": its seventh row closes it. An empty line is not skipped here but taken
    // as a row of width 0, which fails.
    if (block.kind == Block::Kind::Glyph) {
        if (!addGridRow(line, block)) return false;
        if (static_cast<int>(block.rows.size()) == kGlyphHeight) return finishBlock(block);
        return true;
    }
    auto w = words(line);
    if (w.empty()) return true;
    if (w[0] == "end") return finishBlock(block);
    if (w[0] == "frame") {
        if (block.frameOpen && !finishFrame(block)) return false;
        if (w.size() >= 2 && w[1] == "swap" && block.kind == Block::Kind::Grid) {
            // A finished frame is there to copy: either the open one was closed just above, or an
            // earlier swap added one. The pairs apply in turn, each to the result of the one
            // before: "ab bc" turns the row "abc" into "bac" and then "cab".
            auto rows = block.frameRows.back();
            for (size_t i = 2; i < w.size(); ++i) {
                if (w[i].size() != 2) return fail("a swap is two colour keys, such as \"ab\"");
                for (auto& row : rows)
                    for (char& c : row)
                        c = c == w[i][0] ? w[i][1] : (c == w[i][1] ? w[i][0] : c);
            }
            block.rows = rows;
            // The swapped frame is complete at once. Were it left open, the next "frame" or "end"
            // would try to finish a frame without rows and fail.
            block.frameOpen = false;
            return finishFrame(block);
        }
        block.frameOpen = true;
        block.keepPrevious = w.size() >= 2 && w[1] == "keep";
        return true;
    }
    if (block.kind == Block::Kind::Grid) return addGridRow(line, block);
    block.commands.push_back(line);
    return true;
}

bool SpriteSource::beginBlock(const std::string& line, Block& block) {
    auto w = words(line);
    block = Block{};
    if (w.empty()) return true;  // a line of other blanks (a form feed, a vertical tab)
    if (w[0] == "colour" && w.size() >= 5 && w[1].size() == 1) {
        int a = w.size() >= 6 ? std::stoi(w[5]) : 255;
        palette_[w[1][0]] =
            Color32{static_cast<uint8_t>(std::stoi(w[2])), static_cast<uint8_t>(std::stoi(w[3])),
                    static_cast<uint8_t>(std::stoi(w[4])), static_cast<uint8_t>(a)};
        return true;
    }
    if (w[0] == "glyph" && w.size() == 2) {
        // Words are split at blanks, so a space cannot stand for itself and is spelt out. "glyph
        // A" becomes the sprite "font_65", the name that glyph() looks up.
        auto code = w[1] == "space" ? std::optional<int>(' ') : Utf8::singleCodePoint(w[1]);
        if (!code) return fail("a glyph is named by one character or \"space\"");
        block.kind = Block::Kind::Glyph;
        block.art.name = "font_" + std::to_string(*code);
        return true;
    }
    size_t next = 2;
    if (w[0] == "sprite" && w.size() >= 2) {
        block.kind = Block::Kind::Grid;
    } else if (w[0] == "draw" && w.size() >= 4) {
        block.kind = Block::Kind::Draw;
        block.width = std::stoi(w[2]);
        block.height = std::stoi(w[3]);
        next = 4;
        if (block.width <= 0 || block.height <= 0) return fail("a drawing needs a size");
        if (block.width > kMaxDrawingSide || block.height > kMaxDrawingSide)
            return fail("a drawing is at most " + std::to_string(kMaxDrawingSide) + " x " +
                        std::to_string(kMaxDrawingSide) + " art pixels");
    } else {
        return fail("expected colour, sprite, draw or glyph, found \"" + line + "\"");
    }
    block.art.name = w[1];
    if (find(block.art.name)) return fail("sprite \"" + block.art.name + "\" is defined twice");
    // next is the index of the first word after the name and size: "draw hill 32 16 pivot 0.5 1"
    // has 4 + 3 words.
    if (w.size() == next + 3 && w[next] == "pivot") {
        block.art.pivotX = std::stof(w[next + 1]);
        block.art.pivotY = std::stof(w[next + 2]);
        block.art.hasPivot = true;
    } else if (w.size() != next) {
        return fail("unexpected words after the sprite's name and size");
    }
    return true;
}

bool SpriteSource::addGridRow(const std::string& row, Block& block) {
    const bool glyph = block.kind == Block::Kind::Glyph;
    // The first row of a sprite's frame sets the width that its later rows must match; a glyph row
    // must have 5 pixels.
    const size_t width =
        glyph ? kGlyphWidth : (block.rows.empty() ? row.size() : block.rows[0].size());
    if (row.size() != width || width == 0)
        return fail("grid row of " + std::to_string(row.size()) + " pixels, the sprite is " +
                    std::to_string(width) + " wide");
    if (!glyph) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (!palette_.count(row[i])) {
                *error_ = {file_, lineNo_, static_cast<int>(i) + 1,
                           std::string("unknown colour key '") + row[i] + "'"};
                return false;
            }
        }
    }
    block.rows.push_back(row);
    return true;
}

bool SpriteSource::finishFrame(Block& block) {
    if (block.kind == Block::Kind::Draw) {
        Raster canvas(block.width, block.height);
        if (block.keepPrevious && !block.art.frames.empty()) canvas = block.art.frames.back();
        std::string problem;
        for (const auto& command : block.commands) {
            if (!ArtPainter::run(command, canvas, *this, problem)) return fail(problem);
        }
        block.commands.clear();
        block.art.frames.push_back(canvas);
        return true;
    }
    if (block.rows.empty()) return fail("sprite \"" + block.art.name + "\" has an empty frame");
    const bool glyph = block.kind == Block::Kind::Glyph;
    const int w = static_cast<int>(block.rows[0].size()), h = static_cast<int>(block.rows.size());
    // A glyph's frame is one column and one row larger than its 5 x 7 grid, so 6 x 8; the loops
    // below do not write to that edge.
    Raster frame(glyph ? w + 1 : w, glyph ? h + 1 : h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            char key = block.rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (glyph)
                frame.set(x, y, key == '.' ? Color32{0, 0, 0, 0} : Color32{255, 255, 255, 255});
            else
                frame.set(x, y, palette_.at(key));
        }
    }
    // sheet() places frame i at i times the first frame's width, so the frames must agree in size.
    if (!block.art.frames.empty() && (frame.width() != block.art.frames[0].width() ||
                                      frame.height() != block.art.frames[0].height()))
        return fail("frames of \"" + block.art.name + "\" differ in size");
    block.art.frames.push_back(frame);
    block.frameRows.push_back(block.rows);
    block.rows.clear();
    return true;
}

bool SpriteSource::finishBlock(Block& block) {
    if (block.frameOpen && !finishFrame(block)) return false;
    sprites_.push_back(std::move(block.art));
    block = Block{};
    return true;
}

// The pointer goes into sprites_, so it can dangle once a later block adds a sprite and the vector
// grows.
const SpriteArt* SpriteSource::find(const std::string& name) const {
    for (const auto& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

std::optional<Color32> SpriteSource::colour(char key) const {
    auto it = palette_.find(key);
    if (it == palette_.end()) return std::nullopt;
    return it->second;
}

const Raster* SpriteSource::glyph(int codePoint) const {
    const SpriteArt* art = find("font_" + std::to_string(codePoint));
    // finishBlock stores no art without a frame, so frames[0] exists.
    return art ? &art->frames[0] : nullptr;
}

}  // namespace tools
