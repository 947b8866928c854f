/*
 * Draws the UI canvases and routes pointer events to the objects on them. The canvases are kept
 * sorted by sortingOrder; drawing walks them forwards and hit testing backwards, so what is
 * painted last is hit first. A press picks a target and stores it under its pointer, and that
 * pointer's later moves and release go to the stored target, wherever they happen. Drawing walks
 * each object tree from parent to children, turns canvas units into screen pixels and appends
 * quads and texts to the draw list.
 */
#include "engine/render/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"

namespace engine {

void Ui::add(Canvas& c) {
    DrawnChanges::note();
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end())
        canvases_.push_back(&c);
    // The sort also runs for a canvas already listed, so adding it again after a change of
    // sortingOrder moves it to its new place. Canvases of equal order keep their sequence.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

void Ui::remove(Canvas& c) {
    DrawnChanges::note();
    std::erase(canvases_, &c);
}

// Visits a parent before its children, the order drawTree paints in. An inactive object cuts off
// its whole subtree.
template <class F>
void Ui::forEachElement(const Object& o, F&& f) const {
    if (!o.activeInHierarchy()) return;
    f(o);
    for (const auto& ch : o.children())
        forEachElement(*ch, f);
}

Object* Ui::hit(Vec2 screen) const {
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        if (!(*it)->shown()) continue;
        // Each later match replaces the earlier one, so the element painted last under the point
        // wins.
        const Object* top = nullptr;
        forEachElement((*it)->object(), [&](const Object& o) {
            const UiImage* img = o.get<UiImage>();
            const UiRect* rect = o.get<UiRect>();
            // The image's alpha is not looked at: a fully transparent image still catches the
            // pointer, though drawTree does not paint it.
            if (img && rect && img->enabled() && img->raycastTarget &&
                rect->screenRect().contains(screen))
                top = &o;
        });
        // The first canvas with a match ends the search, so it covers the canvases below it even
        // if nothing there handles the press.
        if (top) return const_cast<Object*>(top);
    }
    return nullptr;
}

void Ui::deliver(Object& target, const PointerEvent& e) {
    Object::notifyComponents(target.ref(), [&](Component& c) {
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                c.onPointerDown(e);
                break;
            case PointerEvent::Kind::Up:
                c.onPointerUp(e);
                break;
            case PointerEvent::Kind::Move:
                // A move counts as a drag because dispatchPointers passes it on only for a pointer
                // with a stored target.
                c.onDrag(e);
                break;
        }
    });
}

void Ui::dispatchPointers() {
    // The keys reach only the menus shown now: a camera's canvas is away with its camera.
    std::vector<Canvas*>& shown = shownCanvases_;  // its room kept from frame to frame
    shown.clear();
    for (Canvas* c : canvases_)
        if (c->shown()) shown.push_back(c);
    navigation_.update(shown);
    for (const PointerEvent& e : stage_.input().pointerEvents()) {
        if (e.kind == PointerEvent::Kind::Down) {
            navigation_.pointerPressed();
            Object* target = hit(e.position);
            // A press on an icon inside a button climbs to the nearest ancestor that handles
            // pointers. If there is none, the press is dropped and no target is stored.
            while (target && !target->handlesPointer())
                target = target->parent();
            if (!target) continue;
            // Stored as a Ref, not a pointer, because the object may be destroyed before the
            // release.
            pressed_[e.pointer] = target->ref();
            deliver(*target, e);
            continue;
        }
        auto it = pressed_.find(e.pointer);
        if (it == pressed_.end()) continue;
        // Copied out before the erase below, which destroys the map's entry. The entry goes on
        // release even if the target can no longer receive it.
        Ref<Object> target = it->second;
        if (e.kind == PointerEvent::Kind::Up) pressed_.erase(it);
        // A target destroyed or deactivated since the press gets neither moves nor the release.
        if (Object* t = target.get(); t && t->activeInHierarchy()) deliver(*t, e);
    }
}

namespace {
// The sprite's textureId is copied as it is, so it must be filled in before this call. Without a
// sprite the quad keeps its default texture and source, and only the colour matters.
DrawQuad Quad(const Sprite* sprite, const Rect& dst, const Rect& source, Color color) {
    DrawQuad q;
    q.color = color;
    if (sprite) {
        q.texture = sprite->textureId;
        q.source = source;
    }
    q.corners[0] = {dst.x, dst.y};
    q.corners[1] = {dst.xMax(), dst.y};
    q.corners[2] = {dst.xMax(), dst.yMax()};
    q.corners[3] = {dst.x, dst.yMax()};
    return q;
}
}  // namespace

// Nine parts: the corners unstretched, the edges stretched along, the middle both ways.
void Ui::drawSliced(const Sprite& sprite, const UiImage& img, const Rect& dst, float scale,
                    Color color, DrawList& list) const {
    const RectI& r = sprite.rect;
    // s is the border in texture pixels and b the same border on screen, each capped at half the
    // shorter side so that opposite borders never cross. With slice 12 on a 40 by 20 sprite, s is
    // 10; at sliceScale 1 and scale 2, b would be 20, but a target 100 by 30 caps it at 15.
    float s = std::min(static_cast<float>(img.slice), std::min(r.w, r.h) / 2.f);
    float b = std::min(s * img.sliceScale * scale, std::min(dst.w, dst.h) / 2.f);
    const float sx[4] = {static_cast<float>(r.x), r.x + s, r.x + r.w - s,
                         static_cast<float>(r.x + r.w)};
    const float sy[4] = {static_cast<float>(r.y), r.y + s, r.y + r.h - s,
                         static_cast<float>(r.y + r.h)};
    const float dx[4] = {dst.x, dst.x + b, dst.xMax() - b, dst.xMax()};
    const float dy[4] = {dst.y, dst.y + b, dst.yMax() - b, dst.yMax()};  // both from the top
    // Parts without area are skipped: in a target 100 by 30 with b at 15 the middle row has no
    // height, and six quads remain.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (dx[i + 1] > dx[i] && dy[j + 1] > dy[j] && sx[i + 1] > sx[i] && sy[j + 1] > sy[j])
                list.add(Quad(&sprite, {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]},
                              {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]}, color));
}

void Ui::draw(DrawList& list) {
    Graphics& g = stage_.graphics();
    float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    for (const Canvas* c : canvases_)
        if (c->shown()) {
            list.layer = c->cachedLayer;
            drawTree(c->object(), c->scaleFactor(w, h), list, false);
            // Back to 0, so that what is added to the list afterwards does not join this canvas's
            // layer.
            list.layer = 0;
        }
}

namespace {
// Alpha is left alone, so the element darkens without turning transparent.
Color Dimmed(Color c) {
    return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a};
}
}  // namespace

void Ui::drawText(const UiText& text, const Rect& px, float scale, bool dimmed, DrawList& list) {
    float ax = text.align < 0 ? px.x : text.align > 0 ? px.xMax() : px.x + px.w / 2;
    auto emit = [&](Vec2 shift, Color color) {
        DrawText d;
        d.text = text.text;
        d.font = text.font;
        d.pixelHeight = text.fontSize * scale;
        d.align = text.align;
        d.anchor = {ax + shift.x, px.y + px.h / 2 + shift.y};
        d.color = dimmed ? Dimmed(color) : color;
        // A text in another font, or one the atlases have no pixel font for, goes into the list as
        // a plain text.
        if (d.font != "pixel" || !drawPixelText(stage_.graphics(), d, list)) list.add(std::move(d));
    };
    // The outline is the whole text drawn eight more times, shifted to every side and corner.
    // Width 2 at scale 1.5 shifts it by 3 pixels.
    if (text.outline->a > 0 && text.outlineWidth > 0) {
        float w = text.outlineWidth * scale;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    emit({static_cast<float>(dx) * w, static_cast<float>(dy) * w}, text.outline);
    }
    // Comes last so that the text lies over its outline.
    emit({}, text.color);
}

void Ui::drawTree(const Object& o, float scale, DrawList& list, bool dimmed) {
    if (!o.activeInHierarchy()) return;
    float screenH = static_cast<float>(stage_.graphics().screenHeight());
    if (const UiRect* rect = o.get<UiRect>()) {
        Rect r = rect->canvasRect();
        // The canvas counts y from the bottom and the list from the top. At scale 2 on a 720 pixel
        // screen, y 100 and height 50 give a top of 720 - 300 = 420.
        Rect px{r.x * scale, screenH - (r.y + r.h) * scale, r.w * scale,
                r.h * scale};  // top-left origin
        const UiButton* button = o.get<UiButton>();
        // A button that cannot be pressed now is dimmed, with everything drawn on it.
        dimmed = dimmed || (button && !button->interactable);
        if (const UiImage* img = o.get<UiImage>(); img && img->enabled() && img->color->a > 0) {
            const Sprite* sprite = img->sprite;
            Color color = img->color;
            if (button && button->pressed()) {
                if (button->pressedSprite)
                    sprite = button->pressedSprite;
                else
                    color = {color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a};
            }
            if (dimmed) color = Dimmed(color);
            Rect dst = px;
            // Fits the picture into the rectangle and centres it: a 40 by 20 sprite in a 100 by
            // 100 space becomes 100 by 50, moved down by 25.
            if (sprite && img->preserveAspect && sprite->rect.h > 0 && dst.h > 0) {
                float aspect =
                    static_cast<float>(sprite->rect.w) / static_cast<float>(sprite->rect.h);
                if (dst.w / dst.h > aspect) {
                    float nw = dst.h * aspect;
                    dst = {dst.x + (dst.w - nw) / 2, dst.y, nw, dst.h};
                } else {
                    float nh = dst.w / aspect;
                    dst = {dst.x, dst.y + (dst.h - nh) / 2, dst.w, nh};
                }
            }
            // Done after the pressed sprite is chosen, so that the id belongs to the sprite really
            // drawn, and before the quads copy it.
            if (sprite && sprite->textureId < 0)
                sprite->textureId = stage_.graphics().textureId(sprite->texture);
            if (sprite && img->slice > 0)
                drawSliced(*sprite, *img, dst, scale, color, list);
            else
                list.add(Quad(sprite, dst,
                              sprite ? Rect{static_cast<float>(sprite->rect.x),
                                            static_cast<float>(sprite->rect.y),
                                            static_cast<float>(sprite->rect.w),
                                            static_cast<float>(sprite->rect.h)}
                                     : Rect{},
                              color));
        }
        // The frame follows the button's full rectangle, not the fitted picture. The button's text
        // and children are added later and lie over it.
        if (button && navigation_.highlightShown() && button == navigation_.selected())
            drawHighlight(px, scale, list);
        if (const UiText* text = o.get<UiText>(); text && text->enabled() && !text->text->empty())
            drawText(*text, px, scale, dimmed, list);
    }
    // Children are visited even when this object has no UiRect. They inherit the dimming, which is
    // passed by value and so does not reach siblings.
    for (const auto& ch : o.children())
        drawTree(*ch, scale, list, dimmed);
}

// A frame around the highlighted button, just outside it: gold on a dark edge, so that it
// reads on light and dark art alike.
void Ui::drawHighlight(const Rect& px, float scale, DrawList& list) const {
    // Whole pixels with a lower limit keep the frame visible at small scales; scale 1.5 gives t 6
    // and gap 3.
    float t = std::max(3.f, std::round(scale * 4.f)), gap = std::max(1.f, std::round(scale * 2.f));
    auto frame = [&](float out, float thick, Color c) {
        Rect r{px.x - out, px.y - out, px.w + 2 * out, px.h + 2 * out};
        // The side bars are shortened by the thickness at both ends, so the corners are not
        // painted twice.
        Rect edges[4] = {{r.x, r.y, r.w, thick},
                         {r.x, r.yMax() - thick, r.w, thick},
                         {r.x, r.y + thick, thick, r.h - 2 * thick},
                         {r.xMax() - thick, r.y + thick, thick, r.h - 2 * thick}};
        for (const Rect& e : edges) {
            DrawQuad q;
            q.color = c;
            q.corners[0] = {e.x, e.y};
            q.corners[1] = {e.xMax(), e.y};
            q.corners[2] = {e.xMax(), e.yMax()};
            q.corners[3] = {e.x, e.yMax()};
            list.add(q);
        }
    };
    // The dark frame is painted first and shows one pixel on either side of the gold: with t 6 and
    // gap 3 it covers 2 to 10 pixels out, the gold 3 to 9.
    frame(gap + t + 1, t + 2, {0.08f, 0.07f, 0.11f, 1.f});
    frame(gap + t, t, {1.f, 0.84f, 0.2f, 1.f});
}

}  // namespace engine
