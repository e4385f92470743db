/*
 * Checks that sound which cannot play fails quietly: without the file or an audio device, playWav
 * gives -1 and playMusic gives false.
 */
#include "ui/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Audio, MissingFilesPlaySilently)
{
    ui::Audio audio;
    audio.setFolder("/nonexistent-folder");
    EXPECT_EQ(audio.playWav("bandits.wav"), -1);
    EXPECT_FALSE(audio.playMusic("Marimba.mid"));
    ui::SdlMediaDevice device(audio);
    device.setFileName("Marimba.mid");
    device.command("open");
    device.command("play");
    EXPECT_FALSE(device.isPlaying());
    EXPECT_TRUE(device.reachedEnd()) << "a piece that cannot play counts as played through";
    device.command("close");
}

TEST(Audio, NoAudioDevicePlaysSilently)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before != nullptr ? before : "";
    // SDL reads this variable when it starts audio, so it must be set before the Audio is built.
    // The inner block destroys the Audio before the variable is set back.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        ui::Audio audio;
        EXPECT_FALSE(audio.available());
        EXPECT_EQ(audio.playWav("bandits.wav"), -1);
        EXPECT_FALSE(audio.playMusic("Marimba.mid"));
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

} // namespace
