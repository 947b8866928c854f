/*
 * Builds the advertising objects and ties the install report to the player's consent.
 * AddAdvertising puts a canvas, the manager and the two Ulvex components on one object.
 * InstallAdvertising resets the ad state, registers the house ads, creates the overlay over them
 * and sets up the report on an object that stays switched off until its consent check and journal
 * are in place.
 */
#include "game/content/Advertising.h"

#include "engine/adnetwork/AdNetwork.h"
#include "engine/object/Template.h"
#include "engine/render/Graphics.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdvertismentManager.h"
#include "game/ads/Attribution.h"
#include "game/ads/UlvexPreload.h"
#include "game/ads/UlvexRewardVideo.h"
#include "game/ads/UlvexWrapper.h"
#include "game/content/Assets.h"
#include "game/content/HouseAds.h"
#include "game/frontend/PreferenceKeys.h"

#include <filesystem>

namespace game {

namespace {

// The manager's loading indicator: the spinner in the screen's lower right corner.
const engine::Template& LoadingTemplate() {
    // Static, because the manager keeps a pointer to this template after AddAdvertising returns.
    static const engine::Template t{
        "AdLoading", [](engine::Object& root) {
            auto& rect = root.add<engine::UiRect>(engine::Vec2{1, 0}, engine::Vec2{64, 64});
            (void)rect;
            root.transform().setLocalPosition({-60, 60, 0});
            root.add<engine::UiImage>(root.world().graphics().sprite(art::kLoadingStill))
                .raycastTarget = false;
        }};
    return t;
}

}  // namespace

void AddAdvertising(engine::World& world) {
    engine::Object& o = world.create("AdvertismentManager");
    auto& canvas = o.add<engine::Canvas>();
    canvas.referenceResolution = {1280, 720};
    // One step below the overlay, so the manager's canvas sorts beneath it.
    canvas.sortingOrder = AdOverlay::kSortingOrder - 1;
    auto& manager = o.add<AdvertismentManager>();
    manager.loadingPrefab = &LoadingTemplate();
    o.add<UlvexPreload>();
    o.add<UlvexRewardVideo>();
}

void InstallAdvertising(engine::World& world) {
    ResetAds();
    RegisterHouseAds(world.ads());
    AdOverlay::Create(world, &HouseAds(world));

    // The install report, beside the preferences (in memory where they are).
    engine::Object& report = world.create("Attribution");
    report.setSurvivesSceneLoad(true);
    report.setActive(false);
    auto& attribution = report.add<Attribution>();
    // The check below holds a reference to these preferences, so they must outlive the report.
    engine::Preferences& prefs = world.prefs();
    // Asked every frame until the report is made: the answer is read again only when the
    // preferences changed.
    attribution.consented = [&prefs, stamp = uint64_t(0), accepted = false]() mutable {
        // Stamp 0 goes with the answer no. At version 5 the stamp differs, so the key is read once
        // and 5 is kept; later calls answer from memory until the version moves on.
        if (stamp != prefs.version()) {
            accepted = prefs.getInt(prefs::kAccepted) == 1;
            stamp = prefs.version();
        }
        return accepted;
    };
    // Without a preferences file there is no folder to put the journal in, and the member keeps
    // its default.
    if (!prefs.filePath().empty())
        attribution.journal = engine::Journal(
            (std::filesystem::path(prefs.filePath()).parent_path() / Attribution::kJournal)
                .string());
    report.setActive(true);
}

}  // namespace game
