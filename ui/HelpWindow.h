#pragma once

#include <QWidget>

#include <string>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace ui {

class KeyboardOwner;

// The window of the game's help: a page of its help files with "Schließen" below it; Escape closes it
// too. It opens over the window shown last, and closing it hands the keyboard back to that window, so
// that the player goes on there at once.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Shows `address` (a help file, at an anchor where it names one) in front, centred over the window
    // `keyboard` names as shown last, else in the middle of the desktop; `keyboard` gives it the keyboard.
    void open(const QUrl& address, KeyboardOwner& keyboard);

    QTextBrowser* page() const { return page_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* page_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The address of one of the game's help files beside the program, at its anchor where `file` names one
// ("datei#marke"); empty when the file is missing.
QUrl helpAddress(const std::string& file);

} // namespace ui
