#pragma once
// An animator is a store of named bool and int parameters that the game sets and reads.
// Content reacts to them: each rule is called every frame with the animator and the time
// since the rule's state last changed, and changes pictures, colours or visibility.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/KeptMemory.h"

namespace engine {

class Animator final : public Component {
public:
    using Rule = std::function<void(Animator&)>;

    // The reads are inline: the rules read their parameters by names written in the code,
    // and a name's length and letters are then compared without a call.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const { return getInt(name) != 0; }
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const {
        const Param* p = find(name);
        return p ? p->value : 0;
    }
    bool hasParameter(std::string_view name) const { return find(name) != nullptr; }

    // Rules run in the late frame step, in the order added.
    void addRule(Rule rule) { rules_.push_back(std::move(rule)); }
    // Seconds of game time since `name` last changed value (or since the animator started).
    float secondsSinceChange(std::string_view name) const {
        const Param* p = find(name);
        const double since = p ? p->changedAt : 0.0;
        return static_cast<float>(now() - since);
    }

    void onLateFrame() override;

private:
    struct Param {
        std::string name;
        int value = 0;
        double changedAt = 0;
    };
    // The names are short and most differ in length or in their first letter: those are
    // compared before the whole name.
    const Param* find(std::string_view name) const {
        for (const Param& p : params_)
            if (p.name.size() == name.size() && (name.empty() || p.name[0] == name[0]) &&
                std::string_view(p.name) == name)
                return &p;
        return nullptr;
    }
    double now() const;  // the stage's game time
    Param* find(std::string_view name) {
        return const_cast<Param*>(static_cast<const Animator*>(this)->find(name));
    }
    // An animator has a handful of parameters, read by every rule every frame: a look along
    // a short list beats hashing the name. Animators come and go with explosions: their
    // lists' memory is kept for the next ones.
    KeptVector<Param> params_;
    KeptVector<Rule> rules_;
};

}  // namespace engine
