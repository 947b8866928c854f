/*
 * Turns the text form of the network's behaviour into settings. Parse accepts a preset word or a
 * comma-separated list, which it walks pair by pair, and SetField checks each pair and stores it
 * in a copy that starts as Fill. The first bad pair ends the parse with the reason in `error`, so
 * a half-applied list is never returned.
 */
#include "engine/adnetwork/AdNetworkSettings.h"

#include <cmath>
#include <utility>

#include "engine/base/NumberText.h"

namespace engine {

namespace {

// Infinity and NaN have to be refused here, because SetField's `value < 0` is false for both.
bool Number(std::string_view text, double& out) {
    return ReadWhole(text, out) && std::isfinite(out);
}

// Sets one field from "name=value"; false, with `error`, for a bad pair.
bool SetField(AdNetworkSettings& s, std::string_view pair, std::string& error) {
    size_t eq = pair.find('=');
    std::string_view name = pair.substr(0, eq);
    double value = 0;
    // The test for a missing '=' must come first: npos + 1 wraps to 0, so the whole pair would be
    // read as the number.
    if (eq == std::string_view::npos || !Number(pair.substr(eq + 1), value) || value < 0) {
        error = "\"" + std::string(pair) + "\" is not name=number (a number 0 or more)";
        return false;
    }
    const std::pair<std::string_view, double AdNetworkSettings::*> kFields[] = {
        {"fill", &AdNetworkSettings::fillRate},
        {"delay", &AdNetworkSettings::loadDelay},
        {"loadfail", &AdNetworkSettings::loadFailureRate},
        {"showfail", &AdNetworkSettings::showFailureRate},
        {"notice", &AdNetworkSettings::noticeDelay}};
    for (auto [field, member] : kFields) {
        if (name != field) continue;
        // Shares stop at 1, while the two delays are in seconds and have no upper limit: delay=2
        // is taken, fill=2 refused.
        bool isRate =
            member != &AdNetworkSettings::loadDelay && member != &AdNetworkSettings::noticeDelay;
        if (isRate && value > 1) {
            error = std::string(name) + " is a share from 0 to 1, not " +
                    std::string(pair.substr(eq + 1));
            return false;
        }
        s.*member = value;
        return true;
    }
    error =
        "unknown setting \"" + std::string(name) + "\" (fill, delay, loadfail, showfail or notice)";
    return false;
}

}  // namespace

std::optional<AdNetworkSettings> AdNetworkSettings::Parse(std::string_view text,
                                                          std::string& error) {
    if (text == "fill") return Fill();
    if (text == "none") return None();
    if (text == "fail") return Fail();
    if (text.find('=') == std::string_view::npos) {
        error = "expected fill, none, fail or a list such as fill=0.5,showfail=0.2, not \"" +
                std::string(text) + "\"";
        return std::nullopt;
    }
    AdNetworkSettings s = Fill();
    while (!text.empty()) {
        size_t comma = text.find(',');
        if (!SetField(s, text.substr(0, comma), error)) return std::nullopt;
        // "fill=0.5,showfail=0.2" leaves "showfail=0.2", then an empty view that ends the loop. A
        // name given twice keeps its last value.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return s;
}

}  // namespace engine
