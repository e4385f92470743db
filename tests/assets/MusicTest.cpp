#include "ui/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kPieces[] = {"Marimba.mid", "battle1.mid", "battle2.mid"};
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The audio device of ui::Audio: 44.1 kHz, 16-bit, stereo.
constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;
constexpr int kSecondsRendered = 4;
constexpr int kWindowFrames = kRate / 10;

// Sets environment variables for the lifetime of the object and puts the old values back.
class ScopedEnv {
public:
    void set(const char* name, const std::string& value)
    {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) {
                setenv(it->name, it->value.c_str(), 1);
            } else {
                unsetenv(it->name);
            }
        }
    }

private:
    struct Saved {
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

std::vector<std::uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The length of a Standard MIDI File in seconds, read from its tempo and its last event.
double midiSeconds(const std::vector<std::uint8_t>& bytes)
{
    auto u32 = [&](std::size_t at) { return (std::uint32_t(bytes.at(at)) << 24) | (bytes.at(at + 1) << 16) | (bytes.at(at + 2) << 8) | bytes.at(at + 3); };
    auto u16 = [&](std::size_t at) { return std::uint32_t((bytes.at(at) << 8) | bytes.at(at + 1)); };
    if (bytes.size() < 14 || std::string(bytes.begin(), bytes.begin() + 4) != "MThd") {
        return -1;
    }
    const std::uint32_t division = u16(12);
    std::uint32_t tempo = 500000; // microseconds per quarter note until a tempo event says otherwise
    std::uint64_t lastTick = 0;
    std::size_t at = 8 + u32(4);
    while (at + 8 <= bytes.size()) {
        const std::size_t end = at + 8 + u32(at + 4);
        std::size_t p = at + 8;
        std::uint64_t tick = 0;
        std::uint8_t status = 0;
        auto vlq = [&] {
            std::uint32_t value = 0;
            std::uint8_t b = 0;
            do {
                b = bytes.at(p++);
                value = (value << 7) | (b & 0x7F);
            } while ((b & 0x80) != 0);
            return value;
        };
        while (p < end) {
            tick += vlq();
            if (bytes.at(p) & 0x80) {
                status = bytes.at(p++);
            }
            if (status == 0xFF) {
                const std::uint8_t type = bytes.at(p++);
                const std::uint32_t length = vlq();
                if (type == 0x51 && length == 3) {
                    tempo = (bytes.at(p) << 16) | (bytes.at(p + 1) << 8) | bytes.at(p + 2);
                }
                p += length;
            } else if (status == 0xF0 || status == 0xF7) {
                p += vlq();
            } else {
                const std::uint8_t kind = status & 0xF0;
                p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            }
        }
        lastTick = std::max(lastTick, tick);
        at = end;
    }
    return double(lastTick) / division * tempo / 1e6;
}

class MusicPiece : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicPiece, LastsOneToThreeMinutes)
{
    const double seconds = midiSeconds(readFile(GetParam()));
    EXPECT_GE(seconds, 60.0) << GetParam();
    EXPECT_LE(seconds, 180.0) << GetParam();
}

// Plays the first seconds of the piece through SDL2_mixer into a file (SDL's disk audio driver,
// with a delay far below real time) and checks that what comes out is music, not silence.
TEST_P(MusicPiece, RendersAudiblyThroughTheSoundFont)
{
    ASSERT_TRUE(std::filesystem::exists(kSoundFont)) << "the General MIDI sound font is missing";
    ASSERT_TRUE(std::filesystem::exists(GetParam())) << GetParam() << " is not beside the program";
    const std::filesystem::path output = std::filesystem::temp_directory_path()
        / ("selvaran_music_" + std::to_string(::getpid()) + "_" + GetParam() + ".raw");
    const std::uintmax_t wanted = std::uintmax_t(kSecondsRendered) * kRate * kFrameBytes;
    std::uintmax_t begin = 0;
    {
        ScopedEnv env;
        env.set("SDL_AUDIODRIVER", "disk");
        env.set("SDL_DISKAUDIOFILE", output.string());
        env.set("SDL_DISKAUDIODELAY", "1");
        ui::Audio audio;
        ASSERT_TRUE(audio.available()) << SDL_GetError();
        // The device writes silence, far faster than real time, until the piece starts:
        // the music begins where the file stands once playing has started.
        ASSERT_TRUE(audio.playMusic(GetParam())) << Mix_GetError();
        std::error_code ec;
        begin = std::filesystem::file_size(output, ec) / kFrameBytes * kFrameBytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::filesystem::file_size(output, ec) < begin + wanted && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        audio.stopMusic();
    }
    std::vector<std::uint8_t> raw = readFile(output);
    std::filesystem::remove(output);
    ASSERT_GE(raw.size(), begin + wanted) << "rendering stalled";

    // Loudness per tenth of a second; music keeps most of them well above silence.
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.data() + begin);
    const std::size_t frames = wanted / kFrameBytes;
    int audibleWindows = 0;
    int windows = 0;
    int peak = 0;
    for (std::size_t start = 0; start + kWindowFrames <= frames; start += kWindowFrames) {
        double sum = 0;
        for (std::size_t f = start; f < start + kWindowFrames; ++f) {
            for (int c = 0; c < 2; ++c) {
                const int s = samples[2 * f + c];
                sum += double(s) * s;
                peak = std::max(peak, std::abs(s));
            }
        }
        const double rms = std::sqrt(sum / (2.0 * kWindowFrames));
        ++windows;
        if (rms > 150.0) { // about -47 dB below full scale
            ++audibleWindows;
        }
    }
    EXPECT_GT(peak, 2000) << GetParam() << " is near silent";
    EXPECT_GE(audibleWindows * 10, windows * 7) << GetParam() << ": audible in " << audibleWindows << " of " << windows << " tenths of a second";
}

INSTANTIATE_TEST_SUITE_P(Pieces, MusicPiece, ::testing::ValuesIn(kPieces),
    [](const ::testing::TestParamInfo<const char*>& param) {
        std::string name = param.param;
        return name.substr(0, name.find('.'));
    });

} // namespace
