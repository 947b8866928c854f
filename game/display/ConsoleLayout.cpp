/*
 * Lays the console out around whatever the level camera shows. Fit moves the console to the
 * camera, expresses the view and the bezel's opening relative to the camera's middle, and passes
 * them on to the plate, the edges, the decorations and the canvas in turn. The pieces are placed
 * by local position, which takes the console to be neither scaled nor turned. The view follows
 * from the camera's size, so Fit has to run after that is set; CameraAspect raises OnSized at that
 * point.
 */
#include "game/display/ConsoleLayout.h"

#include <cmath>

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiRect.h"
#include "engine/world/World.h"

namespace game {

namespace {

using engine::Rect;
using engine::Vec2;

// A piece's place in the console's own frame; the console's depth is kept.
void Place(engine::Object* o, Vec2 at) {
    // Pieces are optional: a missing one is skipped.
    if (!o) return;
    float z = o->transform().localPosition().z;
    o->transform().setLocalPosition({at.x, at.y, z});
}

Vec2 SizeOf(const engine::Object* o) {
    const engine::SpriteRenderer* r = o ? o->get<engine::SpriteRenderer>() : nullptr;
    // With no picture the size is zero, so a piece hung by its corner ends up with its middle
    // there.
    if (!r || !r->sprite) return {};
    return r->size.get() ? *r->size.get() : r->sprite->worldSize();
}

// Stretches a renderer over `area` of the console's frame; a tiled one repeats its picture
// every `tile` units, aligned across pieces.
void Cover(engine::SpriteRenderer* r, const Rect& area, float tile = 0) {
    if (!r) return;
    bool shown = area.w > 0 && area.h > 0;
    // An area without width or height turns the piece off, and a later fit with room for it turns
    // it on again.
    r->setEnabled(shown);
    if (!shown) return;
    Place(&r->object(), area.center());
    r->size = Vec2{area.w, area.h};
    if (tile <= 0) return;
    r->textureScale = {area.w / tile, area.h / tile};
    auto frac = [](float v) { return v - std::floor(v); };
    // The offset starts each piece where the common grid of tiles has got to, so the pattern runs
    // on across the seams. With a tile of 64, an area from x = -70 gives -1.09, and taking off the
    // floor of -2 leaves 0.91; the floor keeps negative places between 0 and 1 too.
    r->textureOffset = {frac(area.x / tile), frac(area.y / tile)};
}

}  // namespace

Rect ConsoleLayout::View() const {
    const engine::Camera* cam = levelCamera.get();
    if (!cam) return {};
    const engine::Graphics& g = world().graphics();
    return cam->worldView(static_cast<float>(g.screenWidth()),
                          static_cast<float>(g.screenHeight()));
}

void ConsoleLayout::Fit() {
    engine::Camera* cam = levelCamera.get();
    if (!cam) return;
    // The console stands at the camera; its pieces go around the camera's middle.
    engine::Vec3 at = cam->transform().position();
    // Done before the bezel is measured, so that a bezel hanging on the console is read at its new
    // place.
    transform().setPosition({at.x, at.y, transform().position().z});
    Rect view = View();
    view.x -= at.x;
    view.y -= at.y;
    // Without a bezel the opening is a point in the middle: the upper and lower plates then cover
    // the whole view, and the side ones, with no height, are turned off.
    Rect hole{};
    if (const engine::SpriteRenderer* bezel = screen.get()) {
        hole = bezel->worldBounds();
        hole.x -= at.x;
        hole.y -= at.y;
    }
    FitPlate(view, hole);
    FitEdges(view);
    FitDecorations(view);
    FitCanvas(view);
}

void ConsoleLayout::FitPlate(const Rect& view, const Rect& hole) {
    // The upper and lower plates take the full width, corners included, and the side ones only the
    // opening's height, so none overlap. For a view from -800 to 800 and an opening from -500 to
    // 300, the left plate is 300 wide and the right one 500. `plate` must hold its pieces in the
    // order of `areas`.
    Rect above{view.x, hole.yMax(), view.w, view.yMax() - hole.yMax()};
    Rect below{view.x, view.y, view.w, hole.y - view.y};
    Rect left{view.x, hole.y, hole.x - view.x, hole.h};
    Rect right{hole.xMax(), hole.y, view.xMax() - hole.xMax(), hole.h};
    const Rect areas[4] = {above, below, left, right};
    for (size_t i = 0; i < plate.size(); ++i)
        Cover(plate[i].get(), areas[i], kPlateTile);
}

void ConsoleLayout::FitEdges(const Rect& view) {
    constexpr float t = 2;  // one art pixel
    // Top, bottom, left, right, the order `edges` must have; the lines lie just inside the view.
    const Rect lines[4] = {{view.x, view.yMax() - t, view.w, t},
                           {view.x, view.y, view.w, t},
                           {view.x, view.y, t, view.h},
                           {view.xMax() - t, view.y, t, view.h}};
    for (size_t i = 0; i < edges.size(); ++i)
        Cover(edges[i].get(), lines[i]);
}

void ConsoleLayout::FitDecorations(const Rect& view) {
    constexpr float kScrew = 24;  // from the corners to the screws' middles
    const Vec2 corners[4] = {{view.x + kScrew, view.yMax() - kScrew},
                             {view.xMax() - kScrew, view.yMax() - kScrew},
                             {view.x + kScrew, view.y + kScrew},
                             {view.xMax() - kScrew, view.y + kScrew}};
    for (size_t i = 0; i < screws.size(); ++i)
        Place(screws[i].get(), corners[i]);
    const float top = view.yMax() - 48;
    Vec2 nameSize = SizeOf(name.get());
    Vec2 nameTopLeft{view.x + kInset, top};
    // Positions are those of a picture's middle, so half its size is added to hang it by its top
    // left corner; the speaker is hung by its top right one.
    Place(name.get(), {nameTopLeft.x + nameSize.x / 2, top - nameSize.y / 2});
    Place(light.get(), {nameTopLeft.x + 10, top - 73});  // beside the name's "POWER"
    Vec2 speakerSize = SizeOf(speaker.get());
    Place(speaker.get(), {view.xMax() - kInset - speakerSize.x / 2, top - speakerSize.y / 2});
}

void ConsoleLayout::FitCanvas(const Rect& view) {
    engine::Canvas* c = canvas.get();
    if (!c) return;
    // Both sides are divided by the same number, so a canvas unit covers the same world length
    // whatever the view's size.
    c->referenceResolution = {view.w / kWorldUnitsPerCanvasUnit, view.h / kWorldUnitsPerCanvasUnit};
    c->matchWidthOrHeight = 1;  // one canvas unit is the same part of the view's height
}

void MoveByWorldOffset(engine::Object& object, engine::Vec2 offset) {
    engine::Transform& t = object.transform();
    // Canvas elements are placed in canvas units, so the world offset is converted with the ratio
    // FitCanvas sets up, and both kinds of object move equally far on the screen.
    if (object.get<engine::UiRect>()) {
        Vec2 d = offset / ConsoleLayout::kWorldUnitsPerCanvasUnit;
        t.setLocalPosition(t.localPosition() + engine::Vec3{d.x, d.y, 0});
        return;
    }
    t.setPosition(t.position() + engine::Vec3{offset.x, offset.y, 0});
}

}  // namespace game
