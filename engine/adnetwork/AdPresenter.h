#pragma once
// Where the network's ads appear: the app draws them. A full-screen ad stays until the
// presenter reports it closed; a rewarded video also reports when it has played to its end
// (AdNetwork::completed, clicked, closed). Called on the main thread only.

#include <cstdint>

#include "engine/adnetwork/AdFormats.h"

namespace engine {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // Puts a full-screen ad up; false when it cannot (the show then fails).
    virtual bool presentFullScreen(uint64_t presentation, const AdCreative& creative) = 0;
    // A banner's creative at its size and place; `banner` names it for the two below.
    virtual void showBanner(uint64_t banner, const AdCreative& creative, AdSize size,
                            AdPosition position, AdOffset offset) = 0;
    virtual void hideBanner(uint64_t banner) = 0;
};

}  // namespace engine
