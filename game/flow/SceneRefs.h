#pragma once
// Small steps on the scene objects that the flow's screens are wired to; a reference left
// unset or whose object is gone is passed over.

#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Ref.h"
#include "engine/object/Object.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"

namespace game {

inline void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* obj = o.get()) obj->setActive(active);
}

// The one text that a display object holds, on itself or on a child.
inline engine::WorldText* TextIn(const engine::Ref<engine::Object>& display) {
    engine::Object* o = display.get();
    return o ? o->findInChildren<engine::WorldText>(true) : nullptr;
}

inline void SetText(engine::WorldText* text, const std::string& value) {
    if (text) text->text = value;
}

inline void Play(const engine::Ref<engine::AudioSource>& sound) {
    if (engine::AudioSource* source = sound.get()) source->play();
}

// Stops the sound of the active object named `objectName`, if there is one.
inline void StopSoundOf(engine::World& world, const char* objectName) {
    engine::Object* o = world.find(objectName);
    if (engine::AudioSource* sound = o ? o->get<engine::AudioSource>() : nullptr) sound->stop();
}

}  // namespace game
