#pragma once
// Small builders of the level screen's UI: elements, texts, pictures and buttons, in canvas
// units. A text that a player reads is given its key and localised when it is created.

#include <string>

#include "engine/base/Math.h"

namespace engine {
class Object;
class UiButton;
class UiText;
class World;
struct Sprite;
}  // namespace engine

namespace game::ui {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

const engine::Sprite* SpriteOf(engine::World& world, const std::string& name);

// An element hanging at `anchor` of its parent, its pivot moved by `position`.
engine::Object& Node(engine::Object& parent, const std::string& name, engine::Vec2 anchor,
                     engine::Vec2 size, engine::Vec2 position = {}, engine::Vec2 pivot = kCentre);
// An element covering its whole parent.
engine::Object& Fill(engine::Object& parent, const std::string& name);
// A picture that catches no pointer.
engine::Object& Picture(engine::Object& parent, const std::string& name, const std::string& sprite,
                        engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {});

// A text in the pixel font or "sans"; a localised one carries its key until it is created.
engine::UiText& Text(engine::Object& parent, const std::string& name, const std::string& text,
                     engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, float fontSize,
                     engine::Color colour = engine::Color::white());
engine::UiText& LocalisedText(engine::Object& parent, const std::string& name,
                              const std::string& key, engine::Vec2 anchor, engine::Vec2 size,
                              engine::Vec2 position, float fontSize,
                              engine::Color colour = engine::Color::white());

engine::UiButton& Button(engine::Object& parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position);
// A pressed-state picture over its button, shown by the button's owner.
engine::Object& PressedImage(engine::Object& button, const std::string& name,
                             const std::string& sprite);
// A button with a caption; `sprite` and `sprite` + "_pressed" are its looks. The caption
// starts as `key`, which the screen's own localisation replaces by its text.
engine::UiButton& CaptionButton(engine::Object& parent, const std::string& name,
                                const std::string& key, const std::string& sprite,
                                engine::Vec2 size, engine::Vec2 position,
                                engine::Vec2 anchor = kCentre);
// The same with a caption that localises itself.
engine::UiButton& LocalisedButton(engine::Object& parent, const std::string& name,
                                  const std::string& key, const std::string& sprite,
                                  engine::Vec2 size, engine::Vec2 position,
                                  engine::Vec2 anchor = kCentre);
// The caption of a button made by the two above.
engine::UiText& CaptionOf(engine::UiButton& button);

// The pixel letters where they can write the whole of `text` (Latin without accents,
// Cyrillic), and the plain font otherwise.
const char* LetterFont(engine::World& world, const std::string& text);

}  // namespace game::ui
