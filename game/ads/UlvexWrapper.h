#pragma once
// The game's one way to the ad network. It reads the settings record once a process, at the
// first creation of any of its components (`LoadDataFromFile`), preloads the interstitials
// and the rewarded video, and answers the unit identifiers and the interstitials' request.

#include <optional>
#include <string>

#include "engine/adnetwork/AdRequest.h"
#include "game/ads/UlvexData.h"

namespace engine {
class AdNetwork;
class World;
}  // namespace engine

namespace game {

class UlvexWrapper {
public:
    static bool DataLoaded;  // the settings have been read (true also when advertising is off)
    static UlvexData ulvexData;
    static std::optional<std::string> rating;  // refreshed for each interstitial request
    static bool childContent;

    // Reads the settings, unless they have been read: a record that cannot be read leaves
    // the default record and DataLoaded false, so that the next component tries again.
    static void LoadDataFromFile(engine::World& world);
    // The same with a record at hand: what follows a successful read.
    static void UseData(engine::World& world, const UlvexData& record);

    // The unit of `id` for a kind of ad: the test unit in test mode; nothing, with a log
    // line, for an id past the end of its list.
    static std::optional<std::string> GetAdId(AdType type, int id);
    // Interstitials ask with the keyword "game", the child-directed tag and the rating.
    static engine::AdRequest createAdRequest();
    // Authoring only: the record to a file, as the resource "ulvexSerializedData".
    static bool SaveDataToFile(const UlvexData& record, const std::string& path,
                               std::string& error);

    // The network the settings were read for; null until then.
    static engine::AdNetwork* network();
    static bool Enabled() { return ulvexData.Enabled; }

    // As at the start of a process: nothing read, no ad objects. Called by game::Install.
    static void Reset();

private:
    static engine::AdNetwork* network_;
};

// The advertising state back to a fresh start, for game::Install and tests.
void ResetAds();

}  // namespace game
