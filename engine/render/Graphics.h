#pragma once
// The world's pictures: the sprite library, the cameras, every active sprite and world
// text, and the UI canvases. Each frame it finds the renderers that left every camera's
// view, and it builds the frame's draw list for a backend, unless nothing drawn changed
// since the last one was built.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawn.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;
class Object;
class Stage;
class SpriteRenderer;
class UiButton;
class WorldText;

class Graphics {
public:
    explicit Graphics(Stage& stage);

    SpriteLibrary& sprites() { return sprites_; }
    const Sprite* sprite(const std::string& name) const { return sprites_.find(name); }

    // The size of the game's picture in pixels, fixed at start: the window letterboxes it.
    void setScreenSize(int w, int h) {
        if (w == screenW_ && h == screenH_) return;
        screenW_ = w;
        screenH_ = h;
        DrawnChanges::note();
    }
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }

    void add(Camera& c);
    void remove(Camera& c);
    void add(SpriteRenderer& r);
    void remove(SpriteRenderer& r);
    void add(WorldText& t);
    void remove(WorldText& t);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    size_t spriteCount() const { return liveSprites_; }

    void updateVisibility();
    const DrawList& buildDrawList();
    // False while nothing that is drawn has changed since the last buildDrawList (no drawn
    // setting, transform, object's activity, menu highlight or screen size): the list built
    // then is still the picture, and a window showing it need not build another.
    bool pictureMayHaveChanged() const { return !built_ || *built_ != stampNow(); }
    const DrawList& drawList() const { return list_; }
    int textureId(const std::string& name);
    const std::vector<std::string>& textureNames() const { return textures_; }

    // Screen pixels (origin bottom left) to world, through a camera.
    Vec2 screenToWorld(const Camera& cam, Vec2 screen) const;

private:
    // What the picture was built from, in counts that grow with every change.
    struct PictureStamp {
        uint64_t drawn = 0, transforms = 0, activity = 0;
        const UiButton* highlighted = nullptr;  // the menu's highlight; none while hidden
        bool operator==(const PictureStamp&) const = default;
    };
    PictureStamp stampNow() const;

    // The object has begun to listen for leaving the view: its renderers are watched.
    void watchRenderersOf(const Object& object);
    void watch(SpriteRenderer& r);
    void unwatch(SpriteRenderer& r);
    void drawCamera(const Camera& cam);
    void emitSprite(const SpriteRenderer& r, const Vec3 corners[4], const Rect& view,
                    const Rect& px);
    void emitText(const WorldText& t, const Rect& view, const Rect& px);

    Stage& stage_;
    SpriteLibrary sprites_;
    int screenW_ = 1280, screenH_ = 720;
    std::vector<Camera*> cameras_;
    std::vector<const Camera*> cameraOrder_;  // this frame's, by depth
    std::vector<SpriteRenderer*> renderers_;  // null where one was removed
    size_t liveSprites_ = 0;
    // The renderers whose objects listen for leaving the view, in the order of renderers_,
    // and the lists the visibility pass works on.
    std::vector<SpriteRenderer*> watched_;
    std::vector<SpriteRenderer*> watchedNow_;
    std::vector<Rect> views_;
    std::vector<WorldText*> texts_;
    uint64_t order_ = 0;
    std::unordered_map<std::string, int> textureIds_;
    std::vector<std::string> textures_;
    DrawList list_;
    std::optional<PictureStamp> built_;
    struct Item {
        float z;
        int sortingOrder;
        uint64_t order;
        const SpriteRenderer* sprite;
        const WorldText* text;
        int layer;
        Vec3 corners[4];  // a sprite's, in the world
    };
    void sortItems(std::vector<uint32_t>& sorted);
    void emitItems(const std::vector<uint32_t>& sorted, const Rect& view, const Rect& px);
    void emit(const Item& item, const Rect& view, const Rect& px);
    std::vector<Item> items_;
    // Each camera's items in drawing order, kept from frame to frame: it seldom changes.
    std::vector<std::pair<const Camera*, std::vector<uint32_t>>> sorted_;
    std::vector<int> layersDone_;
};

}  // namespace engine
