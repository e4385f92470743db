#pragma once

#include "ui/Audio.h"
#include "ui/HiddenWindowGuard.h"
#include "ui/Platform.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QEventLoop;

namespace ui {

class HelpWindow;

// The platform on the real desktop: Qt's dialogs and event loop, SDL2_mixer for sound.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    Answer messageBox(const std::string& text, Buttons buttons, const std::string& title) override;
    Answer questionByButtonsOnly(const std::string& text, const std::string& title) override;
    void informationBox(const std::string& text, const std::string& title) override;
    void informationBoxBeside(const std::string& text, const QRect& keepClear) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string saveFileName(const std::string& filter) override;
    std::string openFileName(const std::string& filter) override;
    void showHelp(const std::string& file) override;
    std::string dataFolder() override;

    bool waitUntilHidden(QWidget& widget) override;
    void pause(int milliseconds) override;
    void pumpPaints() override;
    WindowSystem& windowSystem() override { return x11_; }

    void beep() override;
    void playSound(const std::string& fileName, bool synchronous) override;
    MediaDevice& music(int device) override;

    void quit() override;
    bool ending() const override { return ending_; }

    Audio& audio() { return audio_; }

private:
    Answer box(const std::string& text, Buttons buttons, const std::string& title, Icon icon,
               const QRect* keepClear = nullptr, bool byButtonsOnly = false);
    // Runs the modal dialog `dialog` to its result; a dialog still open when the program ends is rejected.
    int run(QDialog& dialog);

    Audio audio_;
    SdlMediaDevice background_{audio_};
    SdlMediaDevice battle_{audio_};
    std::vector<QEventLoop*> loops_;
    std::vector<QPointer<QDialog>> dialogs_;
    std::unique_ptr<HelpWindow> help_;
    X11WindowSystem x11_;
    // Keeps the windows the game hides off the screen, whatever the window manager does.
    HiddenWindowGuard hiddenWindows_;
    bool ending_ = false;
};

// Turns the game's filter "Name|Pattern|Name|Pattern" into Qt's "Name;;Name".
QString qtFilter(const std::string& filter);
// The ending a save dialog gives a name typed without one: the first pattern's ("*.svs" gives "svs"),
// none when that pattern is no plain ending.
QString defaultSuffix(const std::string& filter);
// Where a box of `box` size stands clear of `keepClear` on the desktop `area`: below it when there is
// room, else above it, else beside it; centred on it the other way.
QPoint placeClearOf(const QSize& box, const QRect& keepClear, const QRect& area);

} // namespace ui
