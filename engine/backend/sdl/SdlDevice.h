#pragma once
// The phone's services in their desktop form: the language from the system's preferred
// locales, vibration as a rumble of a pad that can, the gyroscope of SDL's sensors where
// there is one, links opened in the browser (a store app only on Android), quitting, and
// the landscape and keep-running hints.

#include <SDL.h>

#include <string>

#include "engine/device/Device.h"

namespace engine {

class SdlInput;

class SdlDevice : public Device {
public:
    explicit SdlDevice(SdlInput& input);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    // A locale's language as a lower-case ISO 639 code ("pt_BR" gives "pt"); "en" for
    // none or for one that is no language ("C", "POSIX").
    static std::string languageOf(const char* locale);
    static std::string systemLanguage();

    void vibrate(int milliseconds) override;
    bool hasGyroscope() const override { return gyroIndex_ >= 0; }
    void setGyroscopeEnabled(bool enabled) override;
    Vec3 gyroRotationRate() const override { return rate_; }
    void openUrl(const std::string& url) override;
    bool hasStoreApp() const override;
    void setLandscape() override;
    bool hasKeys() const override;  // everywhere but on a phone or a tablet
    void keepRunningInBackground() override;
    void showKeyboard(bool shown) override;

    // Reads the gyroscope once a frame; `frameSeconds` turns its rate into degrees per frame.
    void update(double frameSeconds);

private:
    SdlInput& input_;
    int gyroIndex_ = -1;
    SDL_Sensor* gyro_ = nullptr;
    Vec3 rate_;
    bool toldNoRumble_ = false;
};

}  // namespace engine
