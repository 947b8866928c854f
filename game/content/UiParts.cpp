#include "game/content/UiParts.h"

#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelFont.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "game/localisation/LocalisedUIText.h"

namespace game::ui {

using engine::Object;
using engine::Vec2;

const engine::Sprite* SpriteOf(engine::World& world, const std::string& name) {
    return world.graphics().sprite(name);
}

Object& Node(Object& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
             Vec2 pivot) {
    Object& o = parent.world().create(name, &parent);
    o.add<engine::UiRect>(anchor, size, pivot);
    o.transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

Object& Fill(Object& parent, const std::string& name) {
    Object& o = parent.world().create(name, &parent);
    auto& rect = o.add<engine::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    return o;
}

Object& Picture(Object& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                Vec2 size, Vec2 position) {
    Object& o = Node(parent, name, anchor, size, position);
    o.add<engine::UiImage>(SpriteOf(parent.world(), sprite)).raycastTarget = false;
    return o;
}

engine::UiText& Text(Object& parent, const std::string& name, const std::string& text, Vec2 anchor,
                     Vec2 size, Vec2 position, float fontSize, engine::Color colour) {
    Object& o = Node(parent, name, anchor, size, position);
    auto& t = o.add<engine::UiText>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = colour;
    return t;
}

engine::UiText& LocalisedText(Object& parent, const std::string& name, const std::string& key,
                              Vec2 anchor, Vec2 size, Vec2 position, float fontSize,
                              engine::Color colour) {
    engine::UiText& t = Text(parent, name, key, anchor, size, position, fontSize, colour);
    t.object().add<LocalisedUIText>();
    return t;
}

engine::UiButton& Button(Object& parent, const std::string& name, const std::string& sprite,
                         Vec2 anchor, Vec2 size, Vec2 position) {
    Object& o = Node(parent, name, anchor, size, position);
    o.add<engine::UiImage>(SpriteOf(parent.world(), sprite));
    return o.add<engine::UiButton>();
}

Object& PressedImage(Object& button, const std::string& name, const std::string& sprite) {
    Object& o = Fill(button, name);
    o.add<engine::UiImage>(SpriteOf(button.world(), sprite)).raycastTarget = false;
    o.setActive(false);
    return o;
}

engine::UiButton& CaptionButton(Object& parent, const std::string& name, const std::string& key,
                                const std::string& sprite, Vec2 size, Vec2 position, Vec2 anchor) {
    engine::UiButton& b = Button(parent, name, sprite, anchor, size, position);
    b.pressedSprite = SpriteOf(parent.world(), sprite + "_pressed");
    Text(b.object(), "Caption", key, kCentre, size, {}, size.y * 0.46f);
    return b;
}

engine::UiButton& LocalisedButton(Object& parent, const std::string& name, const std::string& key,
                                  const std::string& sprite, Vec2 size, Vec2 position,
                                  Vec2 anchor) {
    engine::UiButton& b = CaptionButton(parent, name, key, sprite, size, position, anchor);
    CaptionOf(b).object().add<LocalisedUIText>();
    return b;
}

engine::UiText& CaptionOf(engine::UiButton& button) {
    return *button.object().child(0)->get<engine::UiText>();
}

const char* LetterFont(engine::World& world, const std::string& text) {
    return engine::pixelGlyphsMissing(world.graphics(), text).empty() ? "pixel" : "sans";
}

}  // namespace game::ui
