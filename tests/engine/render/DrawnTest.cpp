/*
 * Checks that a new picture is drawn only after something drawn has changed. A scene with its own
 * counting window is built for each case, run, changed in one way and run again, and the count
 * tells whether the change was missed, drawn once or drawn repeatedly. A frame sets the input and
 * runs the world, whose draw step offers the graphics to the window, which gets a picture only
 * when one is due. The last test looks at the mechanism below that: a Drawn value that really
 * changes on assignment raises a shared count.
 */
#include "engine/render/Drawn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"

using namespace engine;

namespace {

// A window that counts the pictures it is given to draw.
class CountingPlatform : public HeadlessPlatform {
public:
    CountingPlatform() : HeadlessPlatform(200, 200) {}
    void present(const DrawList&) override { ++pictures; }
    int pictures = 0;
};

// A little of everything that is drawn: a camera, a sprite, a world text, and a canvas with
// a panel (picture, text, button), a menu of two buttons, and a plain holder of a label.
struct Scene {
    Scene() {
        world.graphics().setScreenSize(200, 200);
        world.graphics().sprites().parseAtlas(
            "test", "brickfire-atlas 1\ntexture test.png\nppu 1\nsprite block 0 0 20 20\n");
        block = world.graphics().sprite("block");
        camera = &world.create("camera").add<Camera>();
        camera->orthoSize = 100;
        tank = &world.create("tank").add<SpriteRenderer>(block);
        points = &world.create("points").add<WorldText>();
        points->text = std::string("100");
        points->transform().setPosition({20, 20, 0});
        canvasObject = &world.create("canvas");
        canvas = &canvasObject->add<Canvas>();
        // Equal to the screen size, so canvas units match screen pixels. The panel's anchor at
        // (0.5, 0.8) then lies at (100, 160), the point pressed in the case of the held button.
        canvas->referenceResolution = Vec2{200, 200};
        Object& panel = CreateUiElement(*canvasObject, "panel", {0.5f, 0.8f}, {80, 30});
        rect = panel.get<UiRect>();
        image = &panel.add<UiImage>(block);
        text = &panel.add<UiText>();
        text->text = std::string("HELLO");
        button = &panel.add<UiButton>();
        Object& menu = CreateUiElement(*canvasObject, "menu", {0.5f, 0.3f}, {80, 60});
        menu.add<UiNavGroup>();
        for (float y : {15.f, -15.f}) {
            Object& entry = CreateUiElement(menu, "entry", {0.5f, 0.5f}, {60, 20}, {0, y});
            entry.add<UiImage>();
            entry.add<UiButton>();
        }
        // Has no picture or text of its own, so switching it off or destroying it can show only
        // through its label child.
        holder = &CreateUiElement(*canvasObject, "holder", {0.2f, 0.5f}, {40, 40});
        CreateUiFill(*holder, "label").add<UiText>().text = std::string("3");
        // The lambda keeps a pointer to this scene, so a Scene must stay where it was built and
        // not be copied or moved.
        world.setDrawStep([this] { platform.presentFrom(world.graphics()); });
    }

    void frame(InputFrame input = {}) {
        // Input has to be in place before the world runs the frame. Without an argument it is
        // empty, so a press is handed over in one frame and not repeated in the next.
        world.input().setFrame(std::move(input));
        world.runFrame(HeadlessPlatform::kFrameTime);
    }

    // Declared before the world so that it is destroyed after it: the world's draw step refers to
    // this window.
    CountingPlatform platform;
    World world;
    // Borrowed pointers into what the world owns. A change that destroys the tank's object or the
    // holder leaves its pointer dangling, so nothing may follow it afterwards.
    const Sprite* block = nullptr;
    Camera* camera = nullptr;
    SpriteRenderer* tank = nullptr;
    WorldText* points = nullptr;
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    UiRect* rect = nullptr;
    UiImage* image = nullptr;
    UiText* text = nullptr;
    UiButton* button = nullptr;
    Object* holder = nullptr;
};

struct Change {
    const char* what;
    std::function<void(Scene&)> make;
    InputFrame input = {};  // the frame's own, for what a player does
};

InputFrame Pressed(uint32_t buttons) {
    InputFrame f;
    f.buttons = buttons;
    return f;
}

// No matching release is sent in the later frames, so a button under the point stays held.
InputFrame PointerDownAt(Vec2 at) {
    InputFrame f;
    f.pointers.push_back({PointerEvent::Kind::Down, 0, at});
    return f;
}

}  // namespace

// Each kind of change to what is drawn gets the next frames one new picture, and then they
// rest again: none is missed, and none is drawn over and over.
TEST(DrawnChangesTest, EveryChangeToWhatIsDrawnGetsOneNewPicture) {
    // The lambdas that use it capture it by reference, so it must outlive their last call.
    const Color red{1, 0, 0, 1};
    // Each row must bring about a state that differs from the one the scene starts with, or no
    // change is counted and the row fails. The words HELLO! replace HELLO, for example, and a size
    // of 90 by 30 replaces 80 by 30. Rows with an empty make get their change from the input
    // alone.
    const std::vector<Change> changes = {
        {"the sprite's picture", [](Scene& s) { s.tank->sprite = nullptr; }},
        {"the sprite's colour", [&](Scene& s) { s.tank->color = red; }},
        {"the sprite's texture offset",
         [](Scene& s) {
             s.tank->textureOffset = Vec2{0.5f, 0};
         }},
        {"the sprite's texture scale",
         [](Scene& s) {
             s.tank->textureScale = Vec2{0.5f, 1};
         }},
        {"the sprite's sorting order", [](Scene& s) { s.tank->sortingOrder = 3; }},
        {"the sprite's size",
         [](Scene& s) {
             s.tank->size = Vec2{10, 10};
         }},
        {"the sprite's cached layer", [](Scene& s) { s.tank->cachedLayer = 2; }},
        {"the sprite switched off", [](Scene& s) { s.tank->setEnabled(false); }},
        {"the sprite's object switched off", [](Scene& s) { s.tank->object().setActive(false); }},
        {"the sprite's object destroyed", [](Scene& s) { s.world.destroy(s.tank->object()); }},
        {"the sprite moved",
         [](Scene& s) {
             // Goes through the transform, not through a setting of the sprite, so moves have to
             // be noticed apart from the sprite's own values.
             s.tank->transform().setPosition({5, 0, 0});
         }},
        {"the sprite turned",
         [](Scene& s) {
             // A quarter turn of the square 20 by 20 block leaves its outline as it was, and is
             // still a change.
             s.tank->transform().setEulerAngles({0, 0, 90});
         }},
        {"a new sprite", [](Scene& s) { s.world.create("new").add<SpriteRenderer>(s.block); }},
        {"the world text's words", [](Scene& s) { s.points->text = std::string("200"); }},
        {"the world text's height", [](Scene& s) { s.points->height = 20.f; }},
        {"the world text's colour", [&](Scene& s) { s.points->color = red; }},
        {"the world text's alignment", [](Scene& s) { s.points->align = TextAlign::Left; }},
        {"the world text's font", [](Scene& s) { s.points->font = std::string("mono"); }},
        {"the world text's sorting order", [](Scene& s) { s.points->sortingOrder = 1; }},
        {"the world text's cached layer", [](Scene& s) { s.points->cachedLayer = 1; }},
        {"the world text switched off", [](Scene& s) { s.points->setEnabled(false); }},
        {"the camera's size", [](Scene& s) { s.camera->orthoSize = 50.f; }},
        {"the camera's viewport",
         [](Scene& s) {
             s.camera->viewport = Rect{0, 0, 0.5f, 1};
         }},
        {"the camera's depth", [](Scene& s) { s.camera->depth = 1; }},
        {"the camera's clearing", [](Scene& s) { s.camera->clearBackground = false; }},
        {"the camera's background", [&](Scene& s) { s.camera->background = red; }},
        {"the camera's cached layer", [](Scene& s) { s.camera->cachedLayer = 1; }},
        {"the camera moved",
         [](Scene& s) {
             s.camera->transform().setPosition({10, 0, 0});
         }},
        {"the camera switched off", [](Scene& s) { s.camera->setEnabled(false); }},
        {"the canvas's reference",
         [](Scene& s) {
             s.canvas->referenceResolution = Vec2{400, 400};
         }},
        {"the canvas's match", [](Scene& s) { s.canvas->matchWidthOrHeight = 1.f; }},
        {"the canvas's sorting order", [](Scene& s) { s.canvas->sortingOrder = 2; }},
        {"the canvas's cached layer", [](Scene& s) { s.canvas->cachedLayer = 3; }},
        {"the canvas's camera", [](Scene& s) { s.canvas->camera = refOf(s.camera); }},
        {"the canvas switched off", [](Scene& s) { s.canvasObject->setActive(false); }},
        {"the element's lower anchor",
         [](Scene& s) {
             s.rect->anchorMin = Vec2{0.4f, 0.8f};
         }},
        {"the element's upper anchor",
         [](Scene& s) {
             s.rect->anchorMax = Vec2{0.6f, 0.8f};
         }},
        {"the element's pivot",
         [](Scene& s) {
             s.rect->pivot = Vec2{0, 0};
         }},
        {"the element's size",
         [](Scene& s) {
             s.rect->size = Vec2{90, 30};
         }},
        {"the element moved",
         [](Scene& s) {
             s.rect->transform().setLocalPosition({4, 0, 0});
         }},
        {"the element scaled",
         [](Scene& s) {
             s.rect->transform().setLocalScale({2, 2, 1});
         }},
        {"a plain holder switched off", [](Scene& s) { s.holder->setActive(false); }},
        {"a plain holder destroyed", [](Scene& s) { s.world.destroy(*s.holder); }},
        {"a new element", [](Scene& s) { CreateUiFill(*s.holder, "more").add<UiImage>(); }},
        {"the picture's sprite", [](Scene& s) { s.image->sprite = nullptr; }},
        {"the picture's colour", [&](Scene& s) { s.image->color = red; }},
        {"the picture's aspect", [](Scene& s) { s.image->preserveAspect = true; }},
        {"the picture's slice", [](Scene& s) { s.image->slice = 4; }},
        {"the picture's slice scale", [](Scene& s) { s.image->sliceScale = 2.f; }},
        {"the picture switched off", [](Scene& s) { s.image->setEnabled(false); }},
        {"the text's words", [](Scene& s) { s.text->text = std::string("HELLO!"); }},
        {"the text's size", [](Scene& s) { s.text->fontSize = 30.f; }},
        {"the text's colour", [&](Scene& s) { s.text->color = red; }},
        {"the text's alignment", [](Scene& s) { s.text->align = 1; }},
        {"the text's font", [](Scene& s) { s.text->font = std::string("mono"); }},
        {"the text's outline", [&](Scene& s) { s.text->outline = red; }},
        {"the text's outline width", [](Scene& s) { s.text->outlineWidth = 2.f; }},
        {"the text switched off", [](Scene& s) { s.text->setEnabled(false); }},
        {"the button made unpressable", [](Scene& s) { s.button->interactable = false; }},
        {"the button's pressed picture", [](Scene& s) { s.button->pressedSprite = s.block; }},
        {"the button held", [](Scene&) {}, PointerDownAt({100, 160})},
        {"the menu's highlight shown", [](Scene&) {}, Pressed(uint32_t(Button::NavDown))},
        {"the screen's size", [](Scene& s) { s.world.graphics().setScreenSize(300, 200); }},
    };
    for (const Change& change : changes) {
        // A fresh scene per row, so that one change cannot hide or cause another's picture.
        Scene s;
        s.frame();
        // This frame must add nothing: the first one drew the scene and nothing has changed since.
        s.frame();
        const int settled = s.platform.pictures;
        // Stops the test if the scene does not rest, since the counts after the change would mean
        // nothing.
        ASSERT_EQ(settled, 1) << "the still scene is drawn once";
        change.make(s);
        s.frame(change.input);
        // Two more frames without a change. A missed change leaves the count at 1, one redrawn in
        // each frame brings it to 4, and only 2 passes.
        s.frame();
        s.frame();
        EXPECT_EQ(s.platform.pictures, settled + 1) << change.what;
    }
}

TEST(DrawnChangesTest, WritingWhatIsAlreadyThereChangesNothing) {
    // These rows rest on the starting values: the sprite's and the picture's colours are white,
    // and the panel was made without an offset, so its local position is zero. The press at (5, 5)
    // lies outside the buttons.
    const std::vector<Change> writes = {
        {"the same words", [](Scene& s) { s.text->text = std::string("HELLO"); }},
        {"the same colour", [](Scene& s) { s.tank->color = Color::white(); }},
        {"the same place",
         [](Scene& s) {
             s.rect->transform().setLocalPosition({0, 0, 0});
         }},
        {"one setting from another alike", [](Scene& s) { s.image->color = s.tank->color; }},
        {"a button pressed on nothing", [](Scene&) {}, PointerDownAt({5, 5})},
    };
    for (const Change& write : writes) {
        Scene s;
        // Draws the one picture that is expected; the later frames must not add to it.
        s.frame();
        write.make(s);
        s.frame(write.input);
        s.frame();
        EXPECT_EQ(s.platform.pictures, 1) << write.what;
    }
}

// A setting taken from another counts as a change too: only a write that leaves the value as
// it was is free.
TEST(DrawnChangesTest, ASettingReadsAsItsValueAndCountsEveryRealChange) {
    Drawn<std::string> words = std::string("one");
    Drawn<std::string> other = std::string("two");
    // The count is shared by all Drawn values, so only differences from this reading mean
    // anything, and it is taken after both values were built.
    const uint64_t before = DrawnChanges::count();
    words = std::string("one");
    EXPECT_EQ(DrawnChanges::count(), before);
    // Assigning one Drawn to another of the same type is copy assignment. If the type left that to
    // the language's default, the value would change without being counted.
    words = other;
    EXPECT_EQ(DrawnChanges::count(), before + 1);
    EXPECT_EQ(words, "two");
    EXPECT_EQ(words->size(), 3u);
    const Sprite* none = nullptr;
    Drawn<const Sprite*> sprite = none;
    EXPECT_FALSE(sprite);
}
