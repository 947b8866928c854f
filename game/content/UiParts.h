#pragma once
// Building blocks of the screens' UI, in canvas units: elements hung on anchors, texts that
// carry their key and are localised, pictures, buttons (those of the consent screen and the
// main menu click with the menu sound), a dimmed panel that takes the keys while it is up,
// the battlefield behind the menus, and the level screen's own buttons with their pictures.

#include <string>

#include "engine/base/Math.h"
#include "game/content/Assets.h"

namespace engine {
class World;
class Object;
class UiButton;
class UiImage;
class UiText;
class Camera;
class AudioSource;
struct Sprite;
}  // namespace engine

namespace game::ui {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// The front end's two text colours: gold for figures and titles, paper for plain text.
inline const engine::Color kGold = engine::Color::rgb8(252, 196, 72);
inline const engine::Color kPaper = engine::Color::rgb8(226, 222, 236);

const engine::Sprite* SpriteOf(engine::World& world, const std::string& name);

// The screen's canvas, laid out for 1280 x 720 and scaled between width and height.
engine::Object& Canvas(engine::World& world);
// An element hanging at `anchor` of its parent, its pivot moved by `position`.
engine::Object& Node(engine::Object& parent, const std::string& name, engine::Vec2 anchor,
                     engine::Vec2 size, engine::Vec2 position = {}, engine::Vec2 pivot = kCentre);
// An element covering its whole parent.
engine::Object& Fill(engine::Object& parent, const std::string& name);
engine::UiImage& Picture(engine::Object& o, const char* sprite,
                         engine::Color colour = engine::Color::white());
// An element showing `sprite`, which catches no pointer.
engine::Object& PictureNode(engine::Object& parent, const std::string& name,
                            const std::string& sprite, engine::Vec2 anchor, engine::Vec2 size,
                            engine::Vec2 position = {});
// A text; `font` "pixel" for the game's own letters, else "sans".
engine::UiText& Text(engine::Object& parent, const std::string& name, const std::string& text,
                     engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, float fontSize,
                     engine::Color colour = engine::Color::white(), int align = 0,
                     const char* font = "sans");
// A text that shows the entry of `key` in the current language.
engine::UiText& KeyText(engine::Object& parent, const std::string& name, const std::string& key,
                        engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position,
                        float fontSize, engine::Color colour = engine::Color::white(),
                        int align = 0);
// The pixel letters where they can write the whole of `text` (Latin without accents,
// Cyrillic), and the plain font otherwise.
const char* LetterFont(engine::World& world, const std::string& text);

// A button showing `sprite`; every click plays `click` (if given).
engine::UiButton& Button(engine::Object& parent, const std::string& name, const char* sprite,
                         engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position,
                         engine::AudioSource* click = nullptr);
// A pressed-state picture over its button, shown by the button's owner.
engine::Object& PressedImage(engine::Object& button, const std::string& name,
                             const std::string& sprite);
// A sliced picture (a panel, a screen): its corners stay square at any size.
engine::UiImage& Panel(engine::Object& o, const char* sprite);
// How a captioned button looks: its picture (`sprite` + "_pressed" while pressed) and its
// caption's size and colour; the default is the front end's plain button.
struct CaptionLook {
    const char* sprite = art::kButton;
    float fontSize = 22;
    engine::Color colour = engine::Color::rgb8(240, 236, 216);
};
// A button with a caption that starts as `key`. A `localised` caption shows the entry of `key`
// in the current language by itself; otherwise the screen's own localisation fills it.
engine::UiButton& CaptionButton(engine::Object& parent, const std::string& name,
                                const std::string& key, engine::Vec2 anchor, engine::Vec2 size,
                                engine::Vec2 position, engine::AudioSource* click,
                                const CaptionLook& look = {}, bool localised = true);
// The caption of a button made by CaptionButton.
engine::UiText& CaptionOf(engine::UiButton& button);

// A question over a dimmed screen: the dim layer catches every touch behind it and the
// panel is a menu of its own for the keys. Returns the panel; the layer is its parent.
engine::Object& Question(engine::Object& canvas, const std::string& name, engine::Vec2 size);

// The menus' click.
engine::AudioSource& ClickSound(engine::World& world);

// The battlefield the consent screen and the main menu stand on, with its camera, dimmed to
// `light` (1: as in play) so that the menus read over it.
engine::Camera& Battlefield(engine::World& world, float light);

}  // namespace game::ui
