// The main menu (scene 1), over the battlefield: a bar with the game's name, the share of
// levels cleared and the high score; the carousel of the five worlds' cartridges with its
// arrows; a bar with the sound and vibration switches and the exit button. The exit
// question and the rate prompt open over it.
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/ads/AddRegistrer.h"
#include "game/ads/BannerOnExit.h"
#include "game/ads/UlvexBanner.h"
#include "game/content/Advertising.h"
#include "game/content/Assets.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/UiParts.h"
#include "game/frontend/CartridgeMove.h"
#include "game/frontend/GameLinks.h"
#include "game/frontend/InitializeMenu.h"
#include "game/frontend/RateMessage.h"
#include "game/frontend/RateMessageControl.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/MenuLocalisation.h"
#include "game/localisation/TextKeys.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

using engine::Object;
using engine::UiText;
using engine::Vec2;

using ui::kGold;
using ui::kPaper;
const engine::Color kDim = engine::Color::rgb8(150, 146, 172);
// The holder of the cartridges is scaled by this, so sizes inside it are in larger units than the
// canvas's: a cartridge of 333 by 389 shows as about 200 by 233, which is less than the 273 of the
// dark screen's height.
constexpr float kCarouselScale = 0.6f;  // the carousel's units to the canvas's
constexpr Vec2 kCartridgeSize{333, 389};

// The texts the main menu's localisation fills, by key, when the screen starts.
struct MenuTexts {
    // Each pointer is null until the builder of its bar, carousel or question has run. The texts
    // they point to start out showing their own keys.
    UiText* closeGame = nullptr;
    UiText* Yes = nullptr;
    UiText* No = nullptr;
    UiText* Sound = nullptr;
    UiText* Vibro = nullptr;
    UiText* Passed = nullptr;
    UiText* Score = nullptr;
    UiText* ChooseCartridge = nullptr;
};

// The main menu's localisation fills these texts when the screen starts.
void WireMenuLocalisation(engine::World& world, const MenuTexts& texts) {
    // The pointers are read once, at this call, so a text created afterwards would never reach the
    // localisation.
    auto& localise = world.create("MenuLocalisation").add<MenuLocalisation>();
    localise.closeGame = engine::refOf(texts.closeGame);
    localise.Yes = engine::refOf(texts.Yes);
    localise.No = engine::refOf(texts.No);
    localise.Sound = engine::refOf(texts.Sound);
    localise.Vibro = engine::refOf(texts.Vibro);
    localise.Passed = engine::refOf(texts.Passed);
    localise.Score = engine::refOf(texts.Score);
    localise.ChooseCartridge = engine::refOf(texts.ChooseCartridge);
}

// What the builders below pass to one another while the screen is put together. It is a local of
// BuildMainMenuScene and is gone once the screen is built, so button handlers must not capture it:
// they copy the pointer they need (init, carousel, world) out of it first. The init pointer has to
// be set before the bars are built, and carousel before the arrows.
struct Menu {
    engine::World& world;
    engine::AudioSource& click;
    Object& canvas;
    MenuTexts texts;
    InitializeMenu* init = nullptr;
    CartridgeMove* carousel = nullptr;
    Object* firstInView = nullptr;
};

// A caption over a value, right of the top bar.
UiText& Figure(Object& bar, const char* name, const char* value, float fromRight,
               UiText*& caption) {
    // fromRight is negative, counted from the bar's right end. The two blocks stand at -314 and
    // -114, 200 apart, and are 180 wide, which leaves 20 between them.
    Object& block =
        ui::Node(bar, std::string(name) + " Figure", {1, 0.5f}, {180, 76}, {fromRight, 0});
    // The caption goes out through the reference, for the localisation, while the value is
    // returned, for InitializeMenu. The value is created empty.
    caption = &ui::Text(block, name, name, {0.5f, 1}, {180, 26}, {0, -16}, 18, kDim);
    return ui::Text(block, value, "", {0.5f, 0}, {180, 36}, {0, 22}, 28, kGold, 0, "pixel");
}

// A bar across the whole width of the screen, at its top (edge 1) or its bottom (edge 0).
Object& Bar(Object& menu, const char* name, float edge, float height) {
    // The pivot lies on the same edge as the anchor, so the bar grows inwards from the screen's
    // edge: down from the top for 1, up from the bottom for 0. The zero width is no mistake, since
    // the anchors set below stretch from side to side and the size only adds to that span.
    Object& bar = ui::Node(menu, name, {0.5f, edge}, {0, height}, {}, {0.5f, edge});
    auto& rect = *bar.get<engine::UiRect>();
    rect.anchorMin = {0, edge};
    rect.anchorMax = {1, edge};
    ui::Picture(bar, art::kMenuBar);
    return bar;
}

void TopBar(Menu& m, Object& menu) {
    Object& bar = Bar(menu, "TopBar", 1, 92);
    Object& logo = ui::Node(bar, "Logo", {0, 0.5f}, {224, 68}, {24, 0}, {0, 0.5f});
    ui::Picture(logo, art::kMenuLogo);
    m.init->PassedPercent =
        engine::refOf(&Figure(bar, "Passed", "PassedPercent", -314, m.texts.Passed));
    m.init->Hiscore = engine::refOf(&Figure(bar, "Score", "Hiscore", -114, m.texts.Score));
}

// One arrow of the carousel; its picture dims at the end it points to.
void Arrow(Menu& m, Object& menu, bool right) {
    engine::UiButton& b = ui::Button(menu, right ? "RightArrow" : "LeftArrow",
                                     right ? art::kMenuArrowRight : art::kMenuArrowLeft,
                                     ui::kCentre, {52, 86}, {right ? 498.f : -498.f, 20}, &m.click);
    auto& animator = b.object().add<engine::Animator>();
    // The starting value comes from the shared state, so the rule below has the current cartridge
    // to compare with before an arrow is pressed.
    animator.setInt("currCart", shared().currCartridge);
    engine::UiImage* image = b.object().get<engine::UiImage>();
    const int end = right ? 3 : 1;
    // The rule sets the colour in both cases, so the arrow turns white again as soon as the value
    // moves off its end. The image and the end are captured by value because both are locals of
    // this function.
    animator.addRule([image, end](engine::Animator& a) {
        image->color = a.getInt("currCart") == end ? engine::Color{0.45f, 0.45f, 0.5f, 1}
                                                   : engine::Color::white();
    });
    // Copied out of the build context for the handlers below. Carousel has to have added the
    // component by now, as it is dereferenced at once.
    CartridgeMove* carousel = m.carousel;
    if (right) {
        carousel->rightArrow = engine::refOf(&animator);
        b.onClick.bind([carousel] { carousel->RBtnClicked(); });
    } else {
        carousel->leftArrow = engine::refOf(&animator);
        b.onClick.bind([carousel] { carousel->LBtnClicked(); });
    }
}

// The five cartridges, named after their worlds, on a dark screen between two arrows.
void Carousel(Menu& m, Object& menu) {
    Object& plate = ui::Node(menu, "Caption Plate", ui::kCentre, {520, 50}, {0, 196});
    ui::Panel(plate, art::kMenuScreen).raycastTarget = false;
    m.texts.ChooseCartridge = &ui::Text(plate, "ChooseCartridge", "SelectCartridge", ui::kCentre,
                                        {500, 40}, {}, 26, kPaper);
    Object& screen = ui::Node(menu, "Screen", ui::kCentre, {932, 273}, {0, 20});
    ui::Panel(screen, art::kMenuScreen).raycastTarget = false;
    Object& holder = ui::Node(menu, "Cartridges", ui::kCentre, {1140, 400}, {0, -77});
    holder.transform().setLocalScale({kCarouselScale, kCarouselScale, 1});
    m.carousel = &holder.add<CartridgeMove>();
    // The carousel keeps its cartridges in five separate fields. This array lists their addresses
    // in world order, so the loop can fill them by index: world 1 goes to slot 0, world 5 to slot
    // 4.
    engine::Ref<Object>* slots[] = {&m.carousel->frstC, &m.carousel->sndC, &m.carousel->thrdC,
                                    &m.carousel->frthC, &m.carousel->ffthC};
    InitializeMenu* init = m.init;
    for (int w = 1; w <= 5; ++w) {
        engine::UiButton& b = ui::Button(holder, std::to_string(w), art::kCartridge[w - 1],
                                         ui::kCentre, kCartridgeSize, {}, &m.click);
        // The handler gets the cartridge's object itself, whose name is the world's number, so one
        // operation serves all five buttons.
        Object* cartridge = &b.object();
        b.onClick.bind([init, cartridge] { init->ButtonWorld(*cartridge); });
        *slots[w - 1] = cartridge->ref();
        // If the stored number is not 1 to 5, no cartridge matches and firstInView stays null,
        // which BuildMainMenuScene checks for.
        if (w == shared().currCartridge) m.firstInView = cartridge;
    }
    // The arrows come after the holder has its CartridgeMove, because each one registers its
    // animator there and binds its click to it.
    Arrow(m, menu, false);
    Arrow(m, menu, true);
}

// A switch: its icon, its caption and its state ("On" or "Off").
UiText& Switch(Menu& m, Object& bar, const char* name, const char* state, const char* icon, float x,
               UiText*& caption, void (InitializeMenu::*toggle)()) {
    engine::UiButton& b =
        ui::Button(bar, name, art::kButton, {0, 0.5f}, {320, 56}, {x, 0}, &m.click);
    // With the pivot on the left edge, x is where the button begins. The switches take 24 to 344
    // and 360 to 680, and the construction button starts at 696, so the gaps are 16; a change of
    // one width means moving what follows.
    b.object().get<engine::UiRect>()->pivot = {0, 0.5f};
    b.pressedSprite = m.world.graphics().sprite(art::kButtonPressed);
    Object& picture = ui::Node(b.object(), "Icon", {0, 0.5f}, {32, 32}, {30, 0});
    ui::Picture(picture, icon).raycastTarget = false;
    caption =
        &ui::Text(b.object(), "Caption", name, {0, 0.5f}, {130, 30}, {119, 0}, 20, kPaper, -1);
    InitializeMenu* init = m.init;
    // The operation arrives as a pointer to a member of InitializeMenu, which lets both switches
    // share this function. It is called on the captured component.
    b.onClick.bind([init, toggle] { (init->*toggle)(); });
    return ui::Text(b.object(), state, "", {1, 0.5f}, {110, 30}, {-71, 0}, 20, kGold, 1);
}

// The way into the construction mode, beside the switches.
void Construct(Menu& m, Object& bar) {
    engine::UiButton& b =
        ui::Button(bar, "Construct", art::kButton, {0, 0.5f}, {260, 56}, {696, 0}, &m.click);
    b.object().get<engine::UiRect>()->pivot = {0, 0.5f};
    b.pressedSprite = m.world.graphics().sprite(art::kButtonPressed);
    Object& picture = ui::Node(b.object(), "Icon", {0, 0.5f}, {32, 32}, {30, 0});
    ui::Picture(picture, art::kEditorBrick).raycastTarget = false;
    // This caption carries its own key and localises itself, so unlike those of the switches it
    // has no entry in MenuTexts.
    ui::KeyText(b.object(), "Caption", text::Key("Construct"), {0, 0.5f}, {180, 30}, {146, 0}, 20,
                kPaper);
    engine::World* world = &m.world;
    b.onClick.bind([world] { world->loadScene(scenes::kEditor); });
}

void BottomBar(Menu& m, Object& menu) {
    Object& bar = Bar(menu, "BottomBar", 0, 84);
    // Switch gives back two texts: the state is returned and kept by InitializeMenu, the caption
    // goes to the localisation.
    m.init->SoundText = engine::refOf(&Switch(m, bar, "Sound", "SoundText", art::kIconSound, 24,
                                              m.texts.Sound, &InitializeMenu::SoundToogle));
    m.init->VibroText = engine::refOf(&Switch(m, bar, "Vibro", "VibroText", art::kIconVibro, 360,
                                              m.texts.Vibro, &InitializeMenu::VibroToogle));
    Construct(m, bar);
    engine::UiButton& exit = ui::Button(bar, "ExitButton", art::kMenuExitButton, {1, 0.5f},
                                        {64, 64}, {-24, 0}, &m.click);
    // The pivot on the right edge makes the offset a margin: the button ends 24 from the right
    // side, as the first switch begins 24 from the left.
    exit.object().get<engine::UiRect>()->pivot = {1, 0.5f};
    InitializeMenu* init = m.init;
    exit.onClick.bind([init] { init->ButtonSureExit(); });
    m.init->Exit = exit.object().ref();
}

// A button of a question whose caption is one of the menu's localised texts.
engine::UiButton& Answer(Menu& m, Object& panel, const char* name, float x, UiText*& caption) {
    // The button is returned without a handler, so the caller binds its own. Offsets of -110 and
    // 110 put two buttons of 190 side by side with 30 between them.
    engine::UiButton& b =
        ui::Button(panel, name, art::kButton, {0.5f, 0}, {190, 54}, {x, 52}, &m.click);
    b.pressedSprite = m.world.graphics().sprite(art::kButtonPressed);
    caption = &ui::Text(b.object(), "Caption", name, ui::kCentre, {190, 54}, {}, 22, kPaper);
    return b;
}

void ExitQuestion(Menu& m) {
    Object& panel = ui::Question(m.canvas, "ExitFromGame", {520, 240});
    m.texts.closeGame =
        &ui::Text(panel, "closeGame", "CloseGame", {0.5f, 1}, {470, 60}, {0, -66}, 28, kPaper);
    InitializeMenu* init = m.init;
    Answer(m, panel, "Yes", -110, m.texts.Yes).onClick.bind([init] { init->ButtonExitGame(); });
    engine::UiButton& no = Answer(m, panel, "No", 110, m.texts.No);
    no.onClick.bind([init] { init->ButtonReturnToGame(); });
    // The keyboard and the pad start on No, so a hasty confirmation does not leave the game.
    panel.get<engine::UiNavGroup>()->first = engine::refOf(&no);
    // The question's panel sits inside a dimming parent. It is the parent that gets hidden and
    // handed on, so the dimming and the panel come and go together.
    Object& dim = *panel.parent();
    dim.setActive(false);
    m.init->ExitFromGame = dim.ref();
}

// The rate prompt, and its check of the launch count.
void RatePrompt(Menu& m, const GameLinks& links) {
    Object& panel = ui::Question(m.canvas, "RateMessage", {560, 280});
    // Five stars centred on the panel, at -92, -46, 0, 46 and 92; each is 36 wide, which leaves
    // gaps of 10.
    for (int i = -2; i <= 2; ++i) {
        Object& star = ui::Node(panel, "Star", {0.5f, 1}, {36, 36}, {i * 46.f, -42});
        ui::Picture(star, art::kIconStar).raycastTarget = false;
    }
    ui::KeyText(panel, "RateMenu", text::Key("RateUs"), ui::kCentre, {500, 60}, {0, 14}, 24,
                kPaper);
    Object& dim = *panel.parent();
    auto& prompt = dim.add<RateMessage>();
    prompt.RateMessageObject = dim.ref();
    prompt.storeApp = links.storeApp;
    prompt.storeWeb = links.storeWeb;
    engine::UiButton& yes = ui::CaptionButton(panel, "YesBtn", text::Key("Yes"), {0.5f, 0},
                                              {190, 54}, {-110, 52}, &m.click);
    // Capturing the reference is sound after this function returns, because it refers to the
    // component on the dimming object, the parent of the panel that holds these buttons.
    yes.onClick.bind([&prompt] { prompt.PushYesButton(); });
    ui::CaptionButton(panel, "NoBtn", text::Key("No"), {0.5f, 0}, {190, 54}, {110, 52}, &m.click)
        .onClick.bind([&prompt] { prompt.PushNoButton(); });
    panel.get<engine::UiNavGroup>()->first = engine::refOf(&yes);
    dim.setActive(false);
    m.init->RateMessage = dim.ref();
    // The check lives on an object of its own, outside the prompt, so hiding the prompt does not
    // switch it off.
    m.world.create("RateMessageControl").add<RateMessageControl>().RateMessage = dim.ref();
}

// The small banner, in the middle of the top bar between the game's name and the figures
// (a little left of the middle, clear of the figures on a 4:3 screen); the exit question
// and the rate prompt hide it while they are up.
void SmallBanner(engine::World& world, std::initializer_list<Object*> dialogs) {
    Object& o = world.create("bannerViewSmall");
    auto& banner = o.add<UlvexBanner>();
    banner.Size = BannerSize::Banner;
    banner.adPosition = engine::AdPosition::Top;
    banner.adOffset = {-20, -21};
    o.add<AddRegistrer>();
    // Each dialog gets its own BannerOnExit pointing at the one banner object. The dialogs must
    // already exist, since they are dereferenced here.
    for (Object* dialog : dialogs)
        dialog->add<BannerOnExit>().bannerViewSmall = o.ref();
}

}  // namespace

// The order matters: InitializeMenu exists before the bars that fill its references, the questions
// are created after the menu so that they lie over it, and the localisation and the banner come
// after the texts and dialogs they point to.
void BuildMainMenuScene(engine::World& world) {
    engine::Camera& camera = ui::Battlefield(world, 0.5f);
    engine::AudioSource& click = ui::ClickSound(world);
    Object& canvas = ui::Canvas(world);
    auto& init = world.create("InitializeMenu").add<InitializeMenu>();
    init.mainCamera = engine::refOf(&camera);
    Menu m{world, click, canvas, {}};
    m.init = &init;
    Object& menu = ui::Fill(canvas, "Menu");
    auto& keys = menu.add<engine::UiNavGroup>();
    TopBar(m, menu);
    Carousel(m, menu);
    BottomBar(m, menu);
    // The group was added before the cartridges existed, so its starting button can be set only
    // now: the current world's cartridge, if there is one.
    if (m.firstInView) keys.first = engine::refOf(m.firstInView->get<engine::UiButton>());
    ExitQuestion(m);
    RatePrompt(m, GameLinks::Load(world.resources()));
    WireMenuLocalisation(world, m.texts);
    AddAdvertising(world);
    SmallBanner(world, {m.init->ExitFromGame.get(), m.init->RateMessage.get()});
}

}  // namespace game
