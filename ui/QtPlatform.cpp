#include "ui/QtPlatform.h"

#include "ui/FileNames.h"
#include "ui/HelpWindow.h"
#include "ui/Paths.h"
#include "ui/Style.h"
#include "ui/Text.h"
#include "ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// A synchronous sound is checked on this often, and waited for at most this long.
constexpr int kSoundPollMs = 10;
constexpr qint64 kSoundMaxWaitMs = 15000;

// Dialogs have no parent window: the screens' style sheets would otherwise cascade into them and make
// the dialogs' own labels unreadable. They take the screens' palette and type of their own, and
// application modality still blocks every screen.

// The gap between a box and the lines it keeps clear of, in pixels.
constexpr int kBoxAbstand = 12;

// Ends a nested event loop as soon as the watched widget is hidden or destroyed; a minimise hides
// nothing and the wait goes on.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& widget, QEventLoop& loop) : widget_(widget), loop_(loop) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (goneForGood(widget_, *event)) {
            loop_.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& widget_;
    QEventLoop& loop_;
};

// A message box of the game. One that only its buttons answer ignores Escape and the frame's close, and
// asks the window manager for a frame without a close button.
class GameMessageBox : public QMessageBox {
public:
    explicit GameMessageBox(bool byButtonsOnly) : byButtonsOnly_(byButtonsOnly)
    {
        // A change of modality sets the frame's buttons anew: it comes first.
        setWindowModality(Qt::ApplicationModal);
        if (byButtonsOnly_) {
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (byButtonsOnly_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (byButtonsOnly_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool byButtonsOnly_;
};

// The dialog of the saved games, on Qt's own widgets. A name chosen for saving gets the filter's ending
// unless it ends in it already, before the dialog asks whether to replace a file, so that the question is
// about the file that is written; a name chosen for opening without the ending opens the file with it
// (ui/FileNames.h). A cancelled dialog gives the empty name.
class GameFileDialog : public QFileDialog {
public:
    GameFileDialog(const std::string& filter, AcceptMode mode)
        : QFileDialog(nullptr, QString::fromUtf8(kAppTitle), userDataFolder(), qtFilter(filter)),
          ending_(filterEnding(filter))
    {
        setWindowModality(Qt::ApplicationModal);
        setAcceptMode(mode);
        setFileMode(mode == AcceptSave ? AnyFile : ExistingFile);
        // A name typed without any dot gets the ending already while it is typed.
        setDefaultSuffix(ui::defaultSuffix(filter));
        setOption(QFileDialog::DontUseNativeDialog, true);
        applyDialogLook(*this);
        // Qt enables "Open" only for a name that exists as typed; one that exists with the ending opens too.
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); edit != nullptr && mode == AcceptOpen) {
            connect(edit, &QLineEdit::textChanged, this, [this] { enableOpenForTheEnding(); });
        }
    }

    // The name the dialog gives for its `result`.
    std::string chosen(int result) const
    {
        if (result != QDialog::Accepted) {
            return {};
        }
        if (!chosen_.empty()) {
            return chosen_;
        }
        const QStringList files = selectedFiles();
        return files.isEmpty() ? std::string() : ss(files.front());
    }

protected:
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() != 1 || ending_.empty() || QFileInfo(files.front()).isDir()) {
            QFileDialog::accept();
            return;
        }
        const std::string name = ss(files.front());
        const std::string meant = acceptMode() == AcceptSave ? withEnding(name, ending_) : existingWithEnding(name, ending_);
        if (meant == name) {
            QFileDialog::accept();
            return;
        }
        if (acceptMode() == AcceptSave && QFileInfo::exists(qs(meant))) {
            // Qt's own question, as it asks it for a name typed with the ending.
            const QString question =
                QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                    .arg(QFileInfo(qs(meant)).fileName());
            if (QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
                QMessageBox::Yes) {
                return;
            }
        }
        chosen_ = meant;
        QDialog::accept();
    }

private:
    void enableOpenForTheEnding()
    {
        auto* buttons = findChild<QDialogButtonBox*>();
        QPushButton* open = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
        const QStringList files = selectedFiles();
        if (open != nullptr && !open->isEnabled() && files.size() == 1 &&
            existingWithEnding(ss(files.front()), ending_) != ss(files.front())) {
            open->setEnabled(true);
        }
    }

    std::string ending_;
    std::string chosen_;
};

} // namespace

QString qtFilter(const std::string& filter)
{
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString pattern = parts[i + 1];
        if (!name.contains(QLatin1Char('('))) {
            name += QStringLiteral(" (") + pattern + QLatin1Char(')');
        }
        entries << name;
    }
    return entries.join(QStringLiteral(";;"));
}

QString defaultSuffix(const std::string& filter)
{
    const std::string ending = filterEnding(filter);
    return ending.empty() ? QString() : qs(ending.substr(1));
}

QPoint placeClearOf(const QSize& box, const QRect& keepClear, const QRect& area)
{
    const int mitteX = keepClear.center().x() - box.width() / 2;
    const int mitteY = keepClear.center().y() - box.height() / 2;
    QPoint ort;
    if (keepClear.bottom() + kBoxAbstand + box.height() <= area.bottom()) {
        ort = QPoint(mitteX, keepClear.bottom() + kBoxAbstand);
    } else if (keepClear.top() - kBoxAbstand - box.height() >= area.top()) {
        ort = QPoint(mitteX, keepClear.top() - kBoxAbstand - box.height());
    } else if (keepClear.right() + kBoxAbstand + box.width() <= area.right()) {
        ort = QPoint(keepClear.right() + kBoxAbstand, mitteY);
    } else {
        ort = QPoint(keepClear.left() - kBoxAbstand - box.width(), mitteY);
    }
    // Never off the desktop.
    ort.setX(std::clamp(ort.x(), area.left(), std::max(area.left(), area.right() - box.width())));
    ort.setY(std::clamp(ort.y(), area.top(), std::max(area.top(), area.bottom() - box.height())));
    return ort;
}

QtPlatform::QtPlatform()
{
    audio_.setFolder(ss(gameFilesFolder()));
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installNativeEventFilter(&hiddenWindows_);
    }
    x11_.watchKeyboard([this] { keyboard().keyboardMoved(); });
}

QtPlatform::~QtPlatform()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(&hiddenWindows_);
    }
    background_.command("close");
    battle_.command("close");
}

Answer QtPlatform::messageBox(const std::string& text, Buttons buttons, const std::string& title)
{
    return box(text, buttons, title, Icon::None);
}

void QtPlatform::informationBox(const std::string& text, const std::string& title)
{
    box(text, Buttons::Ok, title, Icon::Information);
}

void QtPlatform::informationBoxBeside(const std::string& text, const QRect& keepClear)
{
    box(text, Buttons::Ok, {}, Icon::Information, &keepClear);
}

Answer QtPlatform::questionByButtonsOnly(const std::string& text, const std::string& title)
{
    return box(text, Buttons::YesNo, title, Icon::None, nullptr, true);
}

Answer QtPlatform::box(const std::string& text, Buttons buttons, const std::string& title, Icon icon,
                       const QRect* keepClear, bool byButtonsOnly)
{
    GameMessageBox box(byButtonsOnly);
    applyDialogLook(box);
    box.setWindowTitle(title.empty() ? QString::fromUtf8(kAppTitle) : qs(title));
    box.setText(lines(text));
    box.setIcon(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    }
    if (keepClear != nullptr && !keepClear->isEmpty()) {
        const QScreen* screen = QGuiApplication::screenAt(keepClear->center());
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen != nullptr) {
            box.adjustSize();
            box.move(placeClearOf(box.frameGeometry().size(), *keepClear, screen->availableGeometry()));
        }
    }
    const int result = run(box);
    if (ending_) {
        return buttons == Buttons::YesNo ? Answer::No : (buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok);
    }
    switch (result) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Closing a Yes/No box by its frame counts as No, an OK/Cancel box as Cancel.
        if (buttons == Buttons::YesNo) {
            return result == QMessageBox::Ok ? Answer::Ok : Answer::No;
        }
        if (buttons == Buttons::OkCancel && result != QMessageBox::Ok) {
            return Answer::Cancel;
        }
        return Answer::Ok;
    }
}

std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    QInputDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    applyDialogLook(dialog);
    dialog.setWindowTitle(title.empty() ? QString::fromUtf8(kAppTitle) : qs(title));
    dialog.setLabelText(lines(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(qs(defaultText));
    if (run(dialog) != QDialog::Accepted || ending_) {
        return {};
    }
    return ss(dialog.textValue());
}

int QtPlatform::run(QDialog& dialog)
{
    if (ending_) {
        return QDialog::Rejected;
    }
    keyboard().aboutToShow(dialog);
    dialogs_.emplace_back(&dialog);
    const int result = dialog.exec();
    dialogs_.pop_back();
    return result;
}

std::string QtPlatform::saveFileName(const std::string& filter)
{
    GameFileDialog dialog(filter, QFileDialog::AcceptSave);
    return dialog.chosen(run(dialog));
}

std::string QtPlatform::openFileName(const std::string& filter)
{
    GameFileDialog dialog(filter, QFileDialog::AcceptOpen);
    return dialog.chosen(run(dialog));
}

std::string QtPlatform::dataFolder() { return ss(userDataFolder()); }

void QtPlatform::showHelp(const std::string& file)
{
    // "datei#marke" opens the file at that anchor.
    const QUrl adresse = helpAddress(file);
    if (adresse.isEmpty()) {
        messageBox("Die Hilfedatei " + file.substr(0, file.find('#')) + " wurde nicht gefunden.", Buttons::Ok, {});
        return;
    }
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
    }
    help_->open(adresse, keyboard());
}

bool QtPlatform::waitUntilHidden(QWidget& widget)
{
    if (ending_) {
        return false;
    }
    if (!widget.isVisible()) {
        return true;
    }
    QEventLoop loop;
    HideWatcher watcher(widget, loop);
    loops_.push_back(&loop);
    loop.exec();
    loops_.pop_back();
    return !ending_;
}

void QtPlatform::pause(int milliseconds)
{
    if (ending_ || milliseconds <= 0) {
        return;
    }
    QEventLoop loop;
    loops_.push_back(&loop);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    loops_.pop_back();
}

void QtPlatform::pumpPaints()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::Paint);
}

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::playSound(const std::string& fileName, bool synchronous)
{
    if (ending_) {
        return;
    }
    const int channel = audio_.playWav(fileName);
    if (!synchronous || !audio_.playing(channel)) {
        return;
    }
    // A synchronous sound holds the game until it has played, as a spoken radio call should. The
    // screens keep painting meanwhile; the player's input waits until the sound is over.
    QEventLoop loop;
    loops_.push_back(&loop);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer poll;
    poll.setInterval(kSoundPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!audio_.playing(channel) || elapsed.elapsed() > kSoundMaxWaitMs) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    loops_.pop_back();
}

MediaDevice& QtPlatform::music(int device) { return device == kMusikKampf ? battle_ : background_; }

void QtPlatform::quit()
{
    if (ending_) {
        return;
    }
    ending_ = true;
    background_.command("close");
    battle_.command("close");
    for (QEventLoop* loop : loops_) {
        loop->quit();
    }
    for (const QPointer<QDialog>& dialog : dialogs_) {
        if (dialog != nullptr) {
            dialog->done(QDialog::Rejected);
        }
    }
    QCoreApplication::quit();
}

} // namespace ui
