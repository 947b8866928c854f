/*
 * Lays a world's UI out at a chosen picture size and reports what a player would see cut off,
 * sticking out, covered or overlapping. LayOut walks the canvases into a flat list of elements in
 * drawing order, with the buttons and texts among them as controls that refer back by index.
 * Visible then drops controls hidden behind later panels, and LayoutFaults compares the rest with
 * the frame, with their panels and with one another. The steps after LayOut work on pointers into
 * its result, so that Layout has to outlive them unchanged. Text sizes come from TextExtent, which
 * uses one shared set of SDL fonts and falls back to an estimate when they cannot be opened.
 */
#include "tests/support/ScreenLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/object/Object.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Ui.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"

namespace testing_support {

namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;

constexpr float kSlack = 0.5f;  // pixels a rectangle may pass a bound by, for rounding

// The game's own text renderer, drawing into a small picture in memory, and the fonts it
// draws with, opened once for the test run: texts measure as the game draws them, with the
// characters the main font lacks (Chinese) taken from the fallback.
class Fonts {
public:
    // Built on the first call, so a run that measures only "pixel" texts does not start SDL_ttf
    // here.
    static Fonts& get() {
        static Fonts fonts;
        return fonts;
    }
    // The order matters: the text renderer goes before the SDL renderer it was given, that one
    // before the surface it draws on, and the fonts are closed while SDL_ttf is still running.
    // TTF_Quit is paired with a TTF_Init that succeeded.
    ~Fonts() {
        renderer_.reset();
        if (target_) SDL_DestroyRenderer(target_);
        if (surface_) SDL_FreeSurface(surface_);
        for (auto& [key, font] : open_)
            if (font) TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }
    // The width of one line and the distance between lines, in pixels; false without fonts.
    bool measure(const std::string& line, const std::string& role, int size, int& width,
                 int& lineSkip) {
        // This font supplies only the line distance; the width comes from the game's renderer
        // below. A role other than "mono" gets the line distance of the sans font.
        TTF_Font* font = open(role == "mono" ? "DejaVuSansMono.ttf" : "DejaVuSans.ttf", size);
        // On false, neither output has been written, and TextExtent uses its estimate.
        if (!font || !renderer_) return false;
        const engine::SdlTextRenderer::Block* block = renderer_->render(line, role, size, 0);
        // A null block counts as no width, so the line adds nothing to the widest one.
        width = block ? block->width : 0;
        lineSkip = TTF_FontLineSkip(font);
        return true;
    }

private:
    // Members are initialised in the order they are declared, and the software renderer needs the
    // surface to exist already. If either cannot be made, renderer_ stays empty and measure
    // returns false.
    Fonts()
        : ready_(TTF_Init() == 0),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
          target_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (target_)
            renderer_ =
                std::make_unique<engine::SdlTextRenderer>(target_, engine::FontFinder::standard());
    }
    // Opens a font once for each file and size. A failure is remembered as null too, so a missing
    // file is not searched for again on each measured line.
    TTF_Font* open(const std::string& file, int size) {
        auto key = std::make_pair(file, size);
        if (auto it = open_.find(key); it != open_.end()) return it->second;
        TTF_Font* font = nullptr;
        if (ready_)
            if (auto path = engine::FontFinder::standard().find(file))
                font = TTF_OpenFont(path->c_str(), size);
        return open_[key] = font;
    }
    bool ready_;
    SDL_Surface* surface_;
    SDL_Renderer* target_;
    std::unique_ptr<engine::SdlTextRenderer> renderer_;
    // Owns the open fonts; an entry may be null, which the destructor skips.
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

// The line breaks are dropped: "Sound\nOn" gives two lines. An empty text gives none, and a break
// at the very end adds no further line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx; counting the other
// bytes counts characters. "ПАУЗА" is 10 bytes but gives 5.
size_t Utf8Length(const std::string& s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The object belongs to the world, so an element is of use only while that object lives.
struct Element {
    const Object* object;
    std::string path;
    Rect rect;
    bool panel = false;  // shows a picture or a colour that hides what lies below
};

struct Control {
    // An index and not a pointer, since the element list still grows while controls are added and
    // may move in memory.
    size_t element;  // index of its object's element
    Rect rect;
    bool text;
};

// The canvas's own name is left out: a button "Edge" on "Panel" gives "Panel/Edge".
std::string PathOf(const Object& o) {
    std::string path = o.name();
    for (const Object* p = o.parent(); p && !p->get<engine::Canvas>(); p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

// The slack favours the control: with an outer span of 0..100, an inner one of -0.5..100.5 still
// passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Here the slack works the other way: rectangles must share more than half a pixel on both axes.
// One that ends at 100 and one that starts at 99.6 do not overlap, so neighbours that touch are
// accepted.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() - kSlack && b.x < a.xMax() - kSlack && a.y < b.yMax() - kSlack &&
           b.y < a.yMax() - kSlack;
}

// True for an object with itself or with one above or below it. Siblings are not related, so they
// are checked against each other.
bool Related(const Object& a, const Object& b) {
    return &a == &b || a.isDescendantOf(b) || b.isDescendantOf(a);
}

std::string Span(const Rect& r) {
    std::ostringstream out;
    out << "x " << r.x << ".." << r.xMax() << ", y " << r.y << ".." << r.yMax();
    return out.str();
}

// Every laid-out element in drawing order, and the controls among them.
struct Layout {
    std::vector<Element> elements;
    std::vector<Control> controls;
};

// Sets the world's screen size and leaves it set. A parent is listed before its children, and the
// later checks take a higher index to mean drawn on top.
Layout LayOut(engine::World& world, int width, int height) {
    world.graphics().setScreenSize(width, height);
    Layout layout;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const engine::Canvas* canvas : world.ui().canvases()) {
        float scale = canvas->scaleFactor(w, h);
        // A lambda cannot name itself, so it receives itself as an argument to recurse.
        auto walk = [&](auto& self, const Object& o) -> void {
            // Returning here skips the children as well. An object that merely lacks a UiRect adds
            // no element, but its children are still visited.
            if (!o.activeInHierarchy()) return;
            if (const engine::UiRect* rect = o.get<engine::UiRect>()) {
                Element e{&o, PathOf(o), rect->screenRect()};
                const engine::UiImage* image = o.get<engine::UiImage>();
                // A picture less than half opaque does not count as a panel: it neither hides a
                // control nor bounds one.
                e.panel = image && image->enabled() && image->color->a >= 0.5f;
                layout.elements.push_back(e);
                size_t index = layout.elements.size() - 1;
                if (const engine::UiButton* b = o.get<engine::UiButton>(); b && b->enabled())
                    layout.controls.push_back({index, e.rect, false});
                const engine::UiText* t = o.get<engine::UiText>();
                if (t && t->enabled() && !t->text->empty() && t->color->a > 0) {
                    // The anchor is the edge or middle of the element that the text is aligned to,
                    // so a text wider than its element grows away from that point.
                    float ax = t->align < 0   ? e.rect.x
                               : t->align > 0 ? e.rect.xMax()
                                              : e.rect.center().x;
                    layout.controls.push_back({index,
                                               TextExtent(t->text, t->font, t->fontSize * scale,
                                                          t->align, {ax, e.rect.center().y}),
                                               true});
                }
            }
            for (const auto& child : o.children())
                self(self, *child);
        };
        walk(walk, canvas->object());
    }
    return layout;
}

// The panel a control sits on: its own picture for a text, else the nearest one above.
const Element* PanelOf(const Layout& layout, const Control& c) {
    // The search for a text begins at its own object, which makes a button's picture the panel of
    // a text on it or below it. A button begins at its parent, or it would be found as its own
    // panel. Null means no panel up to the root, and then only the frame bounds the control.
    const Object* o = layout.elements[c.element].object;
    if (!c.text) o = o->parent();
    for (; o; o = o->parent())
        for (const Element& e : layout.elements)
            if (e.object == o && e.panel) return &e;
    return nullptr;
}

}  // namespace

Rect TextExtent(const std::string& text, const std::string& font, float pixelHeight, int align,
                Vec2 anchor) {
    std::vector<std::string> lines = Lines(text);
    // The distance between lines for the pixel font and for the estimate; a measured font replaces
    // it with its own.
    float widest = 0, lineSkip = pixelHeight * 1.17f;
    for (const std::string& line : lines) {
        float lineWidth = 0;
        int measured = 0, skip = 0;
        if (font == "pixel")
            lineWidth = 0.75f * pixelHeight * static_cast<float>(Utf8Length(line));  // 6 x 8 cells
        else if (Fonts::get().measure(line, font, static_cast<int>(std::lround(pixelHeight)),
                                      measured, skip)) {
            lineWidth = static_cast<float>(measured);
            lineSkip = static_cast<float>(skip);
        } else {
            lineWidth = 0.62f * pixelHeight * static_cast<float>(Utf8Length(line));
        }
        widest = std::max(widest, lineWidth);
    }
    // The first line counts its full height and each further one a line distance: two pixel lines
    // at 20 give 20 + 23.4 = 43.4. The max treats an empty text as one line and keeps the unsigned
    // subtraction from wrapping.
    float tall = pixelHeight + lineSkip * static_cast<float>(std::max<size_t>(lines.size(), 1) - 1);
    float x = align < 0 ? anchor.x : align > 0 ? anchor.x - widest : anchor.x - widest / 2;
    return {x, anchor.y - tall / 2, widest, tall};
}

// The controls not covered whole by a panel drawn after them.
std::vector<const Control*> Visible(const Layout& layout) {
    // Holds pointers into the layout, so the caller keeps that in a variable of its own.
    std::vector<const Control*> out;
    for (const Control& c : layout.controls) {
        const Element& own = layout.elements[c.element];
        bool hidden = false;
        // Only later elements can be drawn on top. Each is tried alone, so two panels that cover
        // half a control each do not hide it. A control's own ancestors and descendants are passed
        // over.
        for (size_t k = c.element + 1; k < layout.elements.size() && !hidden; ++k) {
            const Element& over = layout.elements[k];
            hidden = over.panel && !Related(*over.object, *own.object) && Inside(c.rect, over.rect);
        }
        if (!hidden) out.push_back(&c);
    }
    return out;
}

// Unlike LayoutFaults, this keeps a caption as an entry beside its button.
std::vector<LaidOutControl> VisibleControls(engine::World& world, int width, int height) {
    Layout layout = LayOut(world, width, height);
    std::vector<LaidOutControl> out;
    for (const Control* c : Visible(layout)) {
        const Element& own = layout.elements[c->element];
        out.push_back({own.object, own.path, c->rect, c->text});
    }
    return out;
}

// A caption that lies inside its button stands for nothing more than the button.
bool OwnedCaption(const Layout& layout, const Control& c) {
    // A caption that sticks out of its button is not owned; it stays in the checks and is reported
    // there.
    const Element* panel = c.text ? PanelOf(layout, c) : nullptr;
    return panel && panel->object->get<engine::UiButton>() && Inside(c.rect, panel->rect);
}

bool IsButton(const Element& e) {
    return e.object->get<engine::UiButton>() != nullptr;
}

// One control can yield several faults, listed in drawing order of the control.
std::vector<std::string> LayoutFaults(engine::World& world, int width, int height) {
    Layout layout = LayOut(world, width, height);
    std::vector<const Control*> seen;
    for (const Control* c : Visible(layout))
        if (!OwnedCaption(layout, *c)) seen.push_back(c);
    const Rect frame{0, 0, static_cast<float>(width), static_cast<float>(height)};
    std::vector<std::string> faults;
    for (size_t i = 0; i < seen.size(); ++i) {
        const Control& c = *seen[i];
        const Element& own = layout.elements[c.element];
        std::string name = "\"" + own.path + "\"" + (c.text ? " (text)" : "");
        if (!Inside(c.rect, frame))
            faults.push_back(name + " is cut by the frame: " + Span(c.rect));
        if (const Element* panel = PanelOf(layout, c); panel && !Inside(c.rect, panel->rect))
            faults.push_back(name + " sticks out of \"" + panel->path + "\": " + Span(c.rect) +
                             " on " + Span(panel->rect));
        // Controls covered whole are already gone, so an overlap found here is a partial one.
        // Buttons are passed over because the loop below compares controls with each other, and
        // one overlap would otherwise be reported twice.
        for (size_t k = c.element + 1; k < layout.elements.size(); ++k) {
            const Element& over = layout.elements[k];
            if (over.panel && !IsButton(over) && !Related(*over.object, *own.object) &&
                Overlap(c.rect, over.rect))
                faults.push_back(name + " is partly covered by \"" + over.path + "\"");
        }
        // Starting at i + 1 reports each pair once, under the name of the control drawn first.
        // Related pairs are left out, as a text lies on its own button by design.
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Element& other = layout.elements[seen[j]->element];
            if (!Related(*own.object, *other.object) && Overlap(c.rect, seen[j]->rect))
                faults.push_back(name + " overlaps \"" + other.path + "\"" +
                                 (seen[j]->text ? " (text)" : ""));
        }
    }
    return faults;
}

}  // namespace testing_support
