#pragma once
// A star-rating panel: a tap on the n-th star lights stars 1 to n and, for four stars or
// more, opens the game's page on the store's web site; either way the panel thanks the
// player, marks "alreadyRated" and slides away. Nothing in the game opens it yet: it waits
// for a screen that wants it.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Animator;
}

namespace game {

class Rate : public engine::Component {
public:
    // The animator's clips, each started by raising its own count by one.
    static constexpr const char* kArrival = "DailyRewardArrival";
    static constexpr const char* kDeparting = "DailyRewardDeparting";
    static constexpr int kStarsThatOpenTheStore = 4;

    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::Animator> animation;
    std::string storeWeb;  // the game's page on the store's web site (GameLinks)

    void ShowRateMenu(int action);
    void HideRateMenu();
    void RateClicked(int id);
    void NoThanks();

    void onFrame() override;

private:
    void Play(const char* clip);
};

}  // namespace game
