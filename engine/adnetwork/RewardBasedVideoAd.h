#pragma once
// The advertising network's one rewarded-video object: whether a video is ready, and a
// request to show it. Until the network is built here nothing ever loads, so the game's
// continue offer never opens.

namespace engine {

class RewardBasedVideoAd {
public:
    bool IsLoaded() const { return loaded; }
    void Show() { ++shows; }

    bool loaded = false;
    int shows = 0;  // show requests so far
};

}  // namespace engine
