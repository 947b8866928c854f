// The in-game menu (its list of entries, the exit question and the replay question), the
// level chooser (35 levels, the way back to the cartridges and the play button) and the
// first-time hint, all on the console's screen over the field. Texts carry their keys: the
// menu's and its questions' are filled by the menu's localisation, the others localise
// themselves.
#include "game/content/LevelMenus.h"

#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/ads/AddRegistrer.h"
#include "game/ads/BannerOnExit.h"
#include "game/ads/UlvexBanner.h"
#include "game/content/Assets.h"
#include "game/content/LevelSceneParts.h"
#include "game/content/UiParts.h"
#include "game/frontend/ButtonEnabler.h"
#include "game/frontend/LevelChooserKeys.h"
#include "game/frontend/WorldColours.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/TextKeys.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;
using text::Key;
using ui::kCentre;

const engine::Color kTitleColour = engine::Color::rgb8(200, 100, 32);  // the console's name
const engine::Color kLegendColour = engine::Color::rgb8(200, 196, 220);
// The entries leave room under them for the banner, on the smallest screen (4:3) too.
constexpr Vec2 kEntry{416, 50};
constexpr Vec2 kChoice{160, 56};
constexpr float kEntryPitch = 56;
constexpr float kFirstEntry = 200;
constexpr Vec2 kBannerPlace{320, 50};
constexpr float kBannerY = -250;

// A title in the pixel letters, or in the plain font where they cannot write `shown`, the
// text it will show.
engine::UiText& Title(Object& parent, const char* name, const std::string& text,
                      const std::string& shown, float y, float size) {
    engine::UiText& t =
        ui::Text(parent, name, text, kCentre, {600, size * 1.5f}, {0, y}, size, kTitleColour);
    t.font = ui::LetterFont(parent.world(), shown);
    return t;
}

engine::UiButton& Entry(Object& menu, const char* name, const char* key, int row) {
    return ui::CaptionButton(menu, name, key, kCentre, kEntry,
                             {0, kFirstEntry - kEntryPitch * static_cast<float>(row)}, nullptr,
                             LevelButtonLook(art::kMenuEntry, kEntry), false);
}

// A question with its two answers, "Yes" and "No", on the console's screen: the menu's
// backdrop already hides the field, so it needs no dimmed layer of its own.
Object& ConsoleQuestion(Object& screen, const char* name, const char* key, engine::UiText*& text,
                        engine::UiButton*& yes, engine::UiButton*& no) {
    Object& panel = ui::PictureNode(screen, name, art::kMenuQuestion, kCentre, {480, 192});
    panel.get<engine::UiImage>()->raycastTarget = true;
    text = &ui::Text(panel, "Question", key, {0.5f, 1}, {440, 60}, {0, -52}, 28);
    const ui::CaptionLook look = LevelButtonLook(art::kMenuChoice, kChoice);
    yes = &ui::CaptionButton(panel, "Yes", Key("Yes"), kCentre, kChoice, {-100, -40}, nullptr, look,
                             false);
    no = &ui::CaptionButton(panel, "No", Key("No"), kCentre, kChoice, {100, -40}, nullptr, look,
                            false);
    panel.setActive(false);
    return panel;
}

// The key of the world's name, for a world of 1 to 5.
const char* WorldNameKey() {
    static constexpr const char* kNames[5] = {Key("ClassicLevels"), Key("Bonus1"), Key("Bonus2"),
                                              Key("Bonus3"), Key("Bonus4")};
    const std::optional<std::string>& w = shared().currWorld;
    for (int i = 0; i < 5; ++i)
        if (w == std::to_string(i + 1)) return kNames[i];
    return nullptr;
}

int WorldNumber() {
    const std::optional<std::string>& w = shared().currWorld;
    return w && w->size() == 1 && (*w)[0] >= '1' && (*w)[0] <= '5' ? (*w)[0] - '0' : 0;
}

// The world's name in its colour, and under it the chooser's title. The menu's localisation
// names the world; a world outside 1 to 5 has no name.
void AddChooserTitles(Object& chooser, LevelUi& ui) {
    const char* nameKey = WorldNameKey();
    std::string name = nameKey ? Localisation::GetString(nameKey) : "";
    ui.worldTitle = &Title(chooser, "World", "", name, 298, 24);
    ui.worldTitle->color = WorldColour(WorldNumber());
    engine::UiText& title = Title(chooser, "Title", Key("SelectLevel"),
                                  Localisation::GetString(Key("SelectLevel")), 256, 36);
    title.object().add<LocalisedUIText>();
}

// Level 1 is always open: its label is child 1. Levels 2 to 35 start locked, with their open
// look (child 0), their locked look (child 1) and their number (child 2); ButtonEnabler
// opens them.
engine::UiButton& LevelButton(Object& chooser, int n) {
    constexpr float kSide = 72, kPitch = 84;
    int column = (n - 1) % LevelChooserKeys::kColumns, row = (n - 1) / LevelChooserKeys::kColumns;
    Vec2 at{(static_cast<float>(column) - 3) * kPitch, 184 - static_cast<float>(row) * kPitch};
    engine::UiButton& b =
        ui::Button(chooser, std::to_string(n), art::kLevelOpen, kCentre, {kSide, kSide}, at);
    b.pressedSprite = ui::SpriteOf(chooser.world(), std::string(art::kLevelOpen) + "_pressed");
    auto& enabler = b.object().add<ButtonEnabler>();
    Object& open = ui::Fill(b.object(), "Open");  // the brick tile of the button itself
    enabler.enabled = open.ref();
    if (n > 1) {
        open.setActive(false);
        b.interactable = false;
        Object& locked = ui::Fill(b.object(), "Locked");
        ui::Picture(locked, art::kLevelLocked).raycastTarget = false;
        locked.setActive(false);
        enabler.disabled = locked.ref();
    }
    engine::UiText& number =
        ui::Text(b.object(), "Number", std::to_string(n), kCentre, {kSide, kSide}, {0, 1}, 28);
    number.font = "pixel";
    return b;
}

}  // namespace

void AddMenus(Object& screen, LevelUi& ui) {
    Object& background = ui::Fill(screen, "menuBackground");
    ui::Picture(background, nullptr, engine::Color{0.02f, 0.02f, 0.05f, 1});
    background.setActive(false);
    ui.menuBackground = &background;

    Object& menu = ui::Fill(screen, "menuUI");
    ui.menuTitle = &Title(menu, "Menu", Key("Menu"), Localisation::GetString(Key("Menu")), 266, 40);
    ui.continueEntry = &Entry(menu, "Continue", Key("Resume"), 0);
    ui.playAgain = &Entry(menu, "PlayAgain", Key("PlayAgain"), 1);
    ui.selectLevel = &Entry(menu, "SelectLevel", Key("SelectLevel"), 2);
    ui.changeWorld = &Entry(menu, "changeWorld", Key("SelectAnotherWorld"), 3);
    ui.soundSwitch = &Entry(menu, "Sound", Key("Sound"), 4);
    ui.vibroSwitch = &Entry(menu, "Vibro", Key("Vibro"), 5);
    ui.bigSwitch = &Entry(menu, "bigButtons", Key("bigButtons"), 6);
    ui.closeGame = &Entry(menu, "CloseGame", Key("CloseGame"), 7);
    ui.textSound = &ui::CaptionOf(*ui.soundSwitch);
    ui.textVibro = &ui::CaptionOf(*ui.vibroSwitch);
    ui.textButtons = &ui::CaptionOf(*ui.bigSwitch);
    menu.setActive(false);
    ui.menuUI = &menu;

    ui.menuAreUSure = &ConsoleQuestion(screen, "menuAreUSure", Key("ExitToMenu"), ui.areUSureText,
                                       ui.areUSureYes, ui.areUSureNo);
    ui.menuPlayLevelAgain = &ConsoleQuestion(screen, "menuPlayLevelAgain", Key("PlayAgain"),
                                             ui.playAgainSureText, ui.playAgainYes, ui.playAgainNo);
}

void AddChooser(Object& screen, LevelUi& ui) {
    Object& chooser = ui::Fill(screen, "menuChangeLevel");
    AddChooserTitles(chooser, ui);
    for (int n = 1; n <= 35; ++n)
        ui.levelButtons.push_back(&LevelButton(chooser, n));
    // The way back to the cartridges: its label is its child 0.
    constexpr Vec2 kBack{380, 56};
    engine::UiButton& back =
        ui::CaptionButton(chooser, "36", Key("SelectAnotherWorld"), kCentre, kBack, {-110, -248},
                          nullptr, LevelButtonLook(art::kMenuEntry, kBack));
    back.object().add<ButtonEnabler>();
    ui.levelButtons.push_back(&back);
    chooser.setActive(false);
    ui.menuChangeLevel = &chooser;

    Object& people = ui::Fill(screen, "ButtonsForPeople");
    ui.choose = &ui::CaptionButton(people, "Choose", Key("Play"), kCentre, kChoice, {190, -248},
                                   nullptr, LevelButtonLook(art::kMenuChoice, kChoice));
    people.setActive(false);
    ui.buttonsForPeople = &people;
}

void AddHint(Object& screen, LevelUi& ui) {
    constexpr Vec2 kPanel{440, 240};
    constexpr float kIconX = -kPanel.x / 2 + 38, kTextX = 28, kTextWidth = kPanel.x - 92;
    Object& hint = ui::PictureNode(screen, "ControlsHint", art::kHintPanel, kCentre, kPanel);
    Object& keys = ui::Fill(hint, "Keys");
    struct Line {
        const char* icon;
        const char* key;        // what the control does
        const char* legendKey;  // its keys and pad buttons
    };
    const Line lines[4] = {{art::kStickBg, Key("Drive"), Key("DriveKeys")},
                           {art::kFireButton, Key("Fire"), Key("FireKeys")},
                           {art::kFire2Button, Key("SecondGun"), Key("SecondGunKeys")},
                           {art::kPauseButton, Key("Pause"), Key("PauseKeys")}};
    // The legends read alike: all in the pixel letters, unless one of them needs the plain font.
    std::string legends;
    for (const Line& line : lines)
        legends += Localisation::GetString(line.legendKey);
    const char* legendFont = ui::LetterFont(screen.world(), legends);
    for (int i = 0; i < 4; ++i) {
        float y = 84 - 56 * static_cast<float>(i);
        ui::PictureNode(hint, lines[i].icon, lines[i].icon, kCentre, {44, 44}, {kIconX, y});
        engine::UiText& what = ui::KeyText(hint, lines[i].key, lines[i].key, kCentre,
                                           {kTextWidth, 26}, {kTextX, y + 8}, 22);
        what.align = -1;
        engine::UiText& legend = ui::KeyText(keys, lines[i].legendKey, lines[i].legendKey, kCentre,
                                             {kTextWidth, 16}, {kTextX, y - 14}, 16, kLegendColour);
        legend.font = legendFont;
        legend.align = -1;
    }
    hint.setActive(false);
    ui.hint = &hint;
    ui.hintKeys = &keys;
}

void AddMenuBanner(LevelUi& ui) {
    Object& place =
        ui::Node(*ui.menuBackground, "bannerViewSmall", kCentre, kBannerPlace, {0, kBannerY});
    place.add<UlvexBanner>().Size = BannerSize::Banner;
    place.add<AddRegistrer>();
    ui.menuChangeLevel->add<BannerOnExit>().bannerViewSmall = place.ref();
    ui.menuBanner = &place;
}

}  // namespace game
