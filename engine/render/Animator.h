#pragma once
// An animator is a store of named bool and int parameters that the game sets and reads.
// Content reacts to them: each rule is called every frame with the animator and the time
// since the rule's state last changed, and changes pictures, colours or visibility.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/KeptMemory.h"

namespace engine {

class Animator : public Component {
public:
    using Rule = std::function<void(Animator&)>;

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setInt(const std::string& name, int value);
    int getInt(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // Rules run in the late frame step, in the order added.
    void addRule(Rule rule) { rules_.push_back(std::move(rule)); }
    // Seconds of game time since `name` last changed value (or since the animator started).
    float secondsSinceChange(const std::string& name) const;

    void onLateFrame() override;

private:
    struct Param {
        int value = 0;
        double changedAt = 0;
    };
    // Animators come and go with explosions: their lists' memory is kept for the next ones.
    using Params =
        std::unordered_map<std::string, Param, std::hash<std::string>, std::equal_to<std::string>,
                           kept_memory::Allocator<std::pair<const std::string, Param>>>;
    Params params_;
    KeptVector<Rule> rules_;
};

}  // namespace engine
