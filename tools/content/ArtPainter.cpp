/*
 * Draws one line of text, a command with its arguments, onto a Raster. ArtPainter::run splits the
 * line into words, finds the command in a table, checks that enough words are there and calls its
 * drawing function with the words in an Args. Bad arguments come back in two ways, as an exception
 * from the number readers or as text in Args::problem, and run turns both into its problem result.
 * The canvas may already be partly drawn on when a command fails.
 */
#include "tools/content/ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/content/SpriteSource.h"
#include "tools/content/Utf8.h"

namespace tools {

namespace {

// Coordinates and sizes are art pixels; a drawing is at most 2048 on a side, so anything
// past this is a slip, and would only make the painter loop for ever or overflow.
constexpr double kLargestNumber = 4096;
constexpr int kLargestScale = 64;  // of a stamp, or a text's pixels

// A type of its own, so that run can tell a number that is too large from a word that is no
// number.
struct NumberOutOfRange : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a drawing function gets to read. Word 0 is the command itself, so the first argument is
// word 1. A function that finds a fault sets problem and may return early; run treats a problem
// that is not empty as failure.
struct Args {
    std::vector<std::string> words;
    std::string rest;  // the text after the fixed arguments, for text commands
    const SpriteSource& sprites;
    std::string problem;

    double num(size_t i) const {
        // stod throws when the word does not start with a number, and run reports that as a bad
        // number. It also accepts "inf" and "nan"; a nan would pass the size comparison, hence the
        // check for finite values.
        double v = std::stod(words.at(i));
        if (!std::isfinite(v) || std::abs(v) > kLargestNumber)
            throw NumberOutOfRange("\"" + words.at(i) + "\"");
        return v;
    }
    // A text's or a stamp's scale: a whole number from 1 to kLargestScale, or 0 if not.
    int scale(size_t i) {
        int v = integer(i);
        if (v >= 1 && v <= kLargestScale) return v;
        problem = "a scale is a whole number from 1 to " + std::to_string(kLargestScale);
        return 0;
    }
    // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5 becomes
    // -3. The limit in num() ensures that the result fits an int.
    int integer(size_t i) const { return static_cast<int>(std::lround(num(i))); }
    // Takes a one-letter palette key, #rrggbb or #rrggbbaa; "#0000ff" is blue with alpha 255. On a
    // fault it sets problem and still returns a colour, so the caller may go on drawing, but run
    // reports failure.
    Color32 colour(size_t i) {
        const std::string& w = words.at(i);
        if (w.size() == 1) {
            if (auto c = sprites.colour(w[0])) return *c;
            problem = "unknown colour key '" + w + "'";
            return {};
        }
        if (w[0] == '#' && (w.size() == 7 || w.size() == 9)) {
            // Reads two hex digits at a position counted from the '#', so red is at 1 and alpha at
            // 7. stoi throws if the digits are not hex, which run reports as a bad number.
            auto byte = [&](size_t at) {
                return static_cast<uint8_t>(std::stoi(w.substr(at, 2), nullptr, 16));
            };
            return {byte(1), byte(3), byte(5), w.size() == 9 ? byte(7) : uint8_t{255}};
        }
        problem = "bad colour \"" + w + "\"";
        return {};
    }
};

// Measures from the middle of the pixel, hence the 0.5. A disc at 4 4 with radius 1 covers the
// four pixels around that corner, each about 0.71 away, and so comes out even on both sides.
double distanceToCentre(int x, int y, double cx, double cy) {
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy);
}

// Walks the canvas and not the shape, so a shape that reaches past an edge is cut off there
// without further checks.
void forEachPixel(Raster& c, const std::function<void(int, int)>& f) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            f(x, y);
}

void disc(Raster& c, Args& a) {
    double cx = a.num(1), cy = a.num(2), r = a.num(3);
    Color32 col = a.colour(4);
    forEachPixel(c, [&](int x, int y) {
        if (distanceToCentre(x, y, cx, cy) <= r) c.set(x, y, col);
    });
}

void ring(Raster& c, Args& a) {
    double cx = a.num(1), cy = a.num(2), r = a.num(3), t = a.num(4);
    Color32 col = a.colour(5);
    forEachPixel(c, [&](int x, int y) {
        double d = distanceToCentre(x, y, cx, cy);
        // The thickness is measured inwards from the radius: r = 5 and t = 2 colour distances
        // above 3 and up to 5. The inner bound is open, so a disc of radius 3 at the same centre
        // fits inside without sharing a pixel.
        if (d <= r && d > r - t) c.set(x, y, col);
    });
}

// An annular sector; angles in degrees, 0 pointing up, growing clockwise.
void sector(Raster& c, Args& a) {
    double cx = a.num(1), cy = a.num(2), r0 = a.num(3), r1 = a.num(4), a0 = a.num(5), a1 = a.num(6);
    Color32 col = a.colour(7);
    forEachPixel(c, [&](int x, int y) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
        // Passing dx first and -dy second puts 0 at the top and makes angles grow clockwise, as y
        // grows downwards. Adding 360 before fmod moves the left half from negative values into
        // 180 to 360: straight right gives 90, straight left 270.
        double angle = std::fmod(std::atan2(dx, -dy) * 180.0 / std::numbers::pi + 360.0, 360.0);
        // A start greater than the end means the sector passes through the top: 300 to 60 takes
        // 300 up to 360 and 0 to 60. The angles are compared as given, so they should be written
        // within 0 to 360.
        bool inside = a0 <= a1 ? (angle >= a0 && angle <= a1) : (angle >= a0 || angle <= a1);
        if (d >= r0 && d <= r1 && inside) c.set(x, y, col);
    });
}

void roundRect(Raster& c, Args& a) {
    int x0 = a.integer(1), y0 = a.integer(2), w = a.integer(3), h = a.integer(4);
    double r = a.num(5);
    Color32 col = a.colour(6);
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // The nearest point of the rectangle shrunk by r on each side. Along the straight
            // parts this is at most r away, so just the corners are rounded. For a 10 x 10
            // rectangle at 0 0 with r = 3, the corner pixel's centre (0.5, 0.5) is 3.54 from (3,
            // 3) and stays empty.
            double nx = std::clamp(x + 0.5, x0 + r, x0 + w - r),
                   ny = std::clamp(y + 0.5, y0 + r, y0 + h - r);
            if (std::hypot(x + 0.5 - nx, y + 0.5 - ny) <= r) c.set(x, y, col);
        }
    }
}

void line(Raster& c, Args& a) {
    int x0 = a.integer(1), y0 = a.integer(2), x1 = a.integer(3), y1 = a.integer(4);
    Color32 col = a.colour(5);
    // Bresenham's line: dy is kept negative, and err holds the balance between steps in x and y.
    // From 0 0 to 3 1 it sets (0, 0), (1, 0), (2, 1) and (3, 1).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1,
        sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
        // The pixel is set before the end is tested, so both ends are drawn and a line of no
        // length gives one pixel.
        c.set(x0, y0, col);
        if (x0 == x1 && y0 == y1) break;
        // Taken once before either step, as both tests must see the same error value. When both
        // pass, the line moves diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// A filled triangle: pixels whose centres lie inside it (or on its edges).
void triangle(Raster& c, Args& a) {
    double x[3] = {a.num(1), a.num(3), a.num(5)}, y[3] = {a.num(2), a.num(4), a.num(6)};
    Color32 col = a.colour(7);
    // The cross product of an edge and the way to the point: its sign tells on which side of the
    // edge the point lies, and 0 means on the line through it.
    auto side = [&](int i, double px, double py) {
        int j = (i + 1) % 3;
        return (x[j] - x[i]) * (py - y[i]) - (y[j] - y[i]) * (px - x[i]);
    };
    forEachPixel(c, [&](int px, int py) {
        double s0 = side(0, px + 0.5, py + 0.5), s1 = side(1, px + 0.5, py + 0.5),
               s2 = side(2, px + 0.5, py + 0.5);
        // Inside, the three signs agree. Both signs are accepted so that the corners may be given
        // clockwise or the other way round.
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) c.set(px, py, col);
    });
}

void bevel(Raster& c, Args& a) {
    int x0 = a.integer(1), y0 = a.integer(2), w = a.integer(3), h = a.integer(4), t = a.integer(5);
    Color32 light = a.colour(6), dark = a.colour(7);
    // Draws t nested frames, each one pixel further in. The dark sides come after the light ones
    // and so take the two corners they share, top right and bottom left.
    for (int i = 0; i < t; ++i) {
        c.fillRect(x0 + i, y0 + i, w - 2 * i, 1, light);
        c.fillRect(x0 + i, y0 + i, 1, h - 2 * i, light);
        c.fillRect(x0 + i, y0 + h - 1 - i, w - 2 * i, 1, dark);
        c.fillRect(x0 + w - 1 - i, y0 + i, 1, h - 2 * i, dark);
    }
}

void noise(Raster& c, Args& a) {
    int x0 = a.integer(1), y0 = a.integer(2), w = a.integer(3), h = a.integer(4);
    Color32 col = a.colour(5);
    double percent = a.num(6);
    // The standard fixes the numbers mt19937 gives for a seed, so the same line draws the same
    // speckles on every platform. A library distribution in place of the remainder below could
    // differ between them.
    std::mt19937 random(static_cast<unsigned>(a.integer(7)));
    // One number is drawn for each pixel of the rectangle, row by row, whether or not the pixel is
    // coloured. Changing the order or skipping pixels would change existing art. The percentage
    // counts in hundredths: 2.5 lets through the values below 250 of 10000.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (static_cast<double>(random() % 10000) < percent * 100.0) c.set(x, y, col);
}

void grille(Raster& c, Args& a) {
    int x0 = a.integer(1), y0 = a.integer(2), cols = a.integer(3), rows = a.integer(4);
    double pitch = a.num(5), r = a.num(6);
    Color32 col = a.colour(7);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            // The middle of the hole's cell: with x0 = 0 and a pitch of 4 the centres lie at 2, 6
            // and 10.
            double cx = x0 + i * pitch + pitch / 2, cy = y0 + j * pitch + pitch / 2;
            // Only the part of the hole on the canvas is looked at.
            const int top = std::max(static_cast<int>(cy - r) - 1, 0),
                      left = std::max(static_cast<int>(cx - r) - 1, 0);
            // These bounds are just a frame around the hole, with a pixel to spare at the top and
            // left since the cast drops fractions; the distance decides. They keep the work small
            // when a large grid lies mostly off the canvas.
            for (int y = top; y <= cy + r && y < c.height(); ++y)
                for (int x = left; x <= cx + r && x < c.width(); ++x)
                    if (distanceToCentre(x, y, cx, cy) <= r) c.set(x, y, col);
        }
    }
}

// Returns null with problem set when the name is unknown, so callers stop without a message of
// their own.
const SpriteArt* spriteArg(Args& a, size_t i) {
    const SpriteArt* art = a.sprites.find(a.words.at(i));
    if (!art) a.problem = "unknown sprite \"" + a.words.at(i) + "\"";
    return art;
}

void stamp(Raster& c, Args& a) {
    const SpriteArt* art = spriteArg(a, 3);
    if (!art) return;
    // The frame and the scale are optional words after the name, 0 and 1 if left out. A negative
    // frame turns into a huge size_t and is refused by the range check below.
    size_t frame = a.words.size() > 4 ? static_cast<size_t>(a.integer(4)) : 0;
    if (frame >= art->frames.size()) {
        a.problem = "sprite \"" + art->name + "\" has no frame " + std::to_string(frame);
        return;
    }
    int scale = a.words.size() > 5 ? a.scale(5) : 1;
    // scale() has set problem when it returns 0, so there is nothing left to report.
    if (scale < 1) return;
    c.blit(art->frames[frame].scaled(scale), a.integer(1), a.integer(2), true);
}

// Repeats a sprite over a rectangle, aligned to the canvas so that neighbours join.
void tile(Raster& c, Args& a) {
    int x0 = a.integer(1), y0 = a.integer(2), w = a.integer(3), h = a.integer(4);
    const SpriteArt* art = spriteArg(a, 5);
    if (!art) return;
    // The first frame is the one used. The pixel is picked by canvas position: with a sprite 8
    // wide, canvas column 10 shows sprite column 2 wherever the rectangle starts.
    const Raster& t = art->frames[0];
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            c.blend(x, y, t.at(x % t.width(), y % t.height()));
}

// Calls `cell` for every lit pixel of every glyph of `text`, with the glyph's grid origin.
bool forEachGlyphPixel(Args& a, const std::string& text, int x0, int y0, int scale,
                       const std::function<void(int, int)>& cell) {
    int x = x0;
    // Decoded first, so that a character of several bytes counts as one glyph. The letters before
    // an unknown one have been passed to cell by the time the fault is found.
    for (int code : Utf8::decode(text)) {
        const Raster* g = a.sprites.glyph(code);
        if (!g) {
            a.problem = "no glyph for character " + std::to_string(code);
            return false;
        }
        for (int gy = 0; gy < g->height(); ++gy)
            for (int gx = 0; gx < g->width(); ++gx)
                if (g->at(gx, gy).a > 0) cell(x + gx * scale, y0 + gy * scale);
        // The glyph's width includes its spacing, so no gap is added here. y0 stays the same: a
        // text is a single line.
        x += g->width() * scale;
    }
    return true;
}

void text(Raster& c, Args& a) {
    int scale = a.scale(3);
    if (scale < 1) return;
    Color32 col = a.colour(4);
    // The origins passed in are already scaled, so each lit pixel becomes a square with sides of
    // scale canvas pixels.
    forEachGlyphPixel(a, a.rest, a.integer(1), a.integer(2), scale,
                      [&](int x, int y) { c.fillRect(x, y, scale, scale, col); });
}

void blockText(Raster& c, Args& a) {
    int cell = a.scale(3);
    if (cell < 1) return;
    Color32 col = a.colour(4);
    forEachGlyphPixel(a, a.rest, a.integer(1), a.integer(2), cell,
                      [&](int x, int y) { c.fillRect(x, y, cell, cell, col); });
}

void brickText(Raster& c, Args& a) {
    int cell = a.scale(3);
    if (cell < 1) return;
    const SpriteArt* art = spriteArg(a, 4);
    if (!art) return;
    const Raster& t = art->frames[0];
    // The sprite is read by canvas position and not from each cell's corner, so the brick pattern
    // runs on unbroken from cell to cell and letter to letter.
    forEachGlyphPixel(a, a.rest, a.integer(1), a.integer(2), cell, [&](int x, int y) {
        for (int yy = y; yy < y + cell; ++yy)
            for (int xx = x; xx < x + cell; ++xx)
                c.blend(xx, yy, t.at(xx % t.width(), yy % t.height()));
    });
}

struct CommandInfo {
    // The least number of words: rect has 6, its name and five arguments. Optional arguments, like
    // the frame and scale of stamp, are not counted.
    size_t fixedWords;  // command word included; the rest of the line is the text
    bool takesText;
    void (*draw)(Raster&, Args&);
};

const std::map<std::string, CommandInfo>& commands() {
    // Built at the first call and shared by later ones. run needs this, as it compares an iterator
    // from one call with the end from another and keeps a reference to the entry.
    static const std::map<std::string, CommandInfo> table{
        {"fill",
         {2, false,
          [](Raster& c, Args& a) { c.fillRect(0, 0, c.width(), c.height(), a.colour(1)); }}},
        {"rect",
         {6, false,
          [](Raster& c, Args& a) {
              c.fillRect(a.integer(1), a.integer(2), a.integer(3), a.integer(4), a.colour(5));
          }}},
        {"box",
         {7, false,
          [](Raster& c, Args& a) {
              int x = a.integer(1), y = a.integer(2), w = a.integer(3), h = a.integer(4),
                  t = a.integer(5);
              Color32 col = a.colour(6);
              // Four bars lying inside the rectangle, top, bottom, left and right, that overlap in
              // the corners. What they enclose is left untouched.
              c.fillRect(x, y, w, t, col);
              c.fillRect(x, y + h - t, w, t, col);
              c.fillRect(x, y, t, h, col);
              c.fillRect(x + w - t, y, t, h, col);
          }}},
        {"disc", {5, false, disc}},
        {"ring", {6, false, ring}},
        {"sector", {8, false, sector}},
        {"roundrect", {7, false, roundRect}},
        {"line", {6, false, line}},
        {"tri", {8, false, triangle}},
        {"bevel", {8, false, bevel}},
        {"noise", {8, false, noise}},
        {"grille", {8, false, grille}},
        {"stamp", {4, false, stamp}},
        {"tile", {6, false, tile}},
        {"text", {5, true, text}},
        {"blocktext", {5, true, blockText}},
        {"bricktext", {5, true, brickText}},
    };
    return table;
}

}  // namespace

bool ArtPainter::run(const std::string& command, Raster& canvas, const SpriteSource& sprites,
                     std::string& problem) {
    Args args{{}, {}, sprites, {}};
    std::istringstream in(command);
    std::string word;
    in >> word;
    // An empty line leaves word empty, which matches no command and is refused here.
    auto it = commands().find(word);
    if (it == commands().end()) {
        problem = "unknown drawing command \"" + word + "\"";
        return false;
    }
    args.words.push_back(word);
    const CommandInfo& info = it->second;
    // The count is tested before reading, so the loop does not swallow the first word of a text.
    // For "text 0 0 1 r A" it stops after r.
    for (size_t i = 1; i < info.fixedWords && in >> word; ++i)
        args.words.push_back(word);
    if (info.takesText) {
        std::getline(in, args.rest);
        // Drops the one space that separates the text from the colour. Further spaces belong to
        // the text and shift it to the right.
        if (!args.rest.empty() && args.rest[0] == ' ') args.rest.erase(0, 1);
    } else {
        // Words beyond the fixed ones are kept, which is how stamp sees its optional frame and
        // scale.
        while (in >> word)
            args.words.push_back(word);
    }
    // Checked before drawing, so that a short line gets a message with the count. The command
    // itself is no argument: disc has 5 words and "needs 4 arguments".
    if (args.words.size() < info.fixedWords) {
        problem =
            "\"" + args.words[0] + "\" needs " + std::to_string(info.fixedWords - 1) + " arguments";
        return false;
    }
    try {
        // The number readers throw from deep inside a drawing function, and the handlers below
        // turn that into text. NumberOutOfRange must be caught first, as it is a std::exception
        // too.
        info.draw(canvas, args);
    } catch (const NumberOutOfRange& e) {
        // The bounds are written out here, so a change to kLargestNumber has to be made in this
        // message as well.
        args.problem = std::string(e.what()) + " lies outside -4096 to 4096";
    } catch (const std::exception&) {
        args.problem = "bad number in \"" + command + "\"";
    }
    // Assigned on success too, which clears a message left in the caller's string by an earlier
    // command.
    problem = args.problem;
    return problem.empty();
}

}  // namespace tools
