#pragma once
// A player for the advertising side of a run (the runner's --continue): it answers the
// offer of a life for a video, lets the video play to its end, closes every full-screen ad
// as soon as it can be closed, and resumes the game that a video left paused. It acts as a
// person does, by pressing the buttons on the screen, so a replay records it.

#include <vector>

#include "engine/input/Input.h"
#include "game/Game.h"

namespace engine {
class Object;
class UiButton;
class World;
}  // namespace engine

namespace game {

class ContinueAnswer : public Autoplay {
public:
    ContinueAnswer(engine::World& world, bool yes) : world_(world), yes_(yes) {}
    void fill(engine::InputFrame& input) override;

    // A press and a release over the middle of `button`.
    static void Press(engine::InputFrame& input, const engine::UiButton* button);

private:
    // The objects it watches every frame, as the world files them by name: found once.
    struct Watched {
        const std::vector<engine::Object*>* overlay = nullptr;  // the full-screen ads
        const std::vector<engine::Object*>* offer = nullptr;    // the continue offer
        const std::vector<engine::Object*>* pause = nullptr;    // the pause screen
    };
    const Watched& watched();

    engine::World& world_;
    Watched watched_;
    bool yes_;
    bool resumeAfterVideo_ = false;  // Yes was pressed: the game will stand paused after it
};

}  // namespace game
