#pragma once
// The advertising network's one rewarded-video object, as the game sees it: whether a
// video is ready, and a request to show it. Until the advertising network is built nothing
// ever loads, so a lost game goes straight on without a continue offer.

namespace game {

class RewardBasedVideoAd {
public:
    bool IsLoaded() const { return loaded; }
    void Show() { ++shows; }

    bool loaded = false;
    int shows = 0;  // show requests so far
};

}  // namespace game
