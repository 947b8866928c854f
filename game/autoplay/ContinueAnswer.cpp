#include "game/autoplay/ContinueAnswer.h"

#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiRect.h"
#include "engine/world/World.h"
#include "game/ads/AdOverlay.h"
#include "game/frontend/Pause.h"

namespace game {

namespace {
engine::UiButton* ButtonNamed(const engine::World& world, const char* name) {
    engine::Object* o = world.find(name);
    return o ? o->get<engine::UiButton>() : nullptr;
}
}  // namespace

void ContinueAnswer::Press(engine::InputFrame& input, const engine::UiButton* button) {
    const engine::UiRect* rect = button ? button->object().get<engine::UiRect>() : nullptr;
    if (!rect) return;
    engine::Vec2 at = rect->screenRect().center();
    input.pointers.push_back({engine::PointerEvent::Kind::Down, 0, at});
    input.pointers.push_back({engine::PointerEvent::Kind::Up, 0, at});
}

void ContinueAnswer::fill(engine::InputFrame& input) {
    if (AdOverlay* ads = AdOverlay::Of(world_); ads && ads->showingFullScreen()) {
        bool done = !ads->showingVideo() || ads->videoFinished();
        if (ads->canClose() && done) Press(input, ads->closeButton());
        return;
    }
    if (world_.find("adsMenu")) {
        Press(input, ButtonNamed(world_, yes_ ? "adsYesBtn" : "adsNoBtn"));
        resumeAfterVideo_ = yes_;
        return;
    }
    if (!resumeAfterVideo_) return;
    engine::Object* pauseObject = world_.find("Pause");
    const Pause* pause = pauseObject ? pauseObject->get<Pause>() : nullptr;
    if (pause && pause->paused) {
        Press(input, ButtonNamed(world_, "PauseButton"));
        resumeAfterVideo_ = false;
    }
}

std::unique_ptr<Autoplay> MakeContinueAnswer(engine::World& world, bool yes) {
    return std::make_unique<ContinueAnswer>(world, yes);
}

}  // namespace game
