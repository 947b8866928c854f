#pragma once
// The UI system: the canvases, pointer events routed to the element under the pointer
// (and drags and releases to the element that was pressed), keyboard and pad navigation
// between buttons once one is selected, and the UI part of the draw list.

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {

class Object;
class Stage;
class Canvas;
class UiButton;
struct PointerEvent;

class Ui {
public:
    explicit Ui(Stage& stage) : stage_(stage) {}

    void add(Canvas& c);
    void remove(Canvas& c);

    void dispatchPointers();
    void draw(DrawList& list);

    // The topmost element under a screen point that catches pointer events.
    Object* hit(Vec2 screen) const;

    // Keyboard and pad navigation works while a button is selected.
    void select(UiButton* button);
    UiButton* selected() const { return selected_.get(); }

private:
    void deliver(Object& target, const PointerEvent& e);
    void navigate();
    void drawTree(const Object& o, float scale, DrawList& list);
    template <class F>
    void forEachElement(const Object& o, F&& f) const;

    Stage& stage_;
    std::vector<Canvas*> canvases_;
    std::map<int, Ref<Object>> pressed_;
    Ref<UiButton> selected_;
};

}  // namespace engine
