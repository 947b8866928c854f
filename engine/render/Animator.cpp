#include "engine/render/Animator.h"

#include "engine/object/Object.h"
#include "engine/object/Stage.h"

namespace engine {

const Animator::Param* Animator::find(std::string_view name) const {
    // The names are short and most differ in length or in their first letter: those are
    // compared before the whole name.
    for (const Param& p : params_)
        if (p.name.size() == name.size() && (name.empty() || p.name[0] == name[0]) &&
            std::string_view(p.name) == name)
            return &p;
    return nullptr;
}

void Animator::setInt(std::string_view name, int value) {
    Param* p = find(name);
    if (!p) p = &params_.emplace_back(Param{std::string(name)});
    if (p->value != value || p->changedAt == 0) p->changedAt = stage().time().time();
    p->value = value;
}

void Animator::setBool(std::string_view name, bool value) {
    setInt(name, value ? 1 : 0);
}

int Animator::getInt(std::string_view name) const {
    const Param* p = find(name);
    return p ? p->value : 0;
}

bool Animator::getBool(std::string_view name) const {
    return getInt(name) != 0;
}

bool Animator::hasParameter(std::string_view name) const {
    return find(name) != nullptr;
}

float Animator::secondsSinceChange(std::string_view name) const {
    const Param* p = find(name);
    double since = p ? p->changedAt : 0.0;
    return static_cast<float>(stage().time().time() - since);
}

void Animator::onLateFrame() {
    for (auto& rule : rules_)
        rule(*this);
}

}  // namespace engine
