#pragma once
// Services of the device the game runs on. This base class is the quiet stand-in used
// headless and in tests: it remembers what it was asked to do.

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Device {
public:
    virtual ~Device() = default;

    // The device's language as a lower-case ISO 639 code ("en", "ru", "zh", ...).
    virtual std::string languageCode() const { return language_; }
    void setLanguageCode(std::string code) { language_ = std::move(code); }

    virtual void vibrate(int milliseconds) { vibrations.push_back(milliseconds); }
    virtual bool hasGyroscope() const { return false; }
    virtual void setGyroscopeEnabled(bool enabled) { gyroEnabled = enabled; }
    virtual Vec3 gyroRotationRate() const { return {}; }  // degrees per frame, unbiased
    virtual void openUrl(const std::string& url) { openedUrls.push_back(url); }
    // A phone opens store links ("market://...") in its store app; a desktop has none.
    virtual bool hasStoreApp() const { return storeApp; }
    virtual void quit() { quitRequested = true; }
    virtual void setLandscape() { landscape = true; }
    // Whether keys and pad buttons can play the game here (a desktop), not only the touch
    // screen: the game then names them in its hints.
    virtual bool hasKeys() const { return keys; }
    // The app goes on running while another one has the screen.
    virtual void keepRunningInBackground() { runsInBackground = true; }
    // The keyboard is up for a text: keys type into Input::typed() (a phone shows its own
    // keyboard) instead of pressing buttons, but for Enter, Escape and the arrows.
    virtual void showKeyboard(bool shown) { keyboardShown = shown; }

    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
    bool gyroEnabled = false;
    bool quitRequested = false;
    bool landscape = false;
    bool keys = false;
    bool runsInBackground = false;
    bool storeApp = false;
    bool keyboardShown = false;

private:
    std::string language_ = "en";
};

using NullDevice = Device;

}  // namespace engine
