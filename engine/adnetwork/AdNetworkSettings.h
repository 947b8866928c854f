#pragma once
// How the local network behaves, so that every path of an app's advertising can be driven:
// how often a load finds an ad, how long it takes, how often it fails outright, and how
// often a show fails.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AdNetworkSettings {
    double fillRate = 1;         // share of loads that find an ad (else "no fill")
    double loadDelay = 1;        // seconds from a load request to its answer
    double loadFailureRate = 0;  // share of loads that fail outright ("network error")
    double showFailureRate = 0;  // share of shows that fail: the ad closes at once, unseen
    double noticeDelay = 0;      // seconds before the notices of a show arrive (0: next frame)

    // Every load fills, no show fails.
    static AdNetworkSettings Fill() { return {}; }
    // No load ever finds an ad.
    static AdNetworkSettings None() { return {.fillRate = 0}; }
    // Every load fills and every show fails.
    static AdNetworkSettings Fail() { return {.showFailureRate = 1}; }

    // "fill", "none", "fail", or a list such as "fill=0.7,delay=0.5,loadfail=0.1,showfail=0.2,
    // notice=0" (each field optional, starting from Fill). Nothing, with `error` set, for
    // anything else.
    static std::optional<AdNetworkSettings> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
