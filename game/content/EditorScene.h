#pragma once
// The construction mode (scene 4): the field under the level screen's camera inside the
// console frame, the brushes and tools on the console's left, the level's name, its check,
// its line-up and its buttons (play, save, share, levels) on the right, and the panels that
// open over it: the list of levels to open, the naming of the level, the leaving question.

#include "engine/base/Math.h"

namespace engine {
class AudioSource;
class Object;
class World;
}  // namespace engine

namespace game {

class EditorScreen;
class LevelsPanel;
class NamePanel;

void BuildEditorScene(engine::World& world);

// A gold frame round a button of the construction mode, shown while its choice is on.
engine::Object& ChosenFrame(engine::Object& button, engine::Vec2 size);

// The panels over the screen, each hidden until its button opens it.
struct EditorPanels {
    LevelsPanel* levels = nullptr;
    NamePanel* naming = nullptr;
    engine::Object* leaving = nullptr;
};
EditorPanels AddEditorPanels(engine::Object& canvas, engine::AudioSource& click,
                             EditorScreen& screen);

}  // namespace game
