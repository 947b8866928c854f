/*
 * Carries out device requests through SDL, calling the Device base first where a request has a
 * part there. The gyroscope goes through three steps: the constructor finds its index, enabling
 * opens it, and update refreshes the rate that callers read. Rumble and typing go through the
 * SdlInput passed in, which must outlive this object.
 */
#include "engine/backend/sdl/SdlDevice.h"

#include <algorithm>
#include <cctype>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/base/Log.h"

namespace engine {

SdlDevice::SdlDevice(SdlInput& input) : input_(input) {
    setLanguageCode(systemLanguage());
    // Needs SDL's sensor subsystem already running; otherwise no index is found and enabling the
    // gyroscope opens nothing.
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) {
            gyroIndex_ = i;
            break;
        }
    }
}

SdlDevice::~SdlDevice() {
    if (gyro_) SDL_SensorClose(gyro_);
}

std::string SdlDevice::languageOf(const char* locale) {
    std::string code;
    for (const char* p = locale; p && *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    // The length check alone turns "" and "English" into "en", as neither has two or three
    // letters.
    bool language = code.size() >= 2 && code.size() <= 3 && code != "c" && code != "posix";
    return language ? code : "en";
}

std::string SdlDevice::systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = languageOf(locales ? locales[0].language : nullptr);
    SDL_free(locales);
    return code;
}

void SdlDevice::vibrate(int milliseconds) {
    Device::vibrate(milliseconds);
    // Searched from the last pad in the list to the first; only the first found that can rumble
    // does, at full strength. A negative time becomes 0.
    for (auto it = input_.pads().rbegin(); it != input_.pads().rend(); ++it) {
        if (!SDL_GameControllerHasRumble(*it)) continue;
        SDL_GameControllerRumble(*it, 0xFFFF, 0xFFFF,
                                 static_cast<Uint32>(std::max(milliseconds, 0)));
        return;
    }
    if (!toldNoRumble_) log::info("no game pad here can rumble: vibration is left out");
    toldNoRumble_ = true;
}

void SdlDevice::setGyroscopeEnabled(bool enabled) {
    Device::setGyroscopeEnabled(enabled);
    if (enabled && !gyro_ && gyroIndex_ >= 0) {
        gyro_ = SDL_SensorOpen(gyroIndex_);
        if (!gyro_) log::warn("the gyroscope cannot be opened: ", SDL_GetError());
    } else if (!enabled && gyro_) {
        SDL_SensorClose(gyro_);
        gyro_ = nullptr;
    }
    // Cleared on every call, so no rate from before the switch is reported until update reads a
    // new one.
    rate_ = {};
}

void SdlDevice::update(double frameSeconds) {
    float data[3] = {0, 0, 0};
    // A failed read leaves the last rate standing.
    if (!gyro_ || SDL_SensorGetData(gyro_, data, 3) != 0) return;
    // The sensor reports radians per second.
    float perFrame = static_cast<float>(frameSeconds) * kRadToDeg;
    // Turning at 1 radian per second with frames of 1/60 s gives about 57.3 / 60 = 0.95 degrees
    // per frame.
    rate_ = {data[0] * perFrame, data[1] * perFrame, data[2] * perFrame};
}

void SdlDevice::openUrl(const std::string& url) {
    Device::openUrl(url);
    if (SDL_OpenURL(url.c_str()) != 0) log::warn("cannot open \"", url, "\": ", SDL_GetError());
}

bool SdlDevice::hasStoreApp() const {
    return SDL_strcmp(SDL_GetPlatform(), "Android") == 0;
}

void SdlDevice::keepRunningInBackground() {
    Device::keepRunningInBackground();
    // By default SDL blocks the event loop while an Android app is paused; "0" keeps it turning.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
}

// SDL's text input: a phone shows its keyboard, a desktop's keys type.
void SdlDevice::showKeyboard(bool shown) {
    Device::showKeyboard(shown);
    input_.setTyping(shown);
    if (shown)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlDevice::setLandscape() {
    Device::setLandscape();
    // Naming both sides lets the picture follow the phone when it is turned over.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

bool SdlDevice::hasKeys() const {
    const char* platform = SDL_GetPlatform();
    return SDL_strcmp(platform, "Android") != 0 && SDL_strcmp(platform, "iOS") != 0;
}

}  // namespace engine
