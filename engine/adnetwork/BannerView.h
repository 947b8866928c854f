#pragma once
// A banner of one unit at a size and a place on the screen. It appears once it is loaded
// and shown, and goes when it is hidden or the view is destroyed (with the object, too). It
// sits at a corner or edge of the screen, or its middle, moved by an offset if it is given,
// and can be moved while it shows.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/adnetwork/AdFormats.h"
#include "engine/adnetwork/AdNetwork.h"
#include "engine/adnetwork/AdRequest.h"

namespace engine {

struct AdSlot;
using AdNetworkCore = AdNetwork::Core;

class BannerView {
public:
    BannerView(AdNetwork& network, const std::string& unitId, AdSize size, AdPosition position,
               AdOffset offset = {});
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    // Moves the banner, at once where it is on the screen.
    void SetPosition(AdPosition position, AdOffset offset = {});

    bool IsLoaded() const;
    bool onScreen() const;
    AdSize size() const;
    uint64_t id() const;  // the presenter's name for it

private:
    void setShown(bool shown);
    std::shared_ptr<AdSlot> slot_;
    std::shared_ptr<AdNetworkCore> core_;
};

}  // namespace engine
