/*
 * Plays clips on mixer channels and hands back voice numbers that later calls turn back into
 * channels. A play loads or finds the clip's chunk, picks a channel, starts it and then packs the
 * channel with its generation into the number. Stopping, pausing and volume changes go through
 * channelOf, so a number whose channel has since been given to another sound does nothing.
 * Meanwhile the device's thread runs limitMix on the finished mix, so the limiter must be in place
 * before that callback is set and must outlive it.
 */
#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {
// Clamped first, so 0.5 gives 64 of the mixer's 128 steps and 1.7 gives 128.
int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The mixer converts a clip to its own format in a buffer with room for every step of the
// conversion (for our clips, twice what the converted clip fills) and keeps the whole
// buffer: cut to the clip's length it holds the same samples in half the memory.
void FitToLength(Mix_Chunk& chunk) {
    // A buffer the chunk does not own must not be resized. If the shrinking fails, the old buffer
    // is still valid and stays in use.
    if (!chunk.allocated || !chunk.abuf || chunk.alen == 0) return;
    if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen))
        chunk.abuf = static_cast<Uint8*>(fitted);
}
}  // namespace

SdlAudioOutput::SdlAudioOutput() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Without sound cards only a sound server can play; asking the cards would only fill
    // the terminal with the sound library's complaints.
    std::error_code ec;
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER) && !std::filesystem::exists("/dev/snd", ec))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("no audio device (", SDL_GetError(), "): the game runs silent");
        return;
    }
    // The device may open with another rate or channel count than asked, hence the query below.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
        log::warn("no audio device (", Mix_GetError(), "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_F32SYS && channels > 0) {
        // Both are set before the callback, which may run on the device's thread as soon as it is
        // registered.
        limiter_ = std::make_unique<Limiter>(rate);
        outputChannels_ = channels;
        Mix_SetPostMix(&SdlAudioOutput::limitMix, this);
    } else {
        log::warn("the sound mix is not in floating point: loud moments may clip");
    }
    generations_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

void SdlAudioOutput::limitMix(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    // Bytes to frames: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
    size_t frames = static_cast<size_t>(std::max(bytes, 0)) / sizeof(float) /
                    static_cast<size_t>(output.outputChannels_);
    output.limiter_->process(reinterpret_cast<float*>(stream), frames, output.outputChannels_);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    // The callback goes first, as it uses this object's limiter; chunks are freed while the mixer
    // is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    clearClips();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::clearClips() {
    for (auto& [name, c] : clips_)
        if (c) Mix_FreeChunk(c);
    clips_.clear();
}

void SdlAudioOutput::setResources(const Resources* resources) {
    if (resources == resources_) return;
    // Channels are silenced before the chunks they read from are freed.
    if (open_) Mix_HaltChannel(-1);
    clearClips();
    resources_ = resources;
}

Mix_Chunk* SdlAudioOutput::chunk(const std::string& clip) {
    auto it = clips_.find(clip);
    if (it != clips_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (!resources_) {
        log::error("sound \"", clip, "\" cannot be loaded: no resources are set");
    } else if (auto bytes = resources_->loadBytes(Audio::clipPath(clip))) {  // logs a missing file
        // Closed here: the mixer leaks a source it was told to close when it cannot read it.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!c) log::error("sound \"", clip, "\" cannot be read: ", Mix_GetError());
        if (c) FitToLength(*c);
    }
    // A failure is kept as null too, so a bad clip is tried and logged once until the resources
    // change.
    clips_[clip] = c;
    return c;
}

// A paused channel still counts as playing, so its voice keeps it. When all are busy the count
// doubles, from 32 to 64, and channel 32 is returned.
int SdlAudioOutput::freeChannel() {
    int count = static_cast<int>(generations_.size());
    for (int ch = 0; ch < count; ++ch)
        if (!Mix_Playing(ch)) return ch;
    if (count >= kMostChannels) return -1;
    int grown = Mix_AllocateChannels(std::min(std::max(count * 2, 1), kMostChannels));
    generations_.resize(static_cast<size_t>(std::max(grown, 0)), 0);
    return grown > count ? count : -1;  // the first new channel
}

int SdlAudioOutput::play(const std::string& clip, bool loop, float volume) {
    if (!open_) return -1;
    Mix_Chunk* c = chunk(clip);
    if (!c) return -1;
    int ch = freeChannel();
    if (ch < 0) {
        log::warn("sound \"", clip, "\" is left out: all ", kMostChannels, " channels are playing");
        return -1;
    }
    // A channel keeps the volume of its last sound, so it is set anew before each start.
    Mix_Volume(ch, mixVolume(volume));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        log::error("sound \"", clip, "\" cannot be played: ", Mix_GetError());
        return -1;
    }
    int& generation = generations_[static_cast<size_t>(ch)];
    // The first sound on channel 3 gets generation 1 and voice 1 * 256 + 3 = 259. The generation
    // returns to 1 before the product could overflow an int, and 0 is left for channels not yet
    // used.
    generation = generation >= INT_MAX / kMostChannels - 1 ? 1 : generation + 1;
    return generation * kMostChannels + ch;
}

int SdlAudioOutput::channelOf(int voice) const {
    if (voice < 0) return -1;
    // Undoes the packing in play: 259 % 256 is channel 3, 259 / 256 is generation 1.
    int ch = voice % kMostChannels, generation = voice / kMostChannels;
    if (ch >= static_cast<int>(generations_.size()) ||
        generations_[static_cast<size_t>(ch)] != generation)
        return -1;
    return ch;
}

void SdlAudioOutput::stop(int voice) {
    if (int ch = channelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioOutput::setVoicePaused(int voice, bool paused) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void SdlAudioOutput::setVoiceVolume(int voice, float volume) {
    if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

}  // namespace engine
