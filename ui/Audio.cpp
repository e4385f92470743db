/*
 * Plays sounds and one piece of music at a time through SDL_mixer. Both play calls check that the
 * file exists and then go through available(), which sets the device up once and remembers the
 * outcome. Loaded sounds stay cached until the destructor, while music is freed when it is stopped
 * or replaced. SdlMediaDevice turns text commands into calls on a shared Audio and learns of a
 * piece's end through the static flag set by the mixer's callback.
 */
#include "ui/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace ui {

std::atomic<bool> Audio::finished_{false};

namespace {
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};
} // namespace

Audio::Audio() = default;

Audio::~Audio()
{
    if (!open_) {
        return;
    }
    // Playback halts before the chunks and music are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
    }
    for (auto& entry : chunks_) {
        Mix_FreeChunk(entry.second);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::available()
{
    if (tried_) {
        return open_;
    }
    // Set before the attempt, so a failed setup is not repeated with every sound.
    tried_ = true;
    // SDL would turn SIGTERM and SIGINT into events nobody reads, and the program would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    for (const char* font : kSoundFonts) {
        if (std::filesystem::exists(font)) {
            Mix_SetSoundFonts(font);
            break;
        }
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    // The hook is a plain function pointer, so the lambda captures nothing and the flag is static;
    // it is atomic because the hook can run on the audio thread.
    Mix_HookMusicFinished([] { finished_.store(true); });
    open_ = true;
    return true;
}

std::string Audio::path(const std::string& fileName) const
{
    if (folder_.empty()) {
        return fileName;
    }
    return (std::filesystem::path(folder_) / fileName).string();
}

int Audio::playWav(const std::string& fileName)
{
    std::string full = path(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec) || !available()) {
        return -1;
    }
    Mix_Chunk*& chunk = chunks_[fileName];
    if (chunk == nullptr) {
        chunk = Mix_LoadWAV(full.c_str());
        if (chunk == nullptr) {
            // Drops the null entry that operator[] inserted, so the cache holds loaded sounds
            // only.
            chunks_.erase(fileName);
            return -1;
        }
    }
    return Mix_PlayChannel(-1, chunk, 0);
}

bool Audio::playing(int channel) const { return open_ && channel >= 0 && Mix_Playing(channel) != 0; }

bool Audio::playMusic(const std::string& fileName)
{
    std::string full = path(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec) || !available()) {
        return false;
    }
    stopMusic();
    music_ = Mix_LoadMUS(full.c_str());
    if (music_ == nullptr) {
        return false;
    }
    // Must follow stopMusic(): halting a playing piece fires the finished hook too, which would
    // mark the new piece as ended.
    finished_.store(false);
    if (Mix_PlayMusic(music_, 1) != 0) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return false;
    }
    return true;
}

void Audio::stopMusic()
{
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

void SdlMediaDevice::command(const std::string& command)
{
    if (command == "open") {
        opened_ = true;
        played_ = false;
    } else if (command == "play") {
        if (!opened_) {
            return;
        }
        playing_ = audio_.playMusic(fileName_);
        played_ = true;
    } else if (command == "stop") {
        if (playing_) {
            audio_.stopMusic();
        }
        playing_ = false;
    } else if (command == "close") {
        if (playing_) {
            audio_.stopMusic();
        }
        playing_ = false;
        opened_ = false;
    }
}

bool SdlMediaDevice::reachedEnd() const
{
    // With no audio device a piece that was asked to play counts as played through at once,
    // so that a caller that restarts music at its end does not wait forever.
    if (!played_) {
        return false;
    }
    // A stop clears playing_ but not played_, so a stopped piece also reports its end until the
    // next open.
    return !playing_ || audio_.musicFinished();
}

} // namespace ui
