/*
 * Lists saved levels a page at a time, or offers the game's own worlds, and hands the choice to
 * the editor before closing. Switching tab copies the names from the shelf into names_, and paging
 * and picking work on that copy until the next switch. Fill alone redraws the list, so a change to
 * the tab, page or names must be followed by it.
 */
#include "game/editor/LevelsPanel.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/editor/EditorActions.h"
#include "game/editor/LevelShelf.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"

namespace game {

namespace {
// Indexed by world_ - 1, so it needs one entry per world that PickWorld allows.
constexpr const char* kWorldTitles[] = {text::Key("ClassicLevels"), text::Key("Bonus1"),
                                        text::Key("Bonus2"), text::Key("Bonus3"),
                                        text::Key("Bonus4")};
}  // namespace

void LevelsPanel::Open() {
    object().setActive(true);
    ShowTab(Tab::Mine);
}

void LevelsPanel::Close() {
    object().setActive(false);
}

void LevelsPanel::onFrame() {
    if (world().input().pressed(engine::Button::Back)) Close();
}

void LevelsPanel::ShowTab(Tab tab) {
    tab_ = tab;
    page_ = 0;
    names_.clear();
    if (tab != Tab::Game)
        names_ =
            Shelf().names(tab == Tab::Mine ? LevelShelf::Part::Slots : LevelShelf::Part::Shared);
    for (size_t i = 0; i < tabChosen.size(); ++i)
        if (engine::Object* o = tabChosen[i].get()) o->setActive(i == static_cast<size_t>(tab));
    if (engine::Object* o = listPart.get()) o->setActive(tab != Tab::Game);
    if (engine::Object* o = gamePart.get()) o->setActive(tab == Tab::Game);
    // Passing the remembered world redraws the markers and title without changing the earlier
    // choice.
    if (tab == Tab::Game) PickWorld(world_);
    Fill();
}

void LevelsPanel::Page(int by) {
    // Rounds up to whole pages: 8 names give (8 + 6) / 7 = 2, and an empty list gives 0, raised to
    // 1 so that the clamp below has a valid range.
    const int pages = std::max(1, (static_cast<int>(names_.size()) + kPerPage - 1) / kPerPage);
    page_ = std::clamp(page_ + by, 0, pages - 1);
    Fill();
}

void LevelsPanel::Fill() {
    if (tab_ == Tab::Game) return;
    const int pages = std::max(1, (static_cast<int>(names_.size()) + kPerPage - 1) / kPerPage);
    for (int i = 0; i < kPerPage; ++i) {
        const size_t at = static_cast<size_t>(page_ * kPerPage + i);
        engine::UiButton* entry = entries[size_t(i)].get();
        if (!entry) continue;
        // With page_ at 1 the rows stand for names 7 to 13; if there are 9 names, only the first
        // two rows are shown.
        entry->object().setActive(at < names_.size());
        if (engine::UiText* t = entryTexts[size_t(i)].get(); t && at < names_.size())
            t->text = names_[at];
    }
    if (engine::UiText* t = pageText.get())
        t->text = pages > 1 ? std::to_string(page_ + 1) + " / " + std::to_string(pages) : "";
    if (engine::UiText* t = emptyText.get())
        t->text = names_.empty() ? Localisation::GetString(text::Key("EditorNothing")) : "";
    if (engine::UiButton* b = previousPage.get()) b->object().setActive(page_ > 0);
    if (engine::UiButton* b = nextPage.get()) b->object().setActive(page_ + 1 < pages);
}

void LevelsPanel::PickEntry(int index) {
    const size_t at = static_cast<size_t>(page_ * kPerPage + index);
    // The index is tested on its own because a negative one can still land on a name: with page_
    // at 1, -1 gives 6, the last name of the page before.
    if (tab_ == Tab::Game || index < 0 || at >= names_.size()) return;
    editing::OpenFromShelf(tab_ == Tab::Mine ? LevelShelf::Part::Slots : LevelShelf::Part::Shared,
                           names_[at]);
    Close();
}

void LevelsPanel::PickWorld(int world) {
    world_ = std::clamp(world, 1, 5);
    for (size_t i = 0; i < worldChosen.size(); ++i)
        if (engine::Object* o = worldChosen[i].get()) o->setActive(i + 1 == size_t(world_));
    if (engine::UiText* t = worldName.get())
        t->text = Localisation::GetString(kWorldTitles[world_ - 1]);
}

void LevelsPanel::PickLevel(int level) {
    editing::StartFrom(world().resources(), world_, level);
    Close();
}

}  // namespace game
