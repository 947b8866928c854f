#pragma once
// The construction mode's list of levels to open, over the screen: the player's own slots,
// the shared levels (those exported, and those received from friends, dropped in the shared
// folder), and the game's levels, world by world, to start from as a template. Seven names a
// page; the back key closes it.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Object;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class LevelsPanel : public engine::Component {
public:
    static constexpr int kPerPage = 7;
    enum class Tab { Mine, Shared, Game };

    engine::Ref<engine::Object> listPart, gamePart;
    std::array<engine::Ref<engine::UiButton>, kPerPage> entries;
    std::array<engine::Ref<engine::UiText>, kPerPage> entryTexts;
    engine::Ref<engine::UiText> pageText, emptyText, worldName;
    engine::Ref<engine::UiButton> previousPage, nextPage;
    std::array<engine::Ref<engine::Object>, 3> tabChosen;
    std::array<engine::Ref<engine::Object>, 5> worldChosen;

    void onFrame() override;

    void Open();  // on the player's slots
    void Close();
    void ShowTab(Tab tab);
    void Page(int by);
    void PickEntry(int index);  // on the page
    void PickWorld(int world);  // 1..5
    void PickLevel(int level);  // 1..35 of the world picked

private:
    void Fill();

    Tab tab_ = Tab::Mine;
    int page_ = 0;
    int world_ = 1;
    std::vector<std::string> names_;
};

}  // namespace game
