#pragma once
// Counts the runs of the app that reach the main menu, and asks the player to rate the
// game on the 4th, 11th and 21st of them (stored counts 3, 10 and 20), once per run, until
// the player has accepted. The launch count and the rated mark are preferences.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Preferences;
}

namespace game {

class RateMessageControl : public engine::Component {
public:
    engine::Ref<engine::Object> RateMessage;  // the rate prompt

    void onCreate() override;
    void CheckRateLoad();

    bool GameIsRated() const;
    void SetRatedStatus();
    // A stored count below 0 reads as 0.
    int GetGameLaunchCount() const;
    void IncreaseGameLaunchCount();

    static bool GameIsRated(const engine::Preferences& store);
    static void SetRatedStatus(engine::Preferences& store);
};

}  // namespace game
