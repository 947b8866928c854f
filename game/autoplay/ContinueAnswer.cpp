/*
 * Each frame fill() deals with one screen at most, in a fixed order: a full-screen ad, then the
 * continue offer, then the pause screen. The first two return early, so the later checks wait
 * until they are gone. resumeAfterVideo_ carries a Yes from the offer's frame to the later frame
 * that finds the game paused.
 */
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
    // A null button or one without a UiRect adds no events, so callers pass lookups unchecked.
    if (!rect) return;
    engine::Vec2 at = rect->screenRect().center();
    input.pointers.push_back({engine::PointerEvent::Kind::Down, 0, at});
    input.pointers.push_back({engine::PointerEvent::Kind::Up, 0, at});
}

const ContinueAnswer::Watched& ContinueAnswer::watched() {
    // A null overlay means nothing is looked up yet; all three are set together.
    if (!watched_.overlay)
        watched_ = {&world_.filedUnderName(AdOverlay::kObjectName),
                    &world_.filedUnderName("adsMenu"), &world_.filedUnderName("Pause")};
    return watched_;
}

void ContinueAnswer::fill(engine::InputFrame& input) {
    using engine::Stage;
    const Watched& w = watched();
    engine::Object* overlay = Stage::firstActive(*w.overlay);
    if (AdOverlay* ads = overlay ? overlay->get<AdOverlay>() : nullptr;
        ads && ads->showingFullScreen()) {
        // A still ad counts as done at once; a video must finish, even if closable sooner.
        bool done = !ads->showingVideo() || ads->videoFinished();
        if (ads->canClose() && done) Press(input, ads->closeButton());
        return;
    }
    if (Stage::firstActive(*w.offer)) {
        Press(input, ButtonNamed(world_, yes_ ? "adsYesBtn" : "adsNoBtn"));
        resumeAfterVideo_ = yes_;
        return;
    }
    if (!resumeAfterVideo_) return;
    engine::Object* pauseObject = Stage::firstActive(*w.pause);
    const Pause* pause = pauseObject ? pauseObject->get<Pause>() : nullptr;
    if (pause && pause->paused) {
        Press(input, ButtonNamed(world_, "PauseButton"));
        // Cleared after one press, so later pauses are left alone.
        resumeAfterVideo_ = false;
    }
}

std::unique_ptr<Autoplay> MakeContinueAnswer(engine::World& world, bool yes) {
    return std::make_unique<ContinueAnswer>(world, yes);
}

}  // namespace game
