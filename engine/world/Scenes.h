#pragma once
// Scenes addressed by build index. Each is a builder that creates the scene's objects.

#include <functional>
#include <map>
#include <string>

namespace engine {

class World;

struct SceneDefinition {
    std::string name;
    std::function<void(World&)> build;
};

class SceneRegistry {
public:
    void add(int buildIndex, SceneDefinition scene) { scenes_[buildIndex] = std::move(scene); }
    const SceneDefinition* find(int buildIndex) const {
        auto it = scenes_.find(buildIndex);
        return it == scenes_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, SceneDefinition> scenes_;
};

}  // namespace engine
