#pragma once
// Sound. The world keeps the state of every audio source (playing, paused, how far along)
// on its own clock of real time, so that headless runs and the window behave alike; an
// AudioOutput only mirrors that state to a sound device.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class Resources;

// The device side. Voices are numbered by the output; -1 means none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool available() const = 0;
    virtual int play(const std::string& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVoicePaused(int voice, bool paused) = 0;
    virtual void setVoiceVolume(int voice, float volume) = 0;
};

class SilentAudioOutput : public AudioOutput {
public:
    bool available() const override { return false; }
    int play(const std::string&, bool, float) override { return -1; }
    void stop(int) override {}
    void setVoicePaused(int, bool) override {}
    void setVoiceVolume(int, float) override {}
};

class AudioSource;

class Audio {
public:
    Audio(AudioOutput& output, Resources& resources);

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float v);
    // Pauses every source except those marked `ignorePause`.
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // Length of a clip in seconds, read from its WAV header; 0 if it cannot be read.
    float clipLength(const std::string& clip);
    static std::string clipPath(const std::string& clip) { return "Sounds/" + clip + ".wav"; }

    void update(float realDelta);
    AudioOutput& output() { return output_; }

    // Used by audio sources.
    void add(AudioSource& s);
    void remove(AudioSource& s);
    void refreshVoice(AudioSource& s);

private:
    AudioOutput& output_;
    Resources& resources_;
    float masterVolume_ = 1.f;
    bool paused_ = false;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> updating_;  // the sources as they stood when update began
    std::unordered_map<std::string, float> lengths_;
};

class AudioSource : public Component {
public:
    std::string clip;  // the name of a sound under Sounds/
    bool loop = false;
    float volume = 1.f;
    bool ignorePause = false;  // keeps playing while all audio is paused
    bool playOnStart = false;

    void play();
    void stop();
    void pause();
    void unpause();
    bool isPlaying() const { return playing_ && !paused_; }
    float position() const { return position_; }

    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

    // Used by the audio system.
    void advance(float dt, float length);
    int voice = -1;
    bool playing() const { return playing_; }
    bool pausedSelf() const { return paused_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.f;
};

}  // namespace engine
