/*
 * Registers the house ads by format and name, and draws each from sprites and text on request.
 * RegisterHouseAds hands the names to the network; later Art is given an element to fill and, for
 * a full-screen ad, chooses by format: the video for RewardedVideo, otherwise a world card whose
 * number is read back from the creative's name. The element must already carry a UiImage, whose
 * colour becomes the background. The video is only laid out here: its motion is a list of timed
 * keys left on an AdAnimation component.
 */
#include "game/content/HouseAds.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/adnetwork/AdNetwork.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/ads/AdAnimation.h"
#include "game/ads/AdTexts.h"
#include "game/ads/HouseAdArt.h"
#include "game/content/Assets.h"
#include "game/content/UiParts.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"

namespace game {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr const char* kWorldCard = "world";  // + the world's number
constexpr const char* kVideo = "breakthrough";
constexpr const char* kBanner = "five-worlds";
constexpr Color kInk = Color{0.96f, 0.96f, 0.92f, 1};
constexpr Color kGold = Color{1.f, 0.84f, 0.2f, 1};
constexpr Color kEdge = Color{0.61f, 0.29f, 0.f, 1};  // the brick's own colour

// The worlds' titles and the ground each is made of.
constexpr const char* kWorldTitle[5] = {text::Key("ClassicLevels"), text::Key("Bonus1"),
                                        text::Key("Bonus2"), text::Key("Bonus3"),
                                        text::Key("Bonus4")};
constexpr const char* kWorldGround[5] = {art::kBrickPart, art::kWater, art::kIce, art::kTrees,
                                         art::kSteelPart};
// Background colours, indexed by world - 1 like the titles and grounds, so the three tables must
// keep the same order. The video and the banner use the first one too.
constexpr Color kWorldSky[5] = {{0.16f, 0.1f, 0.08f, 1},
                                {0.04f, 0.1f, 0.22f, 1},
                                {0.12f, 0.18f, 0.24f, 1},
                                {0.05f, 0.14f, 0.06f, 1},
                                {0.14f, 0.14f, 0.16f, 1}};

// Raycasts are switched off so that a picture laid over the ad does not become the target of a
// touch itself.
Object& Picture(Object& parent, const std::string& name, const engine::Sprite* sprite, Vec2 anchor,
                Vec2 size, Vec2 position, Color tint = Color::white()) {
    Object& o = ui::Node(parent, name, anchor, size, position);
    o.add<engine::UiImage>(sprite, tint).raycastTarget = false;
    return o;
}

engine::UiText& Line(Object& parent, const std::string& name, const std::string& text, Vec2 anchor,
                     Vec2 size, Vec2 position, float fontSize, Color colour, const char* font) {
    return ui::Text(parent, name, text, anchor, size, position, fontSize, colour, 0, font);
}

// A frame of brick-coloured edges just inside an element.
void Edges(Object& o, float thickness) {
    struct Side {
        Vec2 min, max, size;
    };
    // Each side stretches between its two anchors, so its size along that axis is 0. The pivot
    // equals the lower anchor, which makes the thickness grow inwards: the top edge has pivot y 1
    // and hangs down, the bottom one has 0 and rises.
    for (auto [min, max, size] :
         {Side{{0, 1}, {1, 1}, {0, thickness}}, Side{{0, 0}, {1, 0}, {0, thickness}},
          Side{{0, 0}, {0, 1}, {thickness, 0}}, Side{{1, 0}, {1, 1}, {thickness, 0}}}) {
        Object& edge = o.world().create("Edge", &o);
        auto& r = edge.add<engine::UiRect>();
        r.anchorMin = min;
        r.anchorMax = max;
        r.pivot = {min.x, min.y};
        r.size = size;
        edge.add<engine::UiImage>(nullptr, kEdge).raycastTarget = false;
    }
}

// One tile of a sprite sheet of `tiles` side by side, as a sprite of its own.
const engine::Sprite* SheetTile(engine::World& world, const char* sheet, int tile, int tiles) {
    // A cut tile is stored in the sprite library under sheet name and tile number, so later calls
    // find it there. The name leaves out the tile count: a sheet must be cut into the same count
    // on every call, or the earlier cut comes back.
    engine::SpriteLibrary& sprites = world.graphics().sprites();
    std::string name = std::string(sheet) + "#" + std::to_string(tile);
    if (sprites.contains(name)) return sprites.find(name);
    const engine::Sprite* whole = world.graphics().sprite(sheet);
    // A missing sheet gives null and stores nothing, so the next call looks it up again.
    if (!whole) return nullptr;
    engine::Sprite part = *whole;
    part.name = name;
    // The width comes first because the x offset is built from it: tile 1 of 3 in a sheet 96 wide
    // is 32 wide and starts 32 to the right of the sheet's own x.
    part.rect.w = whole->rect.w / tiles;
    part.rect.x = whole->rect.x + tile * part.rect.w;
    part.textureId = -1;
    sprites.add(part);
    // Looked up again because `part` is a local copy; the pointer handed out must be to the
    // library's own sprite.
    return sprites.find(name);
}

// Reads the one digit after the prefix: "world3" gives 3, while "world" and "world9" both give 1.
// The result is in 1 to 5, as the table lookups need. The name must be at least as long as the
// prefix, or substr throws.
int WorldOf(const engine::AdCreative& creative) {
    std::string digits = creative.name.substr(std::string(kWorldCard).size());
    int world = digits.empty() ? 1 : digits[0] - '0';
    return world >= 1 && world <= 5 ? world : 1;
}

// ---- the cards ----

// A strip of a world's ground with the player's tank on it.
void GroundStrip(Object& card, int world, Vec2 position) {
    engine::World& w = card.world();
    const engine::Sprite* ground = w.graphics().sprite(kWorldGround[world - 1]);
    // Sized for the tiles: 12 columns of 32 make 384 and 3 rows make 96. Positions are tile
    // centres, hence the 16 added to each.
    Object& strip = ui::Node(card, "Ground", {0.5f, 0.5f}, {384, 96}, position);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 12; ++column)
            Picture(
                strip, "Tile", ground, {0, 0}, {32, 32},
                {16.f + 32.f * static_cast<float>(column), 16.f + 32.f * static_cast<float>(row)});
    Picture(strip, "Tank", SheetTile(w, art::kTankPlayer[0], 0, art::kTankFrames), {0, 0}, {64, 64},
            {80, 80});
}

// `world` must be 1 to 5, since it indexes the tables without a check; WorldOf sees to that.
void WorldCard(Object& card, int world) {
    engine::World& w = card.world();
    card.get<engine::UiImage>()->color = kWorldSky[world - 1];
    Edges(card, 6);
    Picture(card, "Cartridge", w.graphics().sprite(art::kCartridge[world - 1]), {0, 0.5f},
            {192, 224}, {150, 10});
    // The texts and the ground sit 110 right of the middle to leave room for the cartridge, which
    // covers 54 to 246 from the card's left edge.
    Line(card, "Title", Localisation::GetString(kWorldTitle[world - 1]), {0.5f, 1}, {440, 56},
         {110, -130}, 44, kGold, "pixel");
    Line(card, "Invitation", AdTexts::WorldIsWaiting(world), {0.5f, 1}, {440, 40}, {110, -190}, 28,
         kInk, "sans");
    GroundStrip(card, world, {110, -40});
    Line(card, "Name", "BRICKFIRE", {0.5f, 0}, {440, 40}, {110, 60}, 28, kInk, "pixel");
}

// ---- the video: a tank drives up to a wall and shoots its way through ----

constexpr float kTile = 24;
constexpr int kWallColumns = 26, kWallRows = 3;
constexpr float kWallY = 150;  // the wall's lowest row, from the stage's bottom

// The centre of a column, from the stage's left: column 0 is at 12 and column 25 at 612, on a
// stage 624 wide.
float WallX(int column) {
    return kTile / 2 + kTile * static_cast<float>(column);
}

void VideoCard(Object& card) {
    engine::World& w = card.world();
    card.get<engine::UiImage>()->color = kWorldSky[0];
    Edges(card, 6);
    Line(card, "Slogan", Localisation::GetString(text::Key("AdVideoSlogan")), {0.5f, 1}, {700, 48},
         {0, -110}, 30, kInk, "sans");
    Object& stage = ui::Node(card, "Stage", {0.5f, 0.5f}, {kTile * kWallColumns, 240}, {0, -40});
    stage.add<engine::UiImage>(nullptr, Color{0.02f, 0.02f, 0.02f, 1}).raycastTarget = false;
    auto& animation = card.add<AdAnimation>();
    // The tank, the shots and the gap all share this line, x = 312.
    float middle = kTile * kWallColumns / 2;

    // The wall; the three rows in front of the tank fall one to each shot, the lowest first.
    const engine::Sprite* brick = w.graphics().sprite(art::kBrickPart);
    const engine::Sprite* steel = w.graphics().sprite(art::kSteelPart);
    for (int column = 0; column < kWallColumns; ++column) {
        // True for columns 11 to 14, whose centres lie at most 36 from the middle. They open a gap
        // 96 wide, twice the width of the tank.
        bool gap = std::abs(WallX(column) - middle) < 2 * kTile;
        for (int row = 0; row < kWallRows; ++row) {
            Vec2 at{WallX(column), kWallY + kTile * static_cast<float>(row)};
            Object& part = Picture(stage, "Brick", column % 6 == 0 ? steel : brick, {0, 0},
                                   {kTile, kTile}, at);
            // Parts outside the gap get no track and so stay standing.
            if (!gap) continue;
            // Rows go at 1.9, 2.6 and 3.3 s, the moments when the three shots land. These numbers
            // must change together with the firing times below.
            float falls = 1.9f + 0.7f * static_cast<float>(row);
            animation.tracks.push_back({part.ref(), {{0, at, true}, {falls, at, false}}, false});
        }
    }
    // The tank rolls up, its treads turning, stands and fires, then drives through the gap.
    const engine::Sprite* tread[2] = {SheetTile(w, art::kTankPlayer[1], 0, art::kTankFrames),
                                      SheetTile(w, art::kTankPlayer[1], 1, art::kTankFrames)};
    Object& tank = Picture(stage, "Tank", tread[0], {0, 0}, {48, 48}, {middle, -24});
    // The keys are added in order of time. The tank starts at -24, half its height below the
    // stage's bottom edge, so just out of view, and reaches 72 at 1.2 s.
    AdAnimation::Track drive{tank.ref(), {}, false};
    for (int step = 0; step <= 12; ++step)
        drive.keys.push_back({0.1f * static_cast<float>(step),
                              {middle, -24.f + 8.f * static_cast<float>(step)},
                              true,
                              tread[step % 2]});
    // Same height as the key at 1.2 s, so the tank stands still while it fires. It leaves 0.3 s
    // after the last row has gone.
    drive.keys.push_back({3.6f, {middle, 72}, true, tread[0]});
    // Steps of 12 instead of 8 make this stretch faster; it ends at 240, the stage's top edge, at
    // 5 s.
    for (int step = 1; step <= 14; ++step)
        drive.keys.push_back({3.6f + 0.1f * static_cast<float>(step),
                              {middle, 72.f + 12.f * static_cast<float>(step)},
                              true,
                              tread[step % 2]});
    // Hides the tank at 10 s, at the place it had already reached.
    drive.keys.push_back({10, {middle, 240}, false, tread[0]});
    animation.tracks.push_back(std::move(drive));
    // A shot every 0.7 s; each meets the lowest row still standing.
    const engine::Sprite* bullet = w.graphics().sprite(art::kBullet);
    const engine::Sprite* blast = SheetTile(w, art::kBlowWall, 1, 3);
    for (int shot = 0; shot < kWallRows; ++shot) {
        // Fired at 1.6, 2.3 and 3.0 s, after the tank has stopped; each flight takes 0.3 s, which
        // gives the rows' falling times.
        float fired = 1.6f + 0.7f * static_cast<float>(shot);
        // The muzzle at 100 is just above the standing tank, whose top is at 96. The hits are at
        // 144, 168 and 192, each 6 below the centre of its row.
        Vec2 muzzle{middle, 100}, hit{middle, kWallY + kTile * static_cast<float>(shot) - 6};
        Object& b = Picture(stage, "Bullet", bullet, {0, 0}, {9, 12}, muzzle);
        animation.tracks.push_back(
            {b.ref(),
             {{0, muzzle, false}, {fired, muzzle, true}, {fired + 0.3f, hit, false}},
             false});
        // The blast appears at the moment the bullet is hidden and lasts 0.2 s.
        Object& boom = Picture(stage, "Blast", blast, {0, 0}, {72, 72}, hit);
        animation.tracks.push_back(
            {boom.ref(),
             {{0, hit, false}, {fired + 0.3f, hit, true}, {fired + 0.5f, hit, false}},
             false});
    }
    Line(card, "Name", "BRICKFIRE", {0.5f, 0}, {440, 40}, {0, 50}, 28, kGold, "pixel");
}

// ---- the banner, laid out for its size ----

void Banner(Object& banner) {
    // The layout is worked out once from the element's present size, so the banner must have its
    // final size before this call.
    engine::World& w = banner.world();
    banner.get<engine::UiImage>()->color = kWorldSky[0];
    auto* rect = banner.get<engine::UiRect>();
    float height = rect->height();
    bool tall = height >= 200;  // the medium rectangle
    Edges(banner, height >= 80 ? 4 : 2);
    float icon = tall ? 96 : height - 12;
    // The icon is anchored to the middle, so half the width is taken off to put it 10 from the
    // left edge. On a 320 by 50 banner it is 38 wide and its centre is at -131.
    Vec2 iconAt = tall ? Vec2{0, 40} : Vec2{icon / 2 + 10 - rect->width() / 2, 0};
    Picture(banner, "Tank", SheetTile(w, art::kTankPlayer[0], 0, art::kTankFrames), {0.5f, 0.5f},
            {icon, icon}, iconAt);
    float textSize = tall ? 22 : std::min(20.f, height * 0.36f);
    if (tall) {
        Line(banner, "Name", "BRICKFIRE", {0.5f, 1}, {280, 40}, {0, -36}, 30, kGold, "pixel");
        Line(banner, "Slogan", Localisation::GetString(text::Key("AdBannerSlogan")), {0.5f, 0},
             {280, 40}, {0, 50}, textSize, kInk, "sans");
        return;
    }
    float left = icon + 20;
    // The words start 10 after the icon and stop 8 short of the right edge: at 320 by 50 they run
    // from 58 to 312.
    float width = rect->width() - left - 8;
    Object& words = ui::Node(banner, "Words", {0, 0.5f}, {width, height}, {left + width / 2, 0});
    // The height caps the letters on low banners: at 50 high the name is 15 and the slogan 14.4,
    // at 90 high they are 20 and 16.
    Line(words, "Name", "BRICKFIRE", {0.5f, 0.5f}, {width, height / 2}, {0, height / 4},
         std::min(textSize, height * 0.3f), kGold, "pixel");
    Line(words, "Slogan", Localisation::GetString(text::Key("AdBannerSlogan")), {0.5f, 0.5f},
         {width, height / 2}, {0, -height / 5}, textSize * 0.8f, kInk, "sans");
}

class Art : public HouseAdArt {
public:
    void drawFullScreen(Object& card, const engine::AdCreative& creative) override {
        if (creative.format == engine::AdFormat::RewardedVideo)
            VideoCard(card);
        else
            WorldCard(card, WorldOf(creative));
    }
    void drawBanner(Object& banner, const engine::AdCreative&) override { Banner(banner); }
};

}  // namespace

// WorldOf reads back the number appended here, so the naming and the reading must change together.
void RegisterHouseAds(engine::AdNetwork& network) {
    for (int world = 1; world <= 5; ++world)
        network.addCreative(engine::AdFormat::Interstitial, kWorldCard + std::to_string(world));
    network.addCreative(engine::AdFormat::RewardedVideo, kVideo);
    network.addCreative(engine::AdFormat::Banner, kBanner);
}

// One Art serves every caller: it holds no state and takes the world from the element it draws
// into.
HouseAdArt& HouseAds(engine::World&) {
    static Art art;
    return art;
}

}  // namespace game
