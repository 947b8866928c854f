#pragma once
// The UI system: the canvases, pointer events routed to the element under the pointer
// (and drags and releases to the element that was pressed), the keyboard and pad in menus
// (UiNavigation), and the UI part of the draw list.

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiNavigation.h"

namespace engine {

class Object;
class Stage;
class Canvas;
class UiButton;
class UiImage;
class UiText;
struct PointerEvent;
struct Sprite;

class Ui {
public:
    explicit Ui(Stage& stage) : stage_(stage), navigation_(stage) {}

    void add(Canvas& c);
    void remove(Canvas& c);
    // The active canvases in drawing order.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // The frame's keys and pad in menus, then its pointer events.
    void dispatchPointers();
    void draw(DrawList& list);

    // The topmost element under a screen point that catches pointer events.
    Object* hit(Vec2 screen) const;

    // Menus for the keyboard and the pad (UiNavigation.h).
    UiNavigation& navigation() { return navigation_; }
    const UiNavigation& navigation() const { return navigation_; }
    void select(UiButton* button) { navigation_.select(button); }
    UiButton* selected() const { return navigation_.selected(); }
    NavMove move() const { return navigation_.move(); }
    bool submitted() const { return navigation_.submitted(); }

private:
    void deliver(Object& target, const PointerEvent& e);
    void drawTree(const Object& o, float scale, DrawList& list, bool dimmed);
    void drawText(const UiText& text, const Rect& px, float scale, bool dimmed, DrawList& list);
    void drawHighlight(const Rect& px, float scale, DrawList& list) const;
    void drawSliced(const Sprite& sprite, const UiImage& img, const Rect& dst, float scale,
                    Color color, DrawList& list) const;
    template <class F>
    void forEachElement(const Object& o, F&& f) const;

    Stage& stage_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> shownCanvases_;  // those shown in this frame
    std::map<int, Ref<Object>> pressed_;
    UiNavigation navigation_;
};

}  // namespace engine
