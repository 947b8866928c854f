/*
 * Puts the menus together from small functions that stand on one another: Node hangs an element,
 * Picture gives it an image, and the panels, texts and buttons build on one or both. Nothing is
 * kept between calls; what is built lives in the world, and the caller gets back the object or
 * component it may go on setting up. CaptionButton and CaptionOf belong together, since the second
 * finds the caption by the place the first gave it. Battlefield stands apart: it works in world
 * units and builds sprites and a camera instead of canvas elements.
 */
#include "game/content/UiParts.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelFont.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/SheetSprite.h"
#include "game/localisation/LocalisedUIText.h"

namespace game::ui {

using engine::Object;
using engine::Vec2;

const engine::Sprite* SpriteOf(engine::World& world, const std::string& name) {
    return world.graphics().sprite(name);
}

Object& Canvas(engine::World& world) {
    Object& canvas = world.create("Canvas");
    canvas.add<engine::Canvas>().referenceResolution = {1280, 720};
    return canvas;
}

Object& Node(Object& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
             Vec2 pivot) {
    return engine::CreateUiElement(parent, name, anchor, size, position, pivot);
}

Object& Fill(Object& parent, const std::string& name) {
    return engine::CreateUiFill(parent, name);
}

engine::UiImage& Picture(Object& o, const char* sprite, engine::Color colour) {
    // A null name means no sprite, only the colour: Question paints its dim layer that way.
    return o.add<engine::UiImage>(sprite ? o.world().graphics().sprite(sprite) : nullptr, colour);
}

Object& PictureNode(Object& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                    Vec2 size, Vec2 position) {
    Object& o = Node(parent, name, anchor, size, position);
    Picture(o, sprite.c_str()).raycastTarget = false;
    return o;
}

engine::UiImage& Panel(Object& o, const char* sprite) {
    engine::UiImage& image = Picture(o, sprite);
    image.slice = 10;  // texture pixels: the rounded corner and the bevel
    image.sliceScale = 1.5f;
    return image;
}

engine::UiText& Text(Object& parent, const std::string& name, const std::string& text, Vec2 anchor,
                     Vec2 size, Vec2 position, float fontSize, engine::Color colour, int align,
                     const char* font) {
    Object& o = Node(parent, name, anchor, size, position);
    auto& t = o.add<engine::UiText>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = colour;
    t.align = align;
    t.font = font;
    return t;
}

engine::UiText& KeyText(Object& parent, const std::string& name, const std::string& key,
                        Vec2 anchor, Vec2 size, Vec2 position, float fontSize, engine::Color colour,
                        int align) {
    engine::UiText& t = Text(parent, name, key, anchor, size, position, fontSize, colour, align);
    // The key is the text's first content; the localising component joins it on the same object
    // once the key is in place.
    t.object().add<LocalisedUIText>();
    return t;
}

const char* LetterFont(engine::World& world, const std::string& text) {
    // A single glyph missing from the pixel font sends the whole text to the plain one. Both names
    // are literals, so the pointer stays good for the whole run.
    return engine::pixelGlyphsMissing(world.graphics(), text).empty() ? "pixel" : "sans";
}

engine::UiButton& Button(Object& parent, const std::string& name, const char* sprite, Vec2 anchor,
                         Vec2 size, Vec2 position, engine::AudioSource* click) {
    Object& o = Node(parent, name, anchor, size, position);
    Picture(o, sprite);
    auto& b = o.add<engine::UiButton>();
    // The handler keeps the bare pointer, so the sound has to outlive the button's clicks; without
    // a sound nothing is bound here.
    if (click) b.onClick.bind([click] { click->play(); });
    return b;
}

Object& PressedImage(Object& button, const std::string& name, const std::string& sprite) {
    Object& o = Fill(button, name);
    // The picture lies over the button, so it has to let the pointer through to it.
    Picture(o, sprite.c_str()).raycastTarget = false;
    o.setActive(false);
    return o;
}

engine::UiButton& CaptionButton(Object& parent, const std::string& name, const std::string& key,
                                Vec2 anchor, Vec2 size, Vec2 position, engine::AudioSource* click,
                                const CaptionLook& look, bool localised) {
    engine::UiButton& b = Button(parent, name, look.sprite, anchor, size, position, click);
    // `look.sprite` must not be null here, though Button alone would take it: a string cannot be
    // built from a null pointer.
    b.pressedSprite = SpriteOf(parent.world(), std::string(look.sprite) + "_pressed");
    // Either way the caption becomes the button's first child, where CaptionOf looks for it.
    if (localised)
        KeyText(b.object(), "Caption", key, kCentre, size, {}, look.fontSize, look.colour);
    else
        Text(b.object(), "Caption", key, kCentre, size, {}, look.fontSize, look.colour);
    return b;
}

engine::UiText& CaptionOf(engine::UiButton& button) {
    // The button's first child must be a text, so nothing may be put into the button ahead of its
    // caption.
    return *button.object().child(0)->get<engine::UiText>();
}

Object& Question(Object& canvas, const std::string& name, Vec2 size) {
    Object& dim = Fill(canvas, name);
    // At an alpha of 0.72, 28% of the screen behind still shows. To take a question away, switch
    // off this layer: hiding the panel alone would leave the dimming up.
    Picture(dim, nullptr, {0.02f, 0.02f, 0.05f, 0.72f});
    Object& panel = Node(dim, name + " Panel", kCentre, size);
    Panel(panel, art::kMenuPanel);
    panel.add<engine::UiNavGroup>();
    return panel;
}

engine::AudioSource& ClickSound(engine::World& world) {
    Object& o = world.create("Sound - Menu");
    auto& click = o.add<engine::AudioSource>();
    click.clip = sfx::kMenuSelect;
    // The menus click even while a level left the game's sounds paused behind them.
    click.ignorePause = true;
    return click;
}

engine::Camera& Battlefield(engine::World& world, float light) {
    // Dimmed by its own colour rather than a veil over the screen: no pass of blending.
    const engine::Color dim{light, light * 0.96f, light * 1.05f, 1};
    constexpr engine::Vec3 kCentreOfField{470, 2320, 0};
    constexpr float kArtScale = 4;  // the picture's pixels are 4 world units wide
    Object& field = world.create("Battlefield");
    field.transform().setPosition({kCentreOfField.x, kCentreOfField.y, 50});
    field.transform().setLocalScale({kArtScale, kArtScale, 1});
    field.add<engine::SpriteRenderer>(world.graphics().sprite(art::kMenuField)).color = dim;
    // Three enemies come down the field; each stands on the free cells of the plan whose
    // top left is given (the field is 35 x 20 cells of 32 of its units).
    struct Enemy {
        int kind, column, row;  // row 0 is the top of the plan
    };
    for (const Enemy& e : {Enemy{0, 11, 0}, Enemy{1, 23, 5}, Enemy{3, 3, 8}}) {
        // A child of the field, so its place is given in the picture's units and is scaled by
        // kArtScale along with the field.
        Object& tank = world.create("Enemy", &field);
        // The field's middle is 17.5 columns and 10 rows in, and the 1 added leads from the top
        // left cell to the centre of a tank two cells wide. Column 11, row 0 gives x = (12 - 17.5)
        // * 32 = -176 and y = (10 - 0 - 1) * 32 = 288; rows count down while y goes up.
        float x = (static_cast<float>(e.column) + 1 - 17.5f) * 32;
        float y = (10 - static_cast<float>(e.row) - 1) * 32;
        // With the field at depth 50 this comes to 49, nearer to the camera at -100, so the tank
        // shows over the field.
        tank.transform().setLocalPosition({x, y, -1});
        tank.transform().setLocalRotation(engine::Quat::euler(0, 0, 180));
        AddSheetSprite(tank, art::kTankEnemy[e.kind], art::kTankFrames).color = dim;
    }
    Object& eye = world.create("Main Camera");
    eye.transform().setPosition({kCentreOfField.x, kCentreOfField.y, -100});
    auto& camera = eye.add<engine::Camera>();
    camera.orthoSize = 960;
    return camera;
}

}  // namespace game::ui
