// The level screen's canvas: the pause and menu buttons, the pause picture, the level banner
// with its curtains, the console's screen over the field (with the menus, the chooser, the
// hint and the continue offer on it) and the loading picture.
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/LevelMenus.h"
#include "game/content/LevelSceneParts.h"
#include "game/content/UiParts.h"
#include "game/display/FieldScreenArea.h"
#include "game/localisation/ADSLocalisation.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/TextKeys.h"
#include "game/player/ControlLooks.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;
using text::Key;
using ui::kCentre;

// Below the console's name, one beside the other; the big set is larger.
constexpr float kButtonsTop = -120;
constexpr float kButtonsLeft = 45;
constexpr float kButtonSide[2] = {88, 104};  // standard, big
constexpr float kButtonGap[2] = {14, 16};

void AddLook(ControlLooks& looks, Object& o, Vec2 std, Vec2 big, Vec2 stdAt, Vec2 bigAt) {
    ControlLooks::Look look;
    look.control = o.ref();
    look.size[0] = std;
    look.size[1] = big;
    look.place[0] = stdAt;
    look.place[1] = bigAt;
    looks.looks.push_back(look);
}

void AddPauseAndMenuButtons(Object& canvas, LevelUi& ui, ControlLooks& looks) {
    auto place = [](int index, int set) {
        return Vec2{kButtonsLeft + index * (kButtonSide[set] + kButtonGap[set]), kButtonsTop};
    };
    const Vec2 side[2] = {{kButtonSide[0], kButtonSide[0]}, {kButtonSide[1], kButtonSide[1]}};
    // Their pressed images: child 0 for the standard set, child 1 for the big one.
    ui.menu = &ui::Button(canvas, "MenuButton", art::kMenuButton, {0, 1}, side[0], place(0, 0));
    ui.menu->object().get<engine::UiRect>()->pivot = {0, 1};
    ui::PressedImage(ui.menu->object(), "Menu Pressed", art::kMenuButtonPressed);
    ui::PressedImage(ui.menu->object(), "Menu Pressed Big", art::kMenuButtonBigPressed);
    ui.pause = &ui::Button(canvas, "PauseButton", art::kPauseButton, {0, 1}, side[0], place(1, 0));
    ui.pause->object().get<engine::UiRect>()->pivot = {0, 1};
    ui.pausePressed =
        &ui::PressedImage(ui.pause->object(), "Pause Pressed", art::kPauseButtonPressed);
    ui.pausePressedBig =
        &ui::PressedImage(ui.pause->object(), "Pause Pressed Big", art::kPauseButtonBigPressed);
    AddLook(looks, ui.menu->object(), side[0], side[1], place(0, 0), place(0, 1));
    AddLook(looks, ui.pause->object(), side[0], side[1], place(1, 0), place(1, 1));
    ui.menu->interactable = ui.pause->interactable = false;  // the map and the start free them
}

// The word over the field while paused, in the upper part of the field, clear of the level
// banner in its middle: red pixel letters in a white outline. Chinese, which the pixel
// letters cannot write, takes the plain font.
void AddPauseLabel(Object& canvas, LevelUi& ui) {
    constexpr float kLetterPixel = 7.5f;  // canvas units; a letter's cell is 8 of them high
    engine::UiText& word =
        ui::KeyText(canvas, "PauseSprite", Key("Pause"), kCentre, {320, 80}, {0, 220},
                    8 * kLetterPixel, engine::Color::rgb8(232, 48, 40));
    word.font = "pixel";
    word.outline = engine::Color::white();
    word.outlineWidth = kLetterPixel / 2;
    word.object().get<LocalisedUIText>()->AdditionalSettingForUIText = {
        {Languages::Chinese, "sans", 56}};
    word.object().setActive(false);
    ui.pausePicture = &word.object();
}

// The banner over the field: two curtains that close from the top and the bottom, and the
// level number between them.
void AddLevelBanner(Object& canvas, LevelUi& ui) {
    const Vec2 curtain{461, 360};  // scaled 1.5 across, it covers the field's bezel
    Object& banner = ui::Fill(canvas, "StartLevel");
    for (auto [name, anchor, target] : {std::tuple{"Upper", Vec2{0.5f, 1}, &ui.upper},
                                        std::tuple{"Bottom", Vec2{0.5f, 0}, &ui.bottom}}) {
        Object& c = ui::Node(banner, name, anchor, {curtain.x, curtain.y * 2}, {}, anchor);
        c.add<engine::UiImage>(ui::SpriteOf(canvas.world(), art::kCurtain),
                               engine::Color::rgb8(99, 99, 99))
            .raycastTarget = false;
        c.transform().setLocalScale({1.5f, 0, 1});
        *target = &c;
    }
    // Light pixel letters read on the dark curtains.
    ui.bannerText = &ui::Text(banner, "currLevel", "", kCentre, {400, 60}, {}, 48,
                              engine::Color::rgb8(240, 240, 240));
    ui.bannerText->font = "pixel";
    for (int w = 0; w < 3; ++w) {
        ui.worldLooks[w] = &ui::Fill(banner, "World Look " + std::to_string(w + 1));
        ui.worldLooks[w]->setActive(false);
    }
    ui.banner = &banner;
}

// Its texts are filled by the offer's own localisation when it first shows; the question
// has room for two lines.
void AddContinueOffer(Object& screen, LevelUi& ui) {
    Object& offer = ui::PictureNode(screen, "adsMenu", art::kMenuQuestion, kCentre, {480, 240});
    offer.get<engine::UiImage>()->raycastTarget = true;  // nothing under it takes a tap
    engine::UiText& question =
        ui::Text(offer, "Question", Key("WatchADS"), {0.5f, 1}, {440, 96}, {0, -64}, 28);
    constexpr Vec2 kAnswer{160, 56};
    const ui::CaptionLook look = LevelButtonLook(art::kMenuChoice, kAnswer);
    ui.adsYes = &ui::CaptionButton(offer, "adsYesBtn", Key("Yes"), kCentre, kAnswer, {-100, -56},
                                   nullptr, look, false);
    ui.adsNo = &ui::CaptionButton(offer, "adsNoBtn", Key("No"), kCentre, kAnswer, {100, -56},
                                  nullptr, look, false);
    auto& texts = offer.add<ADSLocalisation>();
    texts.adsMenu = engine::refOf(&question);
    texts.adsYesBtn = engine::refOf(&ui::CaptionOf(*ui.adsYes));
    texts.adsNoBtn = engine::refOf(&ui::CaptionOf(*ui.adsNo));
    offer.setActive(false);
    ui.adsMenu = &offer;
}

// The loading indicator, shown before the screen changes.
void AddLoading(Object& canvas, LevelUi& ui) {
    Object& loading =
        ui::PictureNode(canvas, "Loading", art::kLoadingStill, {1, 0}, {64, 64}, {-60, 60});
    loading.setActive(false);
    ui.loading = &loading;
}

}  // namespace

LevelUi BuildUi(Object& canvas, ControlLooks& looks) {
    LevelUi ui;
    AddPauseAndMenuButtons(canvas, ui, looks);
    AddLevelBanner(canvas, ui);
    AddPauseLabel(canvas, ui);  // over the banner's curtains, under the menus
    Object& screen = canvas.world().create("Console Screen", &canvas);
    screen.add<engine::UiRect>();
    screen.add<FieldScreenArea>();
    ui.fieldScreen = &screen;
    AddMenus(screen, ui);
    AddChooser(screen, ui);
    AddMenuBanner(ui);
    AddHint(screen, ui);
    AddContinueOffer(screen, ui);
    AddLoading(canvas, ui);
    return ui;
}

}  // namespace game
