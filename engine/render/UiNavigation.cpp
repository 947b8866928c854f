/*
 * Turns the frame's keys and pad into moves of a highlight and clicks on buttons. `update` reads
 * the move and the submit, gathers groups and buttons from the given canvases, takes the last
 * enabled group as the open menu, fires shortcuts and then steers the highlight inside that menu.
 * The gathered lists hold plain pointers and are rebuilt when a canvas's tree version changes,
 * while the open group and the selected button are kept as Refs from frame to frame.
 */
#include "engine/render/UiNavigation.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiRect.h"

namespace engine {

namespace {

// An inactive object ends the walk for its whole subtree. Parents come before their children, so
// what is visited later is drawn later.
template <class F>
void ForEachActive(const Object& o, F&& f) {
    if (!o.activeInHierarchy()) return;
    f(o);
    for (const auto& ch : o.children())
        ForEachActive(*ch, f);
}

// The UiRect is part of the test because `readingOrder` and `moveSelection` use it without a null
// check.
bool Pressable(const UiButton* b) {
    return b && b->interactable && b->isActiveAndEnabled() && b->object().get<UiRect>();
}

// Unit steps with y growing upward, as in `screenRect`.
Vec2 Direction(NavMove move) {
    switch (move) {
        case NavMove::Up:
            return {0, 1};
        case NavMove::Down:
            return {0, -1};
        case NavMove::Left:
            return {-1, 0};
        case NavMove::Right:
            return {1, 0};
        case NavMove::None:
            break;
    }
    return {};
}

// The direction held now: one pressed this frame wins over one held from before.
NavMove HeldMove(const Input& in, NavMove before) {
    // The table's order settles ties: Up and Right pressed in the same frame give Up.
    constexpr std::pair<Button, NavMove> kMoves[] = {{Button::NavUp, NavMove::Up},
                                                     {Button::NavDown, NavMove::Down},
                                                     {Button::NavLeft, NavMove::Left},
                                                     {Button::NavRight, NavMove::Right}};
    for (auto [button, move] : kMoves)
        if (in.pressed(button)) return move;
    // With two directions held, the earlier one goes on, so its repeat timer is not restarted;
    // once it is let go, the last loop turns to the other.
    for (auto [button, move] : kMoves)
        if (move == before && in.held(button)) return move;
    for (auto [button, move] : kMoves)
        if (in.held(button)) return move;
    return NavMove::None;
}

}  // namespace

std::vector<UiButton*> UiNavigation::readingOrder(const Object& root) {
    struct Item {
        UiButton* button;
        Rect rect;
    };
    std::vector<Item> items;
    ForEachActive(root, [&](const Object& o) {
        UiButton* b = o.get<UiButton>();
        if (Pressable(b)) items.push_back({b, o.get<UiRect>()->screenRect()});
    });
    // Highest middle first, since y grows upward.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.rect.center().y > b.rect.center().y;
    });
    // A row is every button whose middle lies within the height of the row's top button.
    std::vector<UiButton*> order;
    for (size_t start = 0; start < items.size();) {
        // `top.y` is the bottom edge. With a top button at y 100 and height 40, a middle at 105
        // joins the row and one at 95 starts the next.
        const Rect& top = items[start].rect;
        size_t end = start + 1;
        while (end < items.size() && items[end].rect.center().y >= top.y)
            ++end;
        // This sort moves the items that `top` refers to, so the end of the row has to be found
        // first.
        std::stable_sort(
            items.begin() + static_cast<long>(start), items.begin() + static_cast<long>(end),
            [](const Item& a, const Item& b) { return a.rect.center().x < b.rect.center().x; });
        for (size_t i = start; i < end; ++i)
            order.push_back(items[i].button);
        start = end;
    }
    return order;
}

void UiNavigation::update(const std::vector<Canvas*>& canvases) {
    Input& in = stage_.input();
    updateMove();
    submitted_ = in.pressed(Button::Submit);
    gather(canvases);
    UiNavGroup* top = topGroup();
    bool modal = top && top->modal;
    bool back = in.pressed(Button::Back) || in.pressed(Button::Cancel);
    // A modal group silences every shortcut, those of its own buttons included.
    if (!modal) clickShortcuts();
    if (top != group_.get()) enterGroup(top);
    // With no menu open, the move and the submit stay readable for the rest of the frame.
    if (!top) return;
    if (in.held(Button::Cancel)) in.hold(Button::Back);
    steer(*top);
    if (!modal) return;
    // The keys were the open layer's alone.
    if (back) top->onBack.raise();
    // Cleared only after `steer` has used them, so that later readers of `move` and `submitted`
    // see nothing.
    move_ = NavMove::None;
    submitted_ = false;
    in.resetAxes();
}

void UiNavigation::steer(UiNavGroup& top) {
    if (top.takesArrows) {
        // The screen moves its own selection; the keys still count as used.
        if (move_ != NavMove::None || submitted_) shown_ = true;
        return;
    }
    // The selected button may have been disabled, removed or moved out of the menu since the last
    // frame. A menu with nothing to press leaves the selection null.
    if (!reachable(selected_.get())) {
        std::vector<UiButton*> order = readingOrder(top.object());
        selected_ = order.empty() ? nullptr : refOf(order.front());
    }
    if (move_ == NavMove::None && !submitted_) return;
    if (!shown_) {
        // The first key only shows where the highlight is.
        shown_ = true;
        return;
    }
    // A submit wins over a move in the same frame: the button is clicked and the highlight stays.
    if (submitted_) {
        if (UiButton* b = selected_.get()) b->click();
        return;
    }
    moveSelection(move_);
}

// A held direction moves at once, then after 0.4 s, then every 0.12 s: at 0, 0.4, 0.52 and 0.64 s.
void UiNavigation::updateMove() {
    const Input& in = stage_.input();
    NavMove now = HeldMove(in, held_);
    move_ = NavMove::None;
    if (now == NavMove::None) {
        held_ = NavMove::None;
        return;
    }
    if (now != held_) {
        held_ = now;
        heldFor_ = 0;
        nextRepeat_ = kRepeatDelay;
        move_ = now;
        return;
    }
    // Unscaled time, so the repeat does not depend on the game's time scale.
    heldFor_ += stage_.time().unscaledDeltaTime();
    if (heldFor_ >= nextRepeat_) {
        move_ = now;
        // Counted from the due time, not from now: a repeat due at 0.4 s but seen at 0.45 s is
        // still followed by one due at 0.52 s. A long frame gives one move at most.
        nextRepeat_ += kRepeatEvery;
    }
}

void UiNavigation::gather(const std::vector<Canvas*>& canvases) {
    shownNow_.clear();
    // The object's id goes along with the pointer, so that a new canvas at a reused address does
    // not pass for the old one.
    for (const Canvas* c : canvases)
        shownNow_.push_back({c, c->object().id(), c->object().treeVersion()});
    if (gathered_ && shownNow_ == gatheredFrom_) return;
    gathered_ = true;
    gatheredFrom_.swap(shownNow_);
    groups_.clear();
    buttons_.clear();
    for (const Canvas* c : canvases) {
        ForEachActive(c->object(), [&](const Object& o) {
            // Disabled components are gathered too; `topGroup` and `click` check their state when
            // they are used.
            if (UiNavGroup* g = o.get<UiNavGroup>()) groups_.push_back(g);
            if (UiButton* b = o.get<UiButton>()) buttons_.push_back(b);
        });
    }
}

void UiNavigation::clickShortcuts() {
    const Input& in = stage_.input();
    // Most frames press nothing new: no shortcut can fire.
    const uint32_t pressed = in.pressedButtons();
    if (!pressed) return;
    std::vector<Ref<UiButton>> hit;
    // Any shared bit is enough, and a button is listed once even if two of its shortcuts go down
    // together.
    for (UiButton* b : buttons_)
        if (b->shortcut & pressed) hit.push_back(refOf(b));
    // Clicked after the look: a click may change the tree.
    for (const Ref<UiButton>& b : hit)
        if (UiButton* button = b.get()) button->click();
}

UiNavGroup* UiNavigation::topGroup() const {
    // Searched from the back: of two nested enabled groups, the inner one wins.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        if ((*it)->enabled()) return *it;
    return nullptr;
}

void UiNavigation::enterGroup(UiNavGroup* group) {
    if (UiNavGroup* old = group_.get()) old->last = selected_;
    // Set before the candidates are tried, because `reachable` tests against `group_`.
    group_ = refOf(group);
    selected_ = nullptr;
    if (!group) return;
    // The button left last time comes before the group's `first`; either may be null or no longer
    // pressable.
    for (const Ref<UiButton>& candidate : {group->last, group->first}) {
        if (reachable(candidate.get())) {
            selected_ = candidate;
            return;
        }
    }
    std::vector<UiButton*> order = readingOrder(group->object());
    if (!order.empty()) selected_ = refOf(order.front());
}

bool UiNavigation::reachable(const UiButton* button) const {
    const UiNavGroup* group = group_.get();
    if (!group || !Pressable(button)) return false;
    const Object& o = button->object();
    return &o == &group->object() || o.isDescendantOf(group->object());
}

bool UiNavigation::takesArrows() const {
    const UiNavGroup* group = group_.get();
    // No group counts as taking the arrows, which keeps `highlightShown` false.
    return !group || group->takesArrows;
}

void UiNavigation::select(UiButton* button) {
    // A button outside the open menu, or one that cannot be pressed, leaves the selection as it
    // was.
    if (reachable(button)) selected_ = refOf(button);
}

// To the nearest button that way (nearness along the way counts half as much as off
// it); where there is none, on to the next button in reading order (back for left and up).
void UiNavigation::moveSelection(NavMove move) {
    std::vector<UiButton*> order = readingOrder(group_->object());
    auto at = std::find(order.begin(), order.end(), selected_.get());
    if (at == order.end()) {
        if (!order.empty()) selected_ = refOf(order.front());
        return;
    }
    Vec2 dir = Direction(move);
    Vec2 origin = (*at)->object().get<UiRect>()->screenRect().center();
    UiButton* best = nullptr;
    float bestScore = 0;
    for (UiButton* b : order) {
        if (b == *at) continue;
        Vec2 d = b->object().get<UiRect>()->screenRect().center() - origin;
        float along = d.x * dir.x + d.y * dir.y;
        // A button must lie more than one pixel ahead, so neighbours level with this one are not
        // taken for being in front.
        if (along <= 1.f) continue;
        // Going right from (0, 0), a button at (100, 0) scores 100 and one at (60, 30) scores 60 +
        // 2 * 30 = 120, so the first is chosen.
        float score = along + 2.f * std::fabs(d.x * dir.y - d.y * dir.x);
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    if (!best) {
        // Right at the end of a row thus goes to the start of the row below. There is no wrapping:
        // past the first or last button the selection stays.
        bool forward = move == NavMove::Right || move == NavMove::Down;
        if (forward && at + 1 != order.end()) best = *(at + 1);
        if (!forward && at != order.begin()) best = *(at - 1);
    }
    if (best) selected_ = refOf(best);
}

}  // namespace engine
