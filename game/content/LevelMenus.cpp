// The in-game menu (its list of entries, the exit question and the replay question), the
// level chooser (35 levels, the way back to the cartridges and the play button) and the
// first-time hint, all on the console's screen over the field. Texts carry their keys.
#include "game/content/LevelMenus.h"

#include "engine/core/World.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "game/content/Assets.h"
#include "game/content/LevelSceneParts.h"
#include "game/content/UiParts.h"
#include "game/frontend/ButtonEnabler.h"
#include "game/frontend/LevelChooserKeys.h"
#include "game/localisation/Localisation.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;
using ui::kCentre;

const engine::Color kTitleColour = engine::Color::rgb8(200, 100, 32);  // the console's name
constexpr Vec2 kEntry{416, 56};
constexpr Vec2 kChoice{160, 56};
constexpr float kEntryPitch = 64;

engine::UiText& Title(Object& parent, const std::string& text, float y) {
    engine::UiText& t =
        ui::Text(parent, "Title", text, kCentre, {600, 60}, {0, y}, 40, kTitleColour);
    t.font = "pixel";
    return t;
}

engine::UiButton& Entry(Object& menu, const char* name, const char* key, int row) {
    return ui::CaptionButton(menu, name, key, art::kMenuEntry, kEntry,
                             {0, 200 - kEntryPitch * static_cast<float>(row)});
}

engine::UiText& CaptionOf(engine::UiButton& b) {
    return *b.object().child(0)->get<engine::UiText>();
}

// A question with its two answers; the answers' texts are "Yes" and "No".
Object& Question(Object& screen, const char* name, const std::string& text, engine::UiButton*& yes,
                 engine::UiButton*& no) {
    Object& panel = ui::Picture(screen, name, art::kMenuQuestion, kCentre, {480, 192});
    panel.get<engine::UiImage>()->raycastTarget = true;
    ui::Text(panel, "Question", text, {0.5f, 1}, {440, 60}, {0, -52}, 28);
    yes = &ui::CaptionButton(panel, "Yes", "Yes", art::kMenuChoice, kChoice, {-100, -40});
    no = &ui::CaptionButton(panel, "No", "No", art::kMenuChoice, kChoice, {100, -40});
    panel.setActive(false);
    return panel;
}

// The world's title in the chooser: its name by key.
std::string WorldTitleKey() {
    const std::optional<std::string>& w = shared().currWorld;
    const char* keys[5] = {"ClassicLevels", "Bonus1", "Bonus2", "Bonus3", "Bonus4"};
    for (int i = 0; i < 5; ++i)
        if (w == std::to_string(i + 1)) return keys[i];
    return "SelectLevel";
}

// Level 1 is always open: its label is child 1. Levels 2 to 35 start locked, with their open
// look (child 0), their locked look (child 1) and their number (child 2); ButtonEnabler
// opens them.
engine::UiButton& LevelButton(Object& chooser, int n) {
    constexpr float kSide = 72, kPitch = 84;
    int column = (n - 1) % LevelChooserKeys::kColumns, row = (n - 1) / LevelChooserKeys::kColumns;
    Vec2 at{(static_cast<float>(column) - 3) * kPitch, 200 - static_cast<float>(row) * kPitch};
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
        locked.add<engine::UiImage>(ui::SpriteOf(chooser.world(), art::kLevelLocked))
            .raycastTarget = false;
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
    background.add<engine::UiImage>(nullptr, engine::Color{0.02f, 0.02f, 0.05f, 1});
    background.setActive(false);
    ui.menuBackground = &background;

    Object& menu = ui::Fill(screen, "menuUI");
    ui::LocalisedText(menu, "Menu", "Menu", kCentre, {600, 60}, {0, 276}, 40, kTitleColour).font =
        "pixel";
    ui.continueEntry = &Entry(menu, "Continue", "Resume", 0);
    ui.playAgain = &Entry(menu, "PlayAgain", "PlayAgain", 1);
    ui.selectLevel = &Entry(menu, "SelectLevel", "SelectLevel", 2);
    ui.changeWorld = &Entry(menu, "changeWorld", "SelectAnotherWorld", 3);
    ui.soundSwitch = &Entry(menu, "Sound", "Sound", 4);
    ui.vibroSwitch = &Entry(menu, "Vibro", "Vibro", 5);
    ui.bigSwitch = &Entry(menu, "bigButtons", "bigButtons", 6);
    ui.closeGame = &Entry(menu, "CloseGame", "CloseGame", 7);
    ui.textSound = &CaptionOf(*ui.soundSwitch);
    ui.textVibro = &CaptionOf(*ui.vibroSwitch);
    ui.textButtons = &CaptionOf(*ui.bigSwitch);
    menu.setActive(false);
    ui.menuUI = &menu;

    ui.menuAreUSure = &Question(screen, "menuAreUSure", Localisation::GetString("ExitToMenu"),
                                ui.areUSureYes, ui.areUSureNo);
    ui.menuPlayLevelAgain =
        &Question(screen, "menuPlayLevelAgain", Localisation::GetString("PlayAgain") + "?",
                  ui.playAgainYes, ui.playAgainNo);
}

void AddChooser(Object& screen, LevelUi& ui) {
    Object& chooser = ui::Fill(screen, "menuChangeLevel");
    Title(chooser, Localisation::GetString(WorldTitleKey()), 284);
    for (int n = 1; n <= 35; ++n)
        ui.levelButtons.push_back(&LevelButton(chooser, n));
    // The way back to the cartridges: its label is its child 0.
    engine::UiButton& back = ui::CaptionButton(chooser, "36", "SelectAnotherWorld", art::kMenuEntry,
                                               {380, 56}, {-110, -236});
    back.object().add<ButtonEnabler>();
    ui.levelButtons.push_back(&back);
    chooser.setActive(false);
    ui.menuChangeLevel = &chooser;

    Object& people = ui::Fill(screen, "ButtonsForPeople");
    ui.choose =
        &ui::CaptionButton(people, "Choose", "Play", art::kMenuChoice, kChoice, {190, -236});
    people.setActive(false);
    ui.buttonsForPeople = &people;
}

void AddHint(Object& screen, LevelUi& ui) {
    Object& hint = ui::Picture(screen, "ControlsHint", art::kHintPanel, kCentre, {352, 240});
    Object& keys = ui::Fill(hint, "Keys");
    struct Line {
        const char* icon;
        const char* key;     // what the control does
        const char* legend;  // its keys and pad buttons
    };
    const Line lines[4] = {{art::kStickBg, "Drive", "ARROWS / WASD / PAD"},
                           {art::kFireButton, "Fire", "SPACE / J / PAD A"},
                           {art::kFire2Button, "SecondGun", "K / PAD B"},
                           {art::kPauseButton, "Pause", "P"}};
    for (int i = 0; i < 4; ++i) {
        float y = 84 - 56 * static_cast<float>(i);
        ui::Picture(hint, lines[i].icon, lines[i].icon, kCentre, {44, 44}, {-138, y});
        engine::UiText& what = ui::LocalisedText(hint, lines[i].key, lines[i].key, kCentre,
                                                 {260, 26}, {28, y + 8}, 22);
        what.align = -1;
        engine::UiText& legend =
            ui::Text(keys, lines[i].legend, lines[i].legend, kCentre, {260, 16}, {28, y - 14}, 16,
                     engine::Color::rgb8(200, 196, 220));
        legend.font = "pixel";
        legend.align = -1;
    }
    hint.setActive(false);
    ui.hint = &hint;
    ui.hintKeys = &keys;
}

}  // namespace game
