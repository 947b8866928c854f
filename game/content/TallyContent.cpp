// The level screen's last screens: the score tally, and the game-over and high-score screens
// with their letter blocks. They stand in world space on the field, so that they fill the
// console's screen at every shape the level camera fits; a dark backdrop hides what is left
// of the field behind them.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/object/Template.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/LevelScene.h"
#include "game/content/SheetSprite.h"
#include "game/content/UiParts.h"
#include "game/flow/EndGame.h"
#include "game/flow/GameOver.h"
#include "game/flow/HiScore.h"
#include "game/flow/ScreenScore.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"
#include "game/world/Block.h"
#include "game/world/Loader.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::TextAlign;
using engine::Vec2;
using text::Key;

constexpr float kFieldCentre = 13 * 32.f;  // 416
constexpr float kScreenSide = 28 * 32.f;   // the field and its border: the console's screen
constexpr float kBackdropZ = 2.f;          // before the field's objects, behind the letters
constexpr float kLine = 40.f;              // the tally's text height

constexpr Color kCaptionColour = Color::rgb8(228, 52, 32);
constexpr Color kValueColour = Color::rgb8(252, 164, 32);
constexpr Color kArmouredTint = Color::rgb8(120, 230, 120);  // kind 4 as it enters the field
constexpr engine::Color32 kLetterColour{156, 74, 0, 255};    // the brick colour of the pictures

// The tally's columns: points end at kPointsRight, "PTS" follows, the count ends at
// kCountRight, then the arrow and the enemy's picture.
constexpr float kPointsRight = 290, kPtsLeft = 310, kCountRight = 500, kArrowX = 545, kTankX = 610;
constexpr float kRowTop = 446, kRowPitch = 90;

engine::WorldText& Label(Object& parent, const char* name, Vec2 at, const std::string& text,
                         TextAlign align, Color colour, float height = kLine) {
    Object& o = parent.world().create(name, &parent);
    o.transform().setPosition({at.x, at.y, 0});
    auto& t = o.add<engine::WorldText>();
    t.text = text;
    t.font = ui::LetterFont(parent.world(), text);  // the localised captions too
    t.height = height;
    t.align = align;
    t.color = colour;
    return t;
}

engine::WorldText& Caption(Object& parent, const char* key, Vec2 at, TextAlign align,
                           Color colour = Color::white()) {
    return Label(parent, key, at, Localisation::GetString(key), align, colour);
}

// A number that the flow fills in; pixel digits from the start.
engine::WorldText& Value(Object& parent, const char* name, Vec2 at, TextAlign align,
                         Color colour = Color::white(), float height = kLine) {
    engine::WorldText& t = Label(parent, name, at, "", align, colour, height);
    t.font = "pixel";
    return t;
}

engine::SpriteRenderer& Picture(Object& parent, const char* name, const char* sprite, Vec2 at,
                                float z = 0) {
    Object& o = parent.world().create(name, &parent);
    o.transform().setPosition({at.x, at.y, z});
    return o.add<engine::SpriteRenderer>(parent.world().graphics().sprite(sprite));
}

void Backdrop(Object& screen) {
    Picture(screen, "Backdrop", art::kTallyBackdrop, {kFieldCentre, kFieldCentre}, kBackdropZ)
        .size = Vec2{kScreenSide, kScreenSide};
}

engine::AudioSource& Sound(Object& parent, const char* name, const char* clip) {
    Object& o = parent.world().create(name, &parent);
    auto& source = o.add<engine::AudioSource>();
    source.clip = clip;
    return source;
}

// ---- the tally ----

void AddHeader(Object& tally, ScreenScore& score) {
    Caption(tally, Key("HiScore"), {400, 736}, TextAlign::Right, kCaptionColour);
    score.HiScore =
        engine::refOf(&Value(tally, "HiScore Value", {432, 736}, TextAlign::Left, kValueColour));
    std::string level =
        Localisation::GetString(Key("Level")) + " " + std::to_string(shared().currLevel);
    Label(tally, "Level", {kFieldCentre, 656}, level, TextAlign::Center, Color::white());
    Caption(tally, Key("Points"), {400, 576}, TextAlign::Right, kCaptionColour);
    Object& all = tally.world().create("AllScore", &tally);
    Value(all, "Text", {432, 576}, TextAlign::Left, kValueColour);
    all.setActive(false);
    score.AllScore = all.ref();
}

// One row per enemy kind: its points, "PTS", its count, an arrow and the enemy's picture.
void AddKindRow(Object& tally, ScreenScore& score, int kind) {
    float y = kRowTop - kRowPitch * static_cast<float>(kind - 1);
    std::string n = std::to_string(kind);
    engine::WorldText& points =
        Value(tally, ("Points " + n).c_str(), {kPointsRight, y}, TextAlign::Right);
    Caption(tally, Key("Pts"), {kPtsLeft, y}, TextAlign::Left);
    Object& count = tally.world().create("Count " + n, &tally);
    Value(count, "Text", {kCountRight, y}, TextAlign::Right);
    count.setActive(false);
    Picture(tally, ("Arrow " + n).c_str(), art::kTallyArrow, {kArrowX, y});
    Object& tank = tally.world().create("Enemy " + n, &tally);
    tank.transform().setPosition({kTankX, y, 0});
    engine::SpriteRenderer& picture =
        AddSheetSprite(tank, art::kTankEnemy[kind - 1], art::kTankFrames);
    if (kind == 4) picture.color = kArmouredTint;

    engine::Ref<engine::WorldText>* pointsOf[4] = {&score.FAIPts, &score.SAIPts, &score.TAIPts,
                                                   &score.FrthAIPts};
    engine::Ref<Object>* countOf[4] = {&score.FirstAIDead, &score.SecondAIDead, &score.ThirdAIDead,
                                       &score.FourthAIDead};
    *pointsOf[kind - 1] = engine::refOf(&points);
    *countOf[kind - 1] = count.ref();
}

void AddTotal(Object& tally, ScreenScore& score) {
    constexpr float y = kRowTop - 4 * kRowPitch - 6;
    Picture(tally, "Rule", art::kTallyRule, {(kPtsLeft + kArrowX) / 2, y + 48}).size =
        Vec2{kArrowX - kPtsLeft, 4};
    Caption(tally, Key("Total"), {kPtsLeft + 90, y}, TextAlign::Right);
    Object& total = tally.world().create("AllAIDead", &tally);
    Value(total, "Text", {kCountRight, y}, TextAlign::Right);
    score.AllAIDead = total.ref();
}

Object& BuildTally(LevelScene& scene) {
    Object& tally = scene.world.create("ScreenScore");
    auto& score = tally.add<ScreenScore>();
    Backdrop(tally);
    AddHeader(tally, score);
    for (int kind = 1; kind <= 4; ++kind)
        AddKindRow(tally, score, kind);
    AddTotal(tally, score);
    score.soundScore = engine::refOf(&Sound(tally, "Sound - ScoreTick", sfx::kTallyTick));
    score.Interface = scene.hud.ref();
    score.ScoreScreen = tally.ref();
    tally.setActive(false);
    return tally;
}

// ---- the game-over and high-score screens ----

void BuildLetter(Object& root, const char* sprite) {
    root.add<Block>(1, kLetterColour);
    Object& picture = root.world().create("Block", &root);
    picture.transform().setLocalPosition({16, 16, 0});  // the block fills its cell
    picture.add<engine::SpriteRenderer>(root.world().graphics().sprite(sprite));
}

// The letters are brick on the game-over screen and gold on the high-score screen.
std::vector<BlockEntry> LetterBlocks(bool record) {
    static const engine::Template brick("Letter Brick",
                                        [](Object& r) { BuildLetter(r, art::kLetterBrick); });
    static const engine::Template gold("Letter Gold",
                                       [](Object& r) { BuildLetter(r, art::kLetterGold); });
    return {{record ? &gold : &brick, 1, kLetterColour, 0}};
}

Loader& LetterLoader(Object& screen, bool record) {
    auto& loader = screen.add<Loader>();
    loader.blocks = LetterBlocks(record);
    return loader;
}

Object& BuildHighScore(Object& screen) {
    Object& record = screen.world().create("HighScore", &screen);
    auto& hiScore = record.add<HiScore>();
    hiScore.loader = engine::refOf(&LetterLoader(record, true));
    // Under the middle of the letters, which move with the screen's shape.
    float x = HiScore::ColumnX(12, shared().Aspect) + 16;
    hiScore.Score =
        engine::refOf(&Value(record, "Score", {x, 140}, TextAlign::Center, kValueColour, 96));
    record.setActive(false);
    return record;
}

Object& BuildGameOverScreen(LevelScene& scene, Object& loading) {
    Object& screen = scene.world.create("GameOverScreen");
    auto& gameOver = screen.add<GameOver>();
    gameOver.loader = engine::refOf(&LetterLoader(screen, false));
    screen.add<EndGame>().levelGround = scene.field.ref();
    Backdrop(screen);
    gameOver.HighScore = BuildHighScore(screen).ref();
    gameOver.Loading = loading.ref();
    gameOver.gameOver = engine::refOf(&Sound(screen, "Sound - GameOver", sfx::kGameOverTune));
    gameOver.SoundHighScore =
        engine::refOf(&Sound(screen, "Sound - HighScore", sfx::kHighScoreTune));
    screen.setActive(false);
    return screen;
}

}  // namespace

Object& AddTallyObjects(LevelScene& scene, Object& loading) {
    Object& tally = BuildTally(scene);
    Object& gameOverScreen = BuildGameOverScreen(scene, loading);
    auto* score = tally.get<ScreenScore>();
    score->GameOverScreen = gameOverScreen.ref();
    score->Loading = loading.ref();
    gameOverScreen.get<GameOver>()->ScreenScore = tally.ref();
    return tally;
}

}  // namespace game
