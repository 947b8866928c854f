#pragma once
// String tables for tests: small ones written into a folder of the test's own, or the game's
// own tables as the build made them. Either way the process-wide localisation starts afresh
// and is left fresh when the helper goes.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Resources.h"
#include "game/localisation/Localisation.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class StringTables {
public:
    StringTables() : resources_(dir_.path().string()) { install(); }
    ~StringTables() { game::Localisation::Reset(); }
    StringTables(const StringTables&) = delete;
    StringTables& operator=(const StringTables&) = delete;

    // Writes Localisation/<language>.xml as it stands.
    void write(const std::string& language, const std::string& xml) const {
        std::filesystem::create_directories(dir_ / "Localisation");
        std::ofstream(dir_ / ("Localisation/" + language + ".xml")) << xml;
    }
    // Writes a well-formed table of (key, text) entries.
    void write(const std::string& language,
               const std::vector<std::pair<std::string, std::string>>& entries) const {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<strings>\n";
        for (const auto& [key, text] : entries)
            xml += "  <string name=\"" + key + "\">" + text + "</string>\n";
        write(language, xml + "</strings>\n");
    }
    // Reads from these tables again, as a new run does: nothing read, the language Undefined.
    void install() const { game::Localisation::Install(resources_); }

    // The game's own tables, as the build made them.
    static void UseTheGamesTables() {
        game::Localisation::Install(engine::Resources(BRICKFIRE_ASSET_DIR));
    }

private:
    TempDir dir_;
    engine::Resources resources_;
};

}  // namespace testing_support
