#pragma once
// Sound through the mixer library. A voice is one mixer channel playing one clip (the
// resource "Sounds/<name>.wav"); its number carries the channel's generation, so that a
// voice that has ended never reaches the next sound played on the same channel. Without
// an audio device the output is silent and says so once in the log.
//
// The mixer sums the channels in floating point, so that the sum can go past full scale
// without clipping, and the limiter brings it back below it before it reaches the device.

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"

namespace engine {

class Resources;

class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int kFirstChannels = 32;
    static constexpr int kMostChannels = 256;

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Where clips come from; a new source drops the clips loaded so far.
    void setResources(const Resources* resources);

    bool available() const override { return open_; }
    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVoicePaused(int voice, bool paused) override;
    void setVoiceVolume(int voice, float volume) override;

    // The channel a voice plays on, or -1 once it has ended or been replaced.
    int channelOf(int voice) const;

private:
    static void limitMix(void* self, Uint8* stream, int bytes);
    Mix_Chunk* chunk(const std::string& clip);
    int freeChannel();
    void clearClips();

    bool open_ = false;
    std::unique_ptr<Limiter> limiter_;  // runs on the sound device's thread
    int outputChannels_ = 2;
    const Resources* resources_ = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> clips_;  // null for a clip that failed
    std::vector<int> generations_;                       // per channel
};

}  // namespace engine
