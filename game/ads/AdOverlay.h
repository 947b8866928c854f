#pragma once
// Where the network's ads appear: a layer above every screen, kept across scene loads. A
// full-screen ad covers the screen and takes the pointer, the keyboard and the pad while it
// is up; it pauses nothing by itself. An interstitial can be closed after a short moment; a
// rewarded video can be closed at any time but earns its reward only once its countdown has
// run out. Escape, Backspace or a pad's B close where the close button would. Banners sit at
// their place and size, and catch the pointer over themselves only.
//
// Its clocks run on real time: a rewarded video plays while the game stands at time scale 0.

#include <cstdint>
#include <map>
#include <string>

#include "engine/adnetwork/AdPresenter.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiButton;
class UiText;
class World;
}  // namespace engine

namespace game {

class HouseAdArt;

class AdOverlay : public engine::Component, public engine::AdPresenter {
public:
    static constexpr float kVideoSeconds = 5;           // the rewarded video's countdown
    static constexpr float kInterstitialLocked = 1.5f;  // before an interstitial can be closed
    static constexpr float kUnitsPerDp = 1.f;           // banner sizes on the overlay's canvas
    static constexpr int kSortingOrder = 1000;

    // Makes the overlay object and puts it in front of the world's network.
    static AdOverlay& Create(engine::World& world, HouseAdArt* art);
    // The overlay of a world, if it has one.
    static AdOverlay* Of(engine::World& world);
    static constexpr const char* kObjectName = "Ad Overlay";  // the object it stands on

    HouseAdArt* art = nullptr;

    bool presentFullScreen(uint64_t presentation, const engine::AdCreative& creative) override;
    void showBanner(uint64_t banner, const engine::AdCreative& creative, engine::AdSize size,
                    engine::AdPosition position, engine::AdOffset offset) override;
    void hideBanner(uint64_t banner) override;

    void onFrame() override;
    void onDestroy() override;

    // What is up, for tests, the runner's answers and the soak.
    bool showingFullScreen() const { return presentation_ != 0; }
    bool showingVideo() const { return presentation_ != 0 && video_; }
    bool canClose() const;
    bool videoFinished() const { return video_ && shownFor_ >= kVideoSeconds; }
    engine::UiButton* closeButton() const { return close_.get(); }
    size_t bannersShown() const { return banners_.size(); }
    engine::Object* banner(uint64_t id) const;

    // Screen pixels a dp of the banners' sizes and offsets spans now.
    float PixelsPerDp() const;

    // Closes the full-screen ad, as its close button does, where closing is allowed.
    void Close();

private:
    void UpdateCountdown();
    std::string CountdownText() const;

    uint64_t presentation_ = 0;
    bool video_ = false;
    bool test_ = false;
    bool rewardReported_ = false;
    float shownFor_ = 0;  // real seconds
    engine::Ref<engine::Object> fullScreen_;
    engine::Ref<engine::UiButton> close_;
    engine::Ref<engine::UiText> countdown_;
    std::map<uint64_t, engine::Ref<engine::Object>> banners_;
};

}  // namespace game
