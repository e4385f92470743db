#pragma once

#include "ui/Platform.h"

#include <atomic>
#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace ui {

// Sound effects and music through SDL2_mixer. Opens the audio device on first use; when there is
// no device, or a file is missing, everything plays silently.
class Audio {
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The folder where sound and music files are looked up (beside the program).
    void setFolder(const std::string& folder) { folder_ = folder; }
    const std::string& folder() const { return folder_; }

    bool available();
    // Starts a WAV file and returns the channel it plays on, -1 when it plays silently.
    int playWav(const std::string& fileName);
    // True while the sound started on `channel` is still playing.
    bool playing(int channel) const;

    // Music: only one piece plays at a time.
    bool playMusic(const std::string& fileName);
    void stopMusic();
    bool musicFinished() const { return finished_.load(); }

private:
    std::string path(const std::string& fileName) const;

    std::string folder_;
    bool tried_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    static std::atomic<bool> finished_;
};

// A MIDI device over the shared Audio.
class SdlMediaDevice : public MediaDevice {
public:
    explicit SdlMediaDevice(Audio& audio) : audio_(audio) {}
    void setFileName(const std::string& fileName) override { fileName_ = fileName; }
    std::string fileName() const override { return fileName_; }
    void command(const std::string& command) override;
    bool reachedEnd() const override;
    bool isPlaying() const override { return playing_ && !audio_.musicFinished(); }

private:
    Audio& audio_;
    std::string fileName_;
    bool opened_ = false;
    bool playing_ = false;
    bool played_ = false;
};

} // namespace ui
