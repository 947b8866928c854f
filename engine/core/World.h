#pragma once
// The running world: its objects, the loaded scene, the clock, the routines and every engine
// system, and the frame loop that drives them in a fixed order (engine/README.md).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

class Physics;
class Input;
struct AppNotice;
class Audio;
class AudioOutput;
class Preferences;
class Resources;
class Device;
class Graphics;
class Ui;
class AdNetwork;

// What the platform lends the world. Anything left null gets a quiet stand-in: preferences in
// memory, resources from the working folder, no device services, silent audio.
struct WorldServices {
    Preferences* preferences = nullptr;
    Resources* resources = nullptr;
    Device* device = nullptr;
    AudioOutput* audioOutput = nullptr;
};

class World {
public:
    explicit World(WorldServices services = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    Object& create(std::string name, Object* parent = nullptr);
    Object& instantiate(const Template& t, Object* parent = nullptr);
    Object& instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent = nullptr);
    void destroy(Object& object);  // at the end of the frame
    void destroy(const Ref<Object>& object);
    Object* findWithTag(std::string_view tag) const;  // active objects only
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* find(std::string_view name) const;  // active objects only
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    size_t objectCount() const { return objectCount_; }

    // Scenes.
    SceneRegistry& scenes() { return scenes_; }
    void loadScene(int buildIndex);     // replaces the scene at the end of this frame
    void loadSceneNow(int buildIndex);  // outside a frame: at start-up and in tests
    int sceneIndex() const { return sceneIndex_; }
    bool sceneLoadPending() const { return pendingScene_ >= 0; }

    // Builds objects as one batch: their creation steps run when the outermost batch ends.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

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

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Physics& physics() { return *physics_; }
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    Graphics& graphics() { return *graphics_; }
    Ui& ui() { return *ui_; }
    Preferences& prefs() { return *prefs_; }
    Resources& resources() { return *resources_; }
    Device& device() { return *device_; }
    AdNetwork& ads() { return *ads_; }

    // Used by objects and components.
    void registerComponent(Component& c, unsigned hooks);
    void unregisterComponent(Component& c);
    void markStartPending() { startsPending_ = true; }
    void indexName(Object& o, const std::string& oldName);
    void indexTag(Object& o, const std::string& oldTag);
    void awaken(Object& o);  // creation and "when enabled" of the object's components
    uint64_t nextObjectId() { return ++lastObjectId_; }
    std::unique_ptr<Object> detachForReparent(Object& o);
    void adoptRoot(std::unique_ptr<Object> o) { roots_.push_back(std::move(o)); }

private:
    struct HookList {
        std::vector<Component*> items;
        size_t live = 0;
    };
    void physicsStep();
    void runStarts();
    void pass(HookList& list, void (Component::*step)());
    void dispatchAppEvents();
    void flushDestroys();
    void destroyNow(Object& o);
    void unloadScene();
    void compact(HookList& list, int slotIndex);
    void unindex(Object& o);

    Time time_;
    Scheduler scheduler_;
    Random random_;
    SceneRegistry scenes_;
    std::vector<std::unique_ptr<Object>> roots_;
    size_t objectCount_ = 0;
    uint64_t lastObjectId_ = 0;
    std::unordered_map<std::string, std::vector<Object*>> byName_;
    std::unordered_map<std::string, std::vector<Object*>> byTag_;
    HookList frameList_, lateList_, physicsList_, appList_, startList_;
    bool startsPending_ = false;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Object>> batch_;
    int batchDepth_ = 0;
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
    Preferences* prefs_ = nullptr;
    Resources* resources_ = nullptr;
    Device* device_ = nullptr;
};

}  // namespace engine
