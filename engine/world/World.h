#pragma once
// The running world: a stage of objects (engine/object/Stage.h) together with every engine
// system, the scenes, the random generator, and the frame loop that drives them in a fixed
// order (engine/README.md).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/object/Stage.h"
#include "engine/object/Template.h"
#include "engine/world/Scenes.h"

namespace engine {

class AdNetwork;
class AudioOutput;
struct AppNotice;

// What the platform lends the world. Anything left null gets a quiet stand-in: preferences in
// memory, resources from the working folder, no device services, silent audio.
struct WorldServices {
    Preferences* preferences = nullptr;
    Resources* resources = nullptr;
    Device* device = nullptr;
    AudioOutput* audioOutput = nullptr;
};

class World : public Stage {
public:
    explicit World(WorldServices services = {});
    ~World();

    // Scenes.
    SceneRegistry& scenes() { return scenes_; }
    void loadScene(int buildIndex);     // replaces the scene at the end of this frame
    void loadSceneNow(int buildIndex);  // outside a frame: at start-up and in tests
    int sceneIndex() const { return sceneIndex_; }
    bool sceneLoadPending() const { return pendingScene_ >= 0; }

    // One frame, in the engine's order. Input for the frame must already be in `input()`.
    void runFrame(double realDelta);
    void setDrawStep(std::function<void()> draw) { drawStep_ = std::move(draw); }
    // Focus and pause notices from the platform, delivered at the start of the next frame.
    void notifyFocus(bool hasFocus);
    void notifyAppPause(bool paused);
    // Takes back the notices not yet delivered (a replay records them, or replaces them by
    // the ones it recorded).
    std::vector<AppNotice> takeAppNotices();
    void notify(const AppNotice& notice);

    Random& random() { return random_; }
    // The ad network the game's advertising talks to.
    AdNetwork& ads() { return *ads_; }

private:
    void physicsStep();
    void dispatchAppEvents();
    void unloadScene();

    Random random_;
    SceneRegistry scenes_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    std::vector<std::pair<bool, bool>> appEvents_;  // (is focus, value)
    std::function<void()> drawStep_;

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<AdNetwork> ads_;
    // Stand-ins for services the platform did not lend.
    std::unique_ptr<Preferences> ownPrefs_;
    std::unique_ptr<Resources> ownResources_;
    std::unique_ptr<Device> ownDevice_;
    std::unique_ptr<AudioOutput> ownAudioOutput_;
};

}  // namespace engine
