#pragma once

#include "ui/KeyboardOwner.h"

#include <chrono>
#include <cstdint>
#include <string>

class QRect;
class QWidget;

namespace ui {

enum class Answer { Ok, Cancel, Yes, No };
enum class Buttons { Ok, YesNo, OkCancel };
// A message box shows no icon unless the game calls it an information box.
enum class Icon { None, Information };

// The title of a message box that names none.
inline constexpr const char* kAppTitle = "Selvaran 2400";
// The filter of the saved-game dialogs, in the game's own notation ("Name|Pattern").
inline constexpr const char* kSaveFilter = "Selvaran Saves (*.svs)|*.svs";
// The ending of saved games, given to a name saved without one.
inline constexpr const char* kSaveEnding = ".svs";
// The two music devices: background music and battle music.
inline constexpr int kMusikHintergrund = 1;
inline constexpr int kMusikKampf = 2;

// A MIDI player driven by the commands "open", "play", "stop" and "close".
class MediaDevice {
public:
    virtual ~MediaDevice() = default;
    virtual void setFileName(const std::string& fileName) = 0;
    virtual std::string fileName() const = 0;
    // One of "open", "play", "stop", "close"; anything else is ignored.
    virtual void command(const std::string& command) = 0;
    // True once a piece that was played has run to its end.
    virtual bool reachedEnd() const = 0;
    virtual bool isPlaying() const = 0;
};

// Everything the game asks of the desktop: dialogs, waits, sound and ending the program.
// The Qt implementation talks to the user; the scripted double answers tests.
class Platform {
public:
    virtual ~Platform() = default;

    // A message box without an icon; "\r\n" in the text is a line break, an empty title is the
    // application's title.
    virtual Answer messageBox(const std::string& text, Buttons buttons = Buttons::Ok,
                              const std::string& title = {}) = 0;
    // A Yes/No question whose No ends the game: only its buttons answer it; Escape and the frame's close
    // leave it standing.
    virtual Answer questionByButtonsOnly(const std::string& text, const std::string& title)
    {
        return messageBox(text, Buttons::YesNo, title);
    }
    // An information box: the OK button and the information icon.
    virtual void informationBox(const std::string& text, const std::string& title = {})
    {
        messageBox(text, Buttons::Ok, title);
    }
    // An information box that stands clear of `keepClear` (a rectangle on the desktop), beside the lines
    // of a window the player still reads while the box shows.
    virtual void informationBoxBeside(const std::string& text, const QRect& keepClear)
    {
        static_cast<void>(keepClear);
        informationBox(text, {});
    }
    // An input box; Cancel gives the empty text.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // File dialogs with a filter in the form "Name|Pattern"; a cancelled dialog gives the empty name.
    virtual std::string saveFileName(const std::string& filter) = 0;
    // The chosen file must exist.
    virtual std::string openFileName(const std::string& filter) = 0;
    // The folder where the game writes its autosave and where the save and load dialogs start: the
    // user's data folder of the game, created when missing.
    virtual std::string dataFolder() = 0;
    // Opens one of the game's help files at its contents page, or at an anchor given as "file#anchor".
    virtual void showHelp(const std::string& file) = 0;

    // Runs the event loop until the widget is hidden. Returns false when the program is ending:
    // the caller then returns at once without going on.
    virtual bool waitUntilHidden(QWidget& widget) = 0;
    // A short fixed pause in which the screens stay alive; zero in tests.
    virtual void pause(int milliseconds) = 0;
    // Draws pending paints so that a change shows before a long step.
    virtual void pumpPaints() = 0;
    // Milliseconds on a steady clock, from a moment of its own: the span between two presses of the
    // player is measured with it. The scripted double's clock stands still until a test moves it.
    virtual std::int64_t milliseconds() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    virtual void beep() = 0;
    // Plays a WAV file from the folder beside the program; silent when it or the audio is missing.
    virtual void playSound(const std::string& fileName, bool synchronous) = 0;
    // One of the two music devices, kMusikHintergrund or kMusikKampf.
    virtual MediaDevice& music(int device) = 0;

    // Ends the program: stops the music, ends every wait and quits.
    virtual void quit() = 0;
    virtual bool ending() const = 0;

    // What the keyboard owner asks of the window system. A desktop without a window system to ask answers
    // by what the toolkit knows.
    virtual WindowSystem& windowSystem() { return toolkit_; }
    // Which of the game's windows has the keyboard: every screen, message box and the help report their
    // showing to it.
    KeyboardOwner& keyboard() { return keyboard_; }

private:
    WindowSystem toolkit_;
    KeyboardOwner keyboard_{[this]() -> WindowSystem& { return windowSystem(); }};
};

} // namespace ui
