#pragma once
// The form of the network's identifiers. A unit is "bhn-app-pub-", a 16-digit publisher
// number, "/" and a 10-digit unit number; an application is the same with "~" for "/". The
// publisher number of zeros is the network's test publisher: its units always fill, and
// their ads are marked as test ads.

#include <string_view>

namespace engine::adunits {

inline constexpr std::string_view kPrefix = "bhn-app-pub-";
inline constexpr std::string_view kTestPublisher = "0000000000000000";

// The network's published test units.
inline constexpr const char* kTestBanner = "bhn-app-pub-0000000000000000/1000000001";
inline constexpr const char* kTestInterstitial = "bhn-app-pub-0000000000000000/1000000002";
inline constexpr const char* kTestRewardedVideo = "bhn-app-pub-0000000000000000/1000000003";
inline constexpr const char* kTestRewardedVideoOther = "bhn-app-pub-0000000000000000/1000000004";

bool IsUnitId(std::string_view id);
bool IsAppId(std::string_view id);
bool IsTestUnit(std::string_view id);

}  // namespace engine::adunits
