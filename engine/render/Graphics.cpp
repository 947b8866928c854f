/*
 * Keeps the registered cameras, sprites and texts and turns them into a draw list. For each
 * camera, by depth, the items in view are gathered, sorted far to near and emitted as quads and
 * texts in screen pixels; the user interface is drawn last, on top. Apart from that, a visibility
 * pass tells the objects that asked for it when one of their sprites leaves the view of every
 * camera. World and viewport coordinates run upwards while the list runs downwards, so y is
 * flipped on the way out.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelFont.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Ui.h"
#include "engine/render/WorldText.h"

namespace engine {

Graphics::Graphics(Stage& stage) : stage_(stage) {
}

void Graphics::add(Camera& c) {
    DrawnChanges::note();
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void Graphics::remove(Camera& c) {
    DrawnChanges::note();
    std::erase(cameras_, &c);
    // The kept order is keyed by the camera's address and must not outlive the camera.
    std::erase_if(sorted_, [&](const auto& entry) { return entry.first == &c; });
}

void Graphics::add(SpriteRenderer& r) {
    // An index of 0 or more means registered, so adding twice does nothing; remove() tests the
    // same index, which lets disable and destroy both call it.
    if (r.registryIndex >= 0) return;
    DrawnChanges::note();
    // The number is given once and kept through remove and add, so a sprite that is enabled again
    // returns to its old place among equals.
    if (r.order == 0) r.order = ++order_;
    r.registryIndex = static_cast<int>(renderers_.size());
    renderers_.push_back(&r);
    ++liveSprites_;
    if (r.object().leftViewWanted()) watch(r);
}

void Graphics::remove(SpriteRenderer& r) {
    if (r.registryIndex < 0) return;
    DrawnChanges::note();
    unwatch(r);
    // The slot is emptied, not erased, so that the indices held by the other renderers stay right.
    renderers_[static_cast<size_t>(r.registryIndex)] = nullptr;
    r.registryIndex = -1;
    r.wasVisible = false;
    --liveSprites_;
    // Empty slots are squeezed out once fewer than half are in use: 100 slots with 49 live sprites
    // shrink to 49. The sprites keep their relative order, so watched_, which is sorted by index,
    // stays sorted.
    if (renderers_.size() > 64 && liveSprites_ < renderers_.size() / 2) {
        size_t out = 0;
        for (SpriteRenderer* s : renderers_) {
            if (!s) continue;
            s->registryIndex = static_cast<int>(out);
            renderers_[out++] = s;
        }
        renderers_.resize(out);
    }
}

void Graphics::watchRenderersOf(const Object& object) {
    // Renderers not registered yet are passed over here; add() watches them when they come.
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()); r && r->registryIndex >= 0) watch(*r);
}

// Kept in the order the renderers were added, which is the order they are told in.
void Graphics::watch(SpriteRenderer& r) {
    if (r.watched) return;
    r.watched = true;
    auto at = std::upper_bound(watched_.begin(), watched_.end(), &r,
                               [](const SpriteRenderer* a, const SpriteRenderer* b) {
                                   return a->registryIndex < b->registryIndex;
                               });
    watched_.insert(at, &r);
}

void Graphics::unwatch(SpriteRenderer& r) {
    if (!r.watched) return;
    r.watched = false;
    std::erase(watched_, &r);
}

void Graphics::add(WorldText& t) {
    if (std::find(texts_.begin(), texts_.end(), &t) != texts_.end()) return;
    DrawnChanges::note();
    // Texts and sprites draw from one counter, so no two items tie in sortItems().
    if (t.order == 0) t.order = ++order_;
    texts_.push_back(&t);
}
void Graphics::remove(WorldText& t) {
    DrawnChanges::note();
    std::erase(texts_, &t);
}

int Graphics::textureId(const std::string& name) {
    auto it = textureIds_.find(name);
    if (it != textureIds_.end()) return it->second;
    int id = static_cast<int>(textures_.size());
    textures_.push_back(name);
    textureIds_[name] = id;
    return id;
}

void Graphics::updateVisibility() {
    // This comes before the early return, since the new listeners may be the first to be watched.
    for (const Ref<Object>& listener : stage_.newViewListeners())
        if (const Object* o = listener.get()) watchRenderersOf(*o);
    stage_.newViewListeners().clear();
    if (watched_.empty()) return;
    float w = static_cast<float>(screenW_), h = static_cast<float>(screenH_);
    views_.clear();
    for (const Camera* c : cameras_)
        views_.push_back(c->worldView(w, h));
    // The calls may change the list: the pass goes through it as it was, leaving out those
    // that stop being watched on the way.
    watchedNow_.assign(watched_.begin(), watched_.end());
    for (SpriteRenderer* r : watchedNow_) {
        if (!r->watched) continue;
        Rect b = r->worldBounds();
        bool visible =
            std::any_of(views_.begin(), views_.end(), [&](const Rect& v) { return v.overlaps(b); });
        bool left = r->wasVisible && !visible;
        // Stored before the call below, which may remove the renderer and reset this flag. A
        // sprite that was never in view gets no call.
        r->wasVisible = visible;
        if (!left) continue;
        Object::notifyComponents(r->object().ref(), [](Component& c) { c.onLeftView(); });
    }
}

Vec2 Graphics::screenToWorld(const Camera& cam, Vec2 screen) const {
    float w = static_cast<float>(screenW_), h = static_cast<float>(screenH_);
    Rect px = cam.pixelViewport(w, h), view = cam.worldView(w, h);
    // The reverse of the mapping in emitSprite(), without the flip: `screen` counts from the
    // bottom left. With 800 by 600 pixels showing 1200 by 900 units around the origin, (400, 300)
    // gives (0, 0).
    return {view.x + (screen.x - px.x) / px.w * view.w, view.y + (screen.y - px.y) / px.h * view.h};
}

Graphics::PictureStamp Graphics::stampNow() const {
    const UiNavigation& menus = stage_.ui().navigation();
    // The selection counts only while its highlight shows; otherwise a change of it leaves the
    // picture as it is.
    return {DrawnChanges::count(), Transform::latestVersion(), stage_.activityVersion(),
            menus.highlightShown() ? menus.selected() : nullptr};
}

const DrawList& Graphics::buildDrawList() {
    // Taken before drawing, so that a change counted during it makes this stamp out of date
    // instead of being missed.
    built_ = stampNow();
    list_.clear();
    list_.width = screenW_;
    list_.height = screenH_;
    // The list points at the names themselves, so textures first met while drawing are in it too.
    list_.textures = &textures_;
    list_.scene = stage_.time().scenesLoaded();
    cameraOrder_.assign(cameras_.begin(), cameras_.end());
    // Stable, so cameras of equal depth draw in the order they were added.
    std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : cameraOrder_)
        drawCamera(*c);
    stage_.ui().draw(list_);
    return list_;
}

void Graphics::drawCamera(const Camera& cam) {
    float w = static_cast<float>(screenW_), h = static_cast<float>(screenH_);
    Rect px = cam.pixelViewport(w, h);
    Rect view = cam.worldView(w, h);
    if (cam.clearBackground) {
        list_.layer = cam.cachedLayer;
        // The list measures from the top: on a screen 600 high, a viewport 150 high at the bottom
        // starts at 600 - 0 - 150 = 450.
        list_.add(DrawClear{{px.x, h - px.y - px.h, px.w, px.h}, cam.background});
        list_.layer = 0;
    }
    items_.clear();
    for (const SpriteRenderer* r : renderers_) {
        if (!r || !r->sprite || r->color->a <= 0.f) continue;
        Item item{
            r->transform().position().z, r->sortingOrder, r->order, r, nullptr, r->cachedLayer, {}};
        r->worldCorners(item.corners);
        // A turned sprite is tested by the upright rectangle around its four corners.
        float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, item.corners[i].x), x1 = std::max(x1, item.corners[i].x);
            y0 = std::min(y0, item.corners[i].y), y1 = std::max(y1, item.corners[i].y);
        }
        if (view.overlaps({x0, y0, x1 - x0, y1 - y0})) items_.push_back(item);
    }
    for (const WorldText* t : texts_) {
        Vec3 p = t->transform().position();
        // An estimate that spares measuring the text: a height of 10 gives a box 160 wide and 20
        // high around its position.
        Rect around{p.x - t->height * 8, p.y - t->height, t->height * 16, t->height * 2};
        if (!view.overlaps(around)) continue;
        items_.push_back({p.z, t->sortingOrder, t->order, nullptr, t, t->cachedLayer, {}});
    }
    // Each camera has its own order, because each gathers its own items.
    auto kept = std::find_if(sorted_.begin(), sorted_.end(),
                             [&](const auto& entry) { return entry.first == &cam; });
    if (kept == sorted_.end()) kept = sorted_.insert(sorted_.end(), {&cam, {}});
    sortItems(kept->second);
    emitItems(kept->second, view, px);
}

// Far first: a larger z is drawn earlier, so a smaller z ends on top. The order is a strict
// one (no two items share `order`), so the last frame's, if it still holds, is the order.
void Graphics::sortItems(std::vector<uint32_t>& sorted) {
    auto before = [this](uint32_t i, uint32_t j) {
        const Item &a = items_[i], &b = items_[j];
        if (a.z != b.z) return a.z > b.z;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    };
    // The kept order holds each index below its size once, so with an equal size every index is
    // valid for the new items, and one pass tells whether it still holds.
    if (sorted.size() == items_.size() && std::is_sorted(sorted.begin(), sorted.end(), before))
        return;
    sorted.resize(items_.size());
    for (uint32_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    std::sort(sorted.begin(), sorted.end(), before);
}

// A cached layer is drawn whole where its first item stands in the order.
void Graphics::emitItems(const std::vector<uint32_t>& sorted, const Rect& view, const Rect& px) {
    layersDone_.clear();
    for (size_t i = 0; i < sorted.size(); ++i) {
        const Item& item = items_[sorted[i]];
        if (item.layer == 0) {
            emit(item, view, px);
            continue;
        }
        // Its items were all emitted at the first one. With the order A, B, C, D and only B and D
        // in layer 2, the list gets A, B, D, C.
        if (std::find(layersDone_.begin(), layersDone_.end(), item.layer) != layersDone_.end())
            continue;
        layersDone_.push_back(item.layer);
        list_.layer = item.layer;
        for (size_t j = i; j < sorted.size(); ++j)
            if (items_[sorted[j]].layer == item.layer) emit(items_[sorted[j]], view, px);
        // Back to none, or the commands that follow would count as part of the layer.
        list_.layer = 0;
    }
}

void Graphics::emit(const Item& item, const Rect& view, const Rect& px) {
    if (item.sprite)
        emitSprite(*item.sprite, item.corners, view, px);
    else
        emitText(*item.text, view, px);
}

namespace {
// Splits [a, b] of texture coordinates where it crosses a whole number (the texture wraps).
struct Piece {
    float from, to;          // in the sprite's own 0..1 texture space
    float destFrom, destTo;  // fraction of the picture's side
};
struct Pieces {
    // Held in place, so cutting a sprite's side allocates nothing.
    Piece piece[8];
    int count = 0;
    const Piece* begin() const { return piece; }
    const Piece* end() const { return piece + count; }
};
// From 0.5 to 2 there are two pieces: 0.5..1 on the first third of the side, then 0..1 on the
// rest. An empty or negative span gives none, and the sprite then draws nothing.
Pieces wrapPieces(float a, float b) {
    Pieces out;
    float span = b - a;
    if (span <= 0) return out;
    float cur = a;
    while (cur < b - 1e-6f && out.count < 8) {
        // The small margin takes a value just below a whole number, left by rounding, as that
        // number; otherwise a sliver would be cut there.
        float base = std::floor(cur + 1e-6f);
        float end = std::min(b, base + 1.f);
        out.piece[out.count++] = {cur - base, end - base, (cur - a) / span, (end - a) / span};
        cur = end;
    }
    return out;
}
}  // namespace

void Graphics::emitSprite(const SpriteRenderer& r, const Vec3 c[4], const Rect& view,
                          const Rect& px) {
    const Sprite& s = *r.sprite;
    // The id is kept on the sprite, so the name is looked up only the first time.
    if (s.textureId < 0) s.textureId = textureId(s.texture);
    float h = static_cast<float>(screenH_);
    auto toScreen = [&](Vec2 p) {
        return Vec2{px.x + (p.x - view.x) / view.w * px.w,
                    h - (px.y + (p.y - view.y) / view.h * px.h)};
    };
    // Three corners are enough: at() reaches every other point along the two sides from the bottom
    // left, which also carries turned sprites.
    Vec2 bl = toScreen(c[0].xy()), br = toScreen(c[1].xy()), tl = toScreen(c[3].xy());
    auto at = [&](float fx, float fy) { return bl + (br - bl) * fx + (tl - bl) * fy; };
    const Vec2 &offset = r.textureOffset, &scale = r.textureScale;
    auto us = wrapPieces(offset.x, offset.x + scale.x);
    auto vs = wrapPieces(offset.y, offset.y + scale.y);
    float rw = static_cast<float>(s.rect.w), rh = static_cast<float>(s.rect.h);
    for (const Piece& u : us) {
        for (const Piece& v : vs) {
            DrawQuad q;
            q.texture = s.textureId;
            float x0 = static_cast<float>(s.rect.x) + u.from * rw,
                  x1 = static_cast<float>(s.rect.x) + u.to * rw;
            // Texture space counts from the sprite's bottom, the source from its top: for a sprite
            // 32 high, the piece 0..0.25 takes rows 24 to 32.
            float yTop = static_cast<float>(s.rect.y) + (1.f - v.to) * rh;
            float yBottom = static_cast<float>(s.rect.y) + (1.f - v.from) * rh;
            q.source = {x0, yTop, x1 - x0, yBottom - yTop};
            q.corners[0] = at(u.destFrom, v.destTo);
            q.corners[1] = at(u.destTo, v.destTo);
            q.corners[2] = at(u.destTo, v.destFrom);
            q.corners[3] = at(u.destFrom, v.destFrom);
            q.color = r.color;
            list_.add(q);
        }
    }
}

void Graphics::emitText(const WorldText& t, const Rect& view, const Rect& px) {
    if (t.text->empty()) return;
    float h = static_cast<float>(screenH_);
    Vec3 p = t.transform().position();
    DrawText d;
    d.text = t.text;
    d.font = t.font;
    // World height to pixels: 18 units in a view 900 high, shown on 600 pixels, make 12.
    d.pixelHeight = t.height / view.h * px.h;
    d.anchor = {px.x + (p.x - view.x) / view.w * px.w, h - (px.y + (p.y - view.y) / view.h * px.h)};
    d.align = t.align == TextAlign::Left ? -1 : t.align == TextAlign::Right ? 1 : 0;
    d.color = t.color;
    // Where drawPixelText() returns false, the text goes out as an ordinary command, so `d` is
    // moved only after this.
    if (d.font == "pixel" && drawPixelText(*this, d, list_)) return;
    list_.add(std::move(d));
}

}  // namespace engine
