// The addresses the game opens come from its settings, and only well-formed ones.
#include <gtest/gtest.h>

#include "game/frontend/GameLinks.h"
#include "tests/support/WorldHelpers.h"

namespace {

using game::GameLinks;

TEST(GameLinks, TheStorePagesAreTheStoresAddressesFollowedByThePackage) {
    GameLinks links = GameLinks::Parse(
        "# links\n"
        "privacy_policy https://example.org/privacypolicy.php\n"
        "package com.example.tanks\n"
        "store_app market://details?id=\n"
        "store_web https://store.example/details?id=\n");
    EXPECT_EQ(links.privacyPolicy, "https://example.org/privacypolicy.php");
    EXPECT_EQ(links.storeApp, "market://details?id=com.example.tanks");
    EXPECT_EQ(links.storeWeb, "https://store.example/details?id=com.example.tanks");
}

TEST(GameLinks, ASettingThatIsMissingOrNoAddressLeavesItsLinkEmptyAndSaysSo) {
    testing_support::LogCapture log;
    // The package line holds more than one value and is refused by its line number, 2. With no
    // package to append, the store address stays empty although it is well formed itself.
    GameLinks links = GameLinks::Parse(
        "privacy_policy file:///etc/passwd\n"
        "package com.example.tanks; rm -rf\n"
        "store_web https://store.example/details?id=\n");
    EXPECT_EQ(links.privacyPolicy, "");
    EXPECT_EQ(links.storeApp, "");
    EXPECT_EQ(links.storeWeb, "");
    EXPECT_TRUE(log.contains("\"privacy_policy\" must be an address starting with https://"));
    EXPECT_TRUE(log.contains("links.txt:2: expected a name and one value"));
    // Here the package is good but the app store address has the wrong scheme. A setting left out
    // altogether gets a different message from one that is malformed.
    links = GameLinks::Parse("package com.example.tanks\nstore_app https://not-the-app/\n");
    EXPECT_EQ(links.storeApp, "");
    EXPECT_TRUE(log.contains("no \"privacy_policy\" address"));
}

}  // namespace
