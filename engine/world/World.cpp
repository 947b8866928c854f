/*
 * Builds the engine systems a world runs on, lends them to the stage and drives them in one fixed
 * order per frame. Focus and pause notices and scene requests are only filed when they come in:
 * runFrame delivers the notices near its start and carries out a scene request after the deferred
 * destroys at its end. loadSceneNow skips that wait, so it belongs outside a frame.
 */
#include "engine/world/World.h"

#include "engine/adnetwork/AdNetwork.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Ui.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

namespace engine {

World::World(WorldServices s) : Stage(*this) {
    if (!s.preferences) ownPrefs_ = std::make_unique<Preferences>();
    if (!s.resources) ownResources_ = std::make_unique<Resources>(".");
    if (!s.device) ownDevice_ = std::make_unique<NullDevice>();
    if (!s.audioOutput) ownAudioOutput_ = std::make_unique<SilentAudioOutput>();
    Systems systems;
    systems.prefs = s.preferences ? s.preferences : ownPrefs_.get();
    systems.resources = s.resources ? s.resources : ownResources_.get();
    systems.device = s.device ? s.device : ownDevice_.get();
    physics_ = std::make_unique<Physics>();
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<Audio>(s.audioOutput ? *s.audioOutput : *ownAudioOutput_,
                                     *systems.resources);
    graphics_ = std::make_unique<Graphics>(*this);
    ui_ = std::make_unique<Ui>(*this);
    ads_ = std::make_unique<AdNetwork>();
    systems.physics = physics_.get();
    systems.input = input_.get();
    systems.audio = audio_.get();
    systems.graphics = graphics_.get();
    systems.ui = ui_.get();
    lendSystems(systems);
}

World::~World() {
    // Tear everything down while the systems still exist.
    destroyRoots(false);
    ads_.reset();  // its thread ends before the other systems go
}

// ---- frame ----

void World::notifyFocus(bool hasFocus) {
    appEvents_.push_back({true, hasFocus});
}
void World::notifyAppPause(bool paused) {
    appEvents_.push_back({false, paused});
}

std::vector<AppNotice> World::takeAppNotices() {
    std::vector<AppNotice> out;
    for (auto [isFocus, value] : appEvents_)
        out.push_back({isFocus ? AppNotice::Kind::Focus : AppNotice::Kind::Pause, value});
    appEvents_.clear();
    return out;
}

void World::notify(const AppNotice& notice) {
    appEvents_.push_back({notice.kind == AppNotice::Kind::Focus, notice.value});
}

void World::dispatchAppEvents() {
    // The list is moved out before the walk, so a handler that files another notice adds it to the
    // next frame's list instead of growing the one being read.
    auto events = std::move(appEvents_);
    appEvents_.clear();
    for (auto [isFocus, value] : events) {
        if (isFocus)
            tellFocus(value);
        else
            tellAppPause(value);
    }
}

void World::physicsStep() {
    // The flag covers the whole step, so starts and resumed routines also see themselves inside a
    // physics step.
    time().setInPhysicsStep(true);
    runStarts();
    runPhysicsSteps();
    physics_->step();
    scheduler().resumeAfterPhysicsStep();
    time().setInPhysicsStep(false);
}

void World::runFrame(double realDelta) {
    // 1. Input and device notices.
    time().beginFrame(realDelta);
    dispatchAppEvents();
    // Unscaled time keeps ads advancing while the game's time scale is zero.
    ads_->advance(time().unscaledDeltaTime());
    ui_->dispatchPointers();
    // 2. Physics steps for the scaled time that has passed.
    while (time().takePhysicsStep())
        physicsStep();
    // 3. Frame steps, then routines waiting for a frame or for time.
    runStarts();
    runFrameSteps();
    scheduler().resumeAfterFrameStep();
    // 4. Late frame steps.
    runStarts();
    runLateFrameSteps();
    audio_->update(time().unscaledDeltaTime());
    // 5. Visibility.
    graphics_->updateVisibility();
    // 6. Draw.
    if (drawStep_) drawStep_();
    // 7. End of frame: routines, deferred destroys, scene load.
    scheduler().resumeAtEndOfFrame();
    flushDestroys();
    if (pendingScene_ >= 0) {
        int next = pendingScene_;
        // Cleared before loading, so a builder that calls loadScene files a new request, which is
        // served at the end of the next frame.
        pendingScene_ = -1;
        loadSceneNow(next);
    }
    tidyStepLists();
}

// ---- scenes ----

void World::loadScene(int buildIndex) {
    // An unknown index leaves an earlier request in place; among valid requests in one frame the
    // last wins.
    if (!scenes_.find(buildIndex)) {
        log::error("no scene with build index ", buildIndex);
        return;
    }
    pendingScene_ = buildIndex;
}

void World::unloadScene() {
    flushDestroys();
    destroyRoots(true);
}

void World::loadSceneNow(int buildIndex) {
    // Looked up before anything is torn down: an unknown index leaves the current scene standing.
    const SceneDefinition* scene = scenes_.find(buildIndex);
    if (!scene) {
        log::error("no scene with build index ", buildIndex);
        return;
    }
    unloadScene();
    // Set before the builder runs, so code it calls already reads the new index.
    sceneIndex_ = buildIndex;
    time().markSceneLoaded();
    log::info("scene ", buildIndex, " (", scene->name, ") loaded");
    beginBatch();
    if (scene->build) scene->build(*this);
    endBatch();
}

}  // namespace engine
