#include "engine/render/Animator.h"

#include "engine/object/Object.h"
#include "engine/object/Stage.h"

namespace engine {

void Animator::setInt(const std::string& name, int value) {
    Param& p = params_[name];
    if (p.value != value || p.changedAt == 0) p.changedAt = stage().time().time();
    p.value = value;
}

void Animator::setBool(const std::string& name, bool value) {
    setInt(name, value ? 1 : 0);
}

int Animator::getInt(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0 : it->second.value;
}

bool Animator::getBool(const std::string& name) const {
    return getInt(name) != 0;
}

bool Animator::hasParameter(const std::string& name) const {
    return params_.count(name) != 0;
}

float Animator::secondsSinceChange(const std::string& name) const {
    auto it = params_.find(name);
    double since = it == params_.end() ? 0.0 : it->second.changedAt;
    return static_cast<float>(stage().time().time() - since);
}

void Animator::onLateFrame() {
    for (auto& rule : rules_)
        rule(*this);
}

}  // namespace engine
