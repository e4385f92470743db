#pragma once

#include "ui/Platform.h"

#include <QRect>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class HelpWindow;

// A media device that only records the commands it gets.
class RecordingMediaDevice : public MediaDevice {
public:
    void setFileName(const std::string& fileName) override { fileName_ = fileName; }
    std::string fileName() const override { return fileName_; }
    void command(const std::string& command) override;
    bool reachedEnd() const override { return reachedEnd_; }
    bool isPlaying() const override { return playing_; }

    // Tests set this to pretend the piece has played through.
    void setReachedEnd(bool value) { reachedEnd_ = value; }
    std::vector<std::string> commands;

private:
    std::string fileName_;
    bool playing_ = false;
    bool reachedEnd_ = false;
};

// The test double of the platform: answers dialogs from a script, records what the game showed and
// played, and never waits. Anything the script did not expect is collected in unexpected(), which the
// test fixture turns into a failure.
class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    struct Box {
        std::string text;
        std::string title;
        Buttons buttons;
        Icon icon = Icon::None;
        // The desktop rectangle the box was to stay clear of; empty for a box in the middle.
        QRect keepClear = QRect();
        // A question only its buttons answer.
        bool byButtonsOnly = false;
    };

    // Queues the answer to the next message box; when `containing` is given, the box's text must contain it.
    void answer(Answer answer, const std::string& containing = {});
    // Queues the text of the next input box (the empty text is Cancel).
    void input(const std::string& text);
    // Queues the name the player chooses in the next file dialog (the empty name is Cancel). The dialog
    // gives it back as the real one does: with the saved games' ending in the save dialog, and found
    // with that ending in the open dialog when it was chosen without (ui/FileNames.h).
    void fileName(const std::string& name);
    // Queues what happens while the game waits for a widget to be hidden. Without a queued action
    // the wait counts as unexpected and the widget is hidden.
    void onWait(std::function<void(QWidget&)> action);

    Answer messageBox(const std::string& text, Buttons buttons, const std::string& title) override;
    Answer questionByButtonsOnly(const std::string& text, const std::string& title) override;
    void informationBox(const std::string& text, const std::string& title) override;
    void informationBoxBeside(const std::string& text, const QRect& keepClear) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string saveFileName(const std::string& filter) override;
    std::string openFileName(const std::string& filter) override;
    void showHelp(const std::string& file) override;
    // A temporary folder of this platform's own, removed with it.
    std::string dataFolder() override;

    bool waitUntilHidden(QWidget& widget) override;
    void pause(int milliseconds) override;
    void pumpPaints() override {}
    std::int64_t milliseconds() const override { return clock; }

    void beep() override { ++beeps; }
    void playSound(const std::string& fileName, bool synchronous) override { sounds.push_back(fileName); }
    MediaDevice& music(int device) override { return device == kMusikKampf ? battle : background; }

    void quit() override;
    bool ending() const override { return ending_; }

    // What the game did.
    std::vector<Box> boxes;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> inputDefaults;
    std::vector<std::string> fileFilters;
    std::vector<std::string> help;
    std::vector<std::string> sounds;
    int beeps = 0;
    int pauses = 0;
    int waits = 0;
    // The clock the game reads, in milliseconds; a test moves it on as time passes for the player.
    std::int64_t clock = 0;
    int quits = 0;
    RecordingMediaDevice background;
    RecordingMediaDevice battle;

    // Run inside a pause and when the help is shown, so that a test can look at the screens then or
    // act as a player would while the game waits.
    std::function<void()> whilePausing;
    std::function<void()> whenHelpShown;
    // The help also comes up on the desktop, in the game's help window as the real platform shows it,
    // for tests of the windows and the keyboard.
    bool showsHelpWindow = false;
    // That window, once it has shown.
    HelpWindow* helpWindow() const { return helpWindow_.get(); }

    // Dialogs and waits nobody scripted, and scripted answers left over.
    std::vector<std::string> unexpected;
    std::vector<std::string> leftOver() const;

private:
    struct Scripted {
        Answer answer;
        std::string containing;
    };
    std::deque<Scripted> answers_;
    std::deque<std::string> inputs_;
    std::deque<std::string> fileNames_;
    std::deque<std::function<void(QWidget&)>> waitActions_;
    bool ending_ = false;
    std::unique_ptr<QTemporaryDir> dataFolder_;
    std::unique_ptr<HelpWindow> helpWindow_;
};

} // namespace ui
