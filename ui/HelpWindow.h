#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace ui {

// The window of the game's help: a page of its help files with "Schließen" below it; Escape closes it
// too. Closing it hands the keyboard back to the window it was opened from, so that the player goes on
// there at once.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Shows `address` (a help file, at an anchor where it names one), centred over `opener` when that
    // shows, else in the middle of the desktop, in front and with the keyboard.
    void open(const QUrl& address, QWidget* opener);

    QTextBrowser* page() const { return page_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTextBrowser* page_ = nullptr;
    QPushButton* close_ = nullptr;
    // The window the help was opened from.
    QPointer<QWidget> opener_;
};

} // namespace ui
