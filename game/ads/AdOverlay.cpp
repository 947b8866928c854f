/*
 * Shows the ad network's ads on a canvas above the game and reports back what became of them.
 * Create registers the overlay as the network's presenter; the network then hands in a full-screen
 * ad or banners, onFrame counts real time, and completed and closed go back with the
 * presentation's number. A presentation_ of zero means no full-screen ad is up, and there is at
 * most one. Banners are separate: they are kept by id and have no timer.
 */
#include "game/ads/AdOverlay.h"

#include <cmath>

#include "engine/adnetwork/AdNetwork.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/ads/AdTexts.h"
#include "game/ads/HouseAdArt.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kCard{760, 460};
constexpr engine::Color kBackdrop{0.02f, 0.02f, 0.05f, 0.92f};
constexpr engine::Color kLabel = engine::Color{1.f, 0.84f, 0.2f, 1.f};

Object& Node(Object& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
             Vec2 pivot = {0.5f, 0.5f}) {
    return engine::CreateUiElement(parent, name, anchor, size, position, pivot);
}

engine::UiText& Label(Object& parent, const std::string& name, const std::string& text, Vec2 anchor,
                      Vec2 size, Vec2 position, float fontSize, int align, Vec2 pivot) {
    Object& o = Node(parent, name, anchor, size, position, pivot);
    auto& t = o.add<engine::UiText>();
    t.text = text;
    t.fontSize = fontSize;
    t.align = align;
    t.font = "pixel";
    t.color = kLabel;
    return t;
}

// Where a banner hangs, and the corner of it that hangs there.
Vec2 AnchorOf(engine::AdPosition p) {
    switch (p) {
        case engine::AdPosition::Top:
            return {0.5f, 1};
        case engine::AdPosition::Bottom:
            return {0.5f, 0};
        case engine::AdPosition::TopLeft:
            return {0, 1};
        case engine::AdPosition::TopRight:
            return {1, 1};
        case engine::AdPosition::BottomLeft:
            return {0, 0};
        case engine::AdPosition::BottomRight:
            return {1, 0};
        case engine::AdPosition::Center:
            // Center shares the return below the switch, which also answers a value outside the
            // enum.
            break;
    }
    return {0.5f, 0.5f};
}

}  // namespace

AdOverlay& AdOverlay::Create(engine::World& world, HouseAdArt* art) {
    Object& o = world.create(kObjectName);
    // The network keeps a plain pointer to this overlay, and ads may stay up across a scene
    // change, so the object must not go with the scene.
    o.setSurvivesSceneLoad(true);
    auto& canvas = o.add<engine::Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.sortingOrder = kSortingOrder;
    auto& overlay = o.add<AdOverlay>();
    overlay.art = art;
    world.ads().setPresenter(&overlay);
    return overlay;
}

AdOverlay* AdOverlay::Of(engine::World& world) {
    Object* o = world.find(kObjectName);
    return o ? o->get<AdOverlay>() : nullptr;
}

void AdOverlay::onDestroy() {
    // Takes the pointer back before the overlay is gone, but only if it is still this one, so a
    // later presenter is not cut off. The world destroys its objects before the ad network, so
    // ads() is still valid here.
    if (world().ads().presenter() == this) world().ads().setPresenter(nullptr);
}

bool AdOverlay::presentFullScreen(uint64_t presentation, const engine::AdCreative& creative) {
    // A refusal leaves the ad already showing untouched, and no closed or completed call follows
    // for the refused number.
    if (presentation_ != 0) return false;  // one at a time
    engine::log::debug("[ads] showing the ", creative.name, " ad");
    // Set before the elements are built, because UpdateCountdown at the end reads these values for
    // the caption and the button's lock.
    presentation_ = presentation;
    video_ = creative.format == engine::AdFormat::RewardedVideo;
    test_ = creative.test;
    rewardReported_ = false;
    shownFor_ = 0;

    Object& screen = engine::CreateUiFill(object(), "Full Screen Ad");
    screen.add<engine::UiImage>(nullptr, kBackdrop);  // catches every touch
    auto& keys = screen.add<engine::UiNavGroup>();
    keys.modal = true;
    // Back goes through the same Close as the button, so it cannot skip an interstitial's lock.
    keys.onBack.bind([this] { Close(); });
    Object& card = Node(screen, "Card", {0.5f, 0.5f}, kCard, {0, 0});
    card.add<engine::UiImage>(nullptr, engine::Color{0.1f, 0.1f, 0.14f, 1.f}).raycastTarget = false;
    if (art) art->drawFullScreen(card, creative);

    // Anchor and pivot are both the top right corner: placed 54 up and 44 high, the button ends 10
    // units above the card.
    Object& closeObject = Node(card, "Close", {1, 1}, {150, 44}, {-12, 54}, {1, 1});
    closeObject.add<engine::UiImage>(nullptr, engine::Color{0.85f, 0.85f, 0.88f, 1.f});
    auto& close = closeObject.add<engine::UiButton>();
    close.onClick.bind([this] { Close(); });
    engine::UiText& caption = Label(closeObject, "Caption", AdTexts::Close(), {0.5f, 0.5f},
                                    {150, 44}, {}, 22, 0, {0.5f, 0.5f});
    caption.color = engine::Color::black();
    keys.first = engine::refOf(&close);
    close_ = engine::refOf(&close);
    countdown_ =
        engine::refOf(&Label(card, "Countdown", "", {0, 1}, {460, 44}, {12, 54}, 22, -1, {0, 1}));
    Label(card, "Ad Label", test_ ? AdTexts::TestAd() : AdTexts::Ad(), {0, 0}, {300, 30}, {12, -40},
          18, -1, {0, 0});
    fullScreen_ = screen.ref();
    UpdateCountdown();
    return true;
}

// A video can be closed at any moment, even before its reward is earned; another ad only after
// kInterstitialLocked seconds.
bool AdOverlay::canClose() const {
    return presentation_ != 0 && (video_ || shownFor_ >= kInterstitialLocked);
}

void AdOverlay::Close() {
    if (!canClose()) return;
    // The number is copied and the state cleared before the network is told, so that a new ad
    // presented from within closed() is accepted and its screen reference is not overwritten. A
    // second press finds zero and does nothing.
    uint64_t closing = presentation_;
    engine::log::debug("[ads] the full-screen ad closes after ", shownFor_, " s");
    presentation_ = 0;
    world().destroy(fullScreen_);
    fullScreen_ = nullptr;
    world().ads().closed(closing);
}

void AdOverlay::onFrame() {
    if (presentation_ == 0) return;
    // Real time, so the countdown runs while the game is paused.
    shownFor_ += world().time().unscaledDeltaTime();
    // The reward is reported once, and the video stays up until it is closed. Closing it before
    // kVideoSeconds means completed is not sent.
    if (video_ && !rewardReported_ && shownFor_ >= kVideoSeconds) {
        rewardReported_ = true;
        world().ads().completed(presentation_);
    }
    UpdateCountdown();
}

void AdOverlay::UpdateCountdown() {
    if (engine::UiText* text = countdown_.get()) text->text = CountdownText();
    if (engine::UiButton* close = close_.get()) close->interactable = canClose();
}

std::string AdOverlay::CountdownText() const {
    if (video_) {
        if (shownFor_ >= kVideoSeconds) return AdTexts::RewardEarned();
        // Rounded up: 4.2 s left reads 5, and the last second reads 1 instead of 0.
        return AdTexts::RewardIn(static_cast<int>(std::ceil(kVideoSeconds - shownFor_)));
    }
    if (shownFor_ < kInterstitialLocked)
        return AdTexts::CloseIn(static_cast<int>(std::ceil(kInterstitialLocked - shownFor_)));
    return "";
}

void AdOverlay::showBanner(uint64_t id, const engine::AdCreative& creative, engine::AdSize size,
                           engine::AdPosition position, engine::AdOffset offset) {
    // Showing an id again replaces its banner; otherwise the old object would stay on screen with
    // no entry to remove it by.
    hideBanner(id);
    Vec2 anchor = AnchorOf(position);
    // Sizes and offsets arrive in dp and become canvas units here.
    Vec2 units{static_cast<float>(size.width) * kUnitsPerDp,
               static_cast<float>(size.height) * kUnitsPerDp};
    Vec2 moved{static_cast<float>(offset.x) * kUnitsPerDp,
               static_cast<float>(offset.y) * kUnitsPerDp};
    Object& banner = Node(object(), "Banner " + std::to_string(id), anchor, units, moved, anchor);
    if (size.fullWidth) {
        // Across the whole screen, as high as the screen's height asks.
        auto* rect = banner.get<engine::UiRect>();
        rect->anchorMin = {0, anchor.y};
        rect->anchorMax = {1, anchor.y};
        // The anchors already span the width, so none is added; the height is 50 dp, in place of
        // the one from size.
        rect->size = {0, 50 * kUnitsPerDp};
    }
    banner.add<engine::UiImage>(nullptr, engine::Color{0.1f, 0.1f, 0.14f, 1.f});
    if (art) art->drawBanner(banner, creative);
    banners_[id] = banner.ref();
}

void AdOverlay::hideBanner(uint64_t id) {
    auto it = banners_.find(id);
    // An unknown id is ignored, which lets showBanner call this for a first showing too.
    if (it == banners_.end()) return;
    world().destroy(it->second);
    banners_.erase(it);
}

float AdOverlay::PixelsPerDp() const {
    const auto* canvas = object().get<engine::Canvas>();
    const engine::Graphics& g = world().graphics();
    float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    // Canvas scale times units per dp; without a canvas the scale counts as 1.
    return (canvas ? canvas->scaleFactor(w, h) : 1.f) * kUnitsPerDp;
}

// Null for an id that is not showing, and also when the banner's object no longer exists.
engine::Object* AdOverlay::banner(uint64_t id) const {
    auto it = banners_.find(id);
    return it == banners_.end() ? nullptr : it->second.get();
}

}  // namespace game
