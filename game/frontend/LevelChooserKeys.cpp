/*
 * Moves shared().currLevelSelected with the keys and leaves acting on it to
 * MenuNavigate::ChooseBtn_forPeople. onFrame sends left and right to Step, which walks the entry
 * numbers, and up and down to Next, which compares the places from PlaceOf. Both pass over entries
 * that IsOpen refuses and return the starting entry when nothing fits.
 */
#include "game/frontend/LevelChooserKeys.h"

#include <cmath>

#include "engine/render/Ui.h"
#include "engine/render/ui/UiButton.h"
#include "engine/world/World.h"
#include "game/frontend/ButtonEnabler.h"
#include "game/frontend/MenuNavigate.h"
#include "game/world/SharedState.h"

namespace game {

void LevelChooserKeys::onEnable() {
    // The key that opened the chooser does not also choose in it.
    openedAtFrame_ = world().time().frameCount();
}

engine::Vec2 LevelChooserKeys::PlaceOf(int n) {
    if (n == ButtonEnabler::kBack) return {(kColumns - 1) / 2.f, 5};
    // Entry 1 is at (0, 0), 8 at (0, 1) and 35 at (6, 4); the way back is centred below them, at
    // (3, 5).
    return {static_cast<float>((n - 1) % kColumns), static_cast<float>((n - 1) / kColumns)};
}

bool LevelChooserKeys::IsOpen(int n) const {
    if (n < 1 || n > static_cast<int>(entries.size())) return false;
    const engine::UiButton* b = entries[static_cast<size_t>(n - 1)].get();
    return b && b->interactable && b->isActiveAndEnabled();
}

// The nearest row that way with an open entry, and in it the entry nearest across.
int LevelChooserKeys::Next(int from, engine::Vec2 direction) const {
    engine::Vec2 origin = PlaceOf(from);
    int best = from;
    float bestAlong = 0, bestAcross = 0;
    for (int n = 1; n <= static_cast<int>(entries.size()); ++n) {
        if (n == from || !IsOpen(n)) continue;
        engine::Vec2 d = PlaceOf(n) - origin;
        // `along` is the distance in the direction asked, `across` the distance to its side. Down
        // from 10 at (2, 1), 17 at (2, 2) wins with 1 and 0.
        float along = d.x * direction.x + d.y * direction.y;
        if (along <= 0) continue;
        float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // With 17 closed, 16 and 18 tie at 1 and 1, and the strict comparison keeps the lower
        // number.
        if (best == from || along < bestAlong || (along == bestAlong && across < bestAcross)) {
            best = n;
            bestAlong = along;
            bestAcross = across;
        }
    }
    return best;
}

void LevelChooserKeys::onFrame() {
    if (world().time().frameCount() == openedAtFrame_) return;
    const engine::Ui& ui = world().ui();
    int& chosen = shared().currLevelSelected;
    // Choosing comes first: a move in the same frame is dropped.
    if (ui.submitted()) {
        if (MenuNavigate* m = menu.get()) m->ChooseBtn_forPeople();
        return;
    }
    switch (ui.move()) {
        case engine::NavMove::Left:
            chosen = Step(chosen, -1);
            break;
        case engine::NavMove::Right:
            chosen = Step(chosen, 1);
            break;
        case engine::NavMove::Up:
            chosen = Next(chosen, {0, -1});  // rows count downwards
            break;
        case engine::NavMove::Down:
            chosen = Next(chosen, {0, 1});
            break;
        case engine::NavMove::None:
            break;
    }
}

int LevelChooserKeys::Step(int from, int by) const {
    for (int n = from + by; n >= 1 && n <= static_cast<int>(entries.size()); n += by)
        if (IsOpen(n)) return n;
    return from;
}

}  // namespace game
