/*
 * Stamps parameter changes with game time and runs the rules.
 */
#include "engine/render/Animator.h"

#include "engine/object/Object.h"
#include "engine/object/Stage.h"

namespace engine {

double Animator::now() const {
    return stage().time().time();
}

void Animator::setInt(std::string_view name, int value) {
    Param* p = find(name);
    if (!p) p = &params_.emplace_back(Param{std::string(name)});
    // A changedAt of 0 means not stamped yet, so a new parameter set to 0 gets its time too.
    if (p->value != value || p->changedAt == 0) p->changedAt = stage().time().time();
    p->value = value;
}

void Animator::setBool(std::string_view name, bool value) {
    setInt(name, value ? 1 : 0);
}

void Animator::onLateFrame() {
    for (auto& rule : rules_)
        rule(*this);
}

}  // namespace engine
