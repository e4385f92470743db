#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

// Sound effects, music and help files lie beside the program; the tests run in that folder.
namespace {

const char* const kSounds[] = {"bandits.wav", "sight.wav", "alien.wav", "withdraw.wav", "biggun.wav", "rak.wav",
                               "neutron.wav", "igothim.wav", "target.wav", "wedidit.wav", "aah.wav"};

TEST(SoundFiles, EveryEffectIsAShortWaveThatSdlLoads)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 1024), 0) << Mix_GetError();
    for (const char* name : kSounds) {
        ASSERT_TRUE(std::filesystem::exists(name)) << name << " is not beside the program";
        Mix_Chunk* chunk = Mix_LoadWAV(name);
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const double seconds = double(chunk->alen) / (double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        // Synchronous sounds hold the battle while they play: none may drag on.
        EXPECT_GT(seconds, 0.2) << name;
        EXPECT_LT(seconds, 4.0) << name;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

class HelpFile : public ::testing::TestWithParam<const char*> {};

// The help viewer opens the file at its top, which is the contents page; every entry of the
// contents and every cross reference must lead to a place in the same file.
TEST_P(HelpFile, OpensAtItsContentsAndEveryLinkLeadsSomewhere)
{
    QFile file(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam() << " is not beside the program";
    const QString html = QString::fromUtf8(file.readAll());

    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(QFile(GetParam()).fileName()), QTextDocument::HtmlResource);
    const QString text = browser.document()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Inhalt"))) << "no contents page";
    EXPECT_TRUE(text.contains(QStringLiteral("Börse"))) << "umlauts are not read as UTF-8";
    EXPECT_FALSE(browser.documentTitle().isEmpty());

    std::set<QString> anchors;
    for (const auto& match : QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html)) {
        anchors.insert(match.captured(1));
    }
    int links = 0;
    for (const auto& match : QRegularExpression(QStringLiteral("<a href=\"([^\"]*)\"")).globalMatch(html)) {
        const QString target = match.captured(1);
        ASSERT_TRUE(target.startsWith(QLatin1Char('#'))) << "link leaves the help file: " << target.toStdString();
        EXPECT_TRUE(anchors.count(target.mid(1)) == 1) << "no place named " << target.toStdString();
        ++links;
    }
    EXPECT_GE(links, 8) << "the contents page lists the chapters";
}

// The designer's F1 opens the player's reference at its page on the designer.
TEST(HelpFile, TheReferenceHasAPageOnTheDesigner)
{
    QFile file(QStringLiteral("selvaran.hlp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("<a name=\"designer\"")));
}

INSTANTIATE_TEST_SUITE_P(Help, HelpFile, ::testing::Values("tutorial.hlp", "selvaran.hlp"),
    [](const ::testing::TestParamInfo<const char*>& param) {
        const std::string name = param.param;
        return name.substr(0, name.find('.'));
    });

} // namespace
