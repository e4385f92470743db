#include "ui/KeyboardOwner.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace ui {

namespace {

// How long after a showing or a hide the window system may still hand the keyboard astray. A player
// who turns to another program only after it keeps the keyboard there.
constexpr std::int64_t kNachlaufMs = 2000;

// The first byte of every X11 event is its code; the highest bit marks an event another client sent.
constexpr std::uint8_t kX11SentBit = 0x80;

// True for a window of the game that a hand-over may hide (not a tooltip or an open list).
QWidget* alsFenster(QObject* objekt)
{
    auto* fenster = qobject_cast<QWidget*>(objekt);
    if (fenster == nullptr || !fenster->isWindow() || fenster->windowType() == Qt::ToolTip ||
        fenster->windowType() == Qt::Popup) {
        return nullptr;
    }
    return fenster;
}

// Removes the windows that are gone and `weg` from a list of windows.
void entfernen(std::vector<QPointer<QWidget>>& liste, const QWidget* weg)
{
    liste.erase(std::remove_if(liste.begin(), liste.end(), [&](const QPointer<QWidget>& w) { return w == nullptr || w == weg; }),
                liste.end());
}

// The same for a list of windows opened over others.
void entfernen(std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>>& liste, const QWidget* weg)
{
    liste.erase(std::remove_if(liste.begin(), liste.end(), [&](const auto& p) { return p.first == nullptr || p.first == weg; }),
                liste.end());
}

} // namespace

KeyboardOwner::KeyboardOwner(std::function<std::int64_t()> clock) : clock_(std::move(clock))
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        app->installNativeEventFilter(&pressWatcher_);
    }
}

KeyboardOwner::~KeyboardOwner()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(&pressWatcher_);
        app->removeEventFilter(this);
    }
}

void KeyboardOwner::show(QWidget& window)
{
    const bool nimmt = aboutToShow(window);
    window.show();
    if (nimmt) {
        window.raise();
        window.activateWindow();
    }
}

bool KeyboardOwner::aboutToShow(QWidget& window)
{
    changedAt_ = now();
    // A window shown while a message box stands in front stays below the box, which keeps the keyboard.
    QWidget* box = this->box();
    const bool untenDrunter = box != nullptr && box != &window && box->isVisible();
    const bool nimmt = !away_ && !untenDrunter;
    window.setAttribute(Qt::WA_ShowWithoutActivating, !nimmt);
    // The window system gives new windows of some kinds the keyboard whatever the program asks (a
    // message box, a screen in front of another): only a window that refuses the keyboard keeps it from
    // the other program, until the player comes back to the game.
    setTakesKeyboard(window, !away_);
    entfernen(withoutKeyboard_, &window);
    if (away_) {
        withoutKeyboard_.emplace_back(&window);
    }
    entfernen(shown_, &window);
    shown_.emplace_back(&window);
    if (untenDrunter) {
        entfernen(shown_, box);
        shown_.emplace_back(box);
    } else {
        holder_ = nimmt ? &window : nullptr;
    }
    return nimmt;
}

bool KeyboardOwner::aboutToShowBox(QWidget& box)
{
    aboutToShow(box);
    entfernen(boxesWithoutModality_, &box);
    // Over a modal box only another modal one can be answered: Qt keeps every other window from input.
    if (!away_ || QApplication::activeModalWidget() != nullptr) {
        box.setWindowModality(Qt::ApplicationModal);
        return true;
    }
    box.setWindowModality(Qt::NonModal);
    boxesWithoutModality_.emplace_back(&box);
    return false;
}

QWidget* KeyboardOwner::box() const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : boxWithoutModality();
}

QWidget* KeyboardOwner::boxWithoutModality() const
{
    for (auto it = boxesWithoutModality_.rbegin(); it != boxesWithoutModality_.rend(); ++it) {
        if (*it != nullptr && (*it)->isVisible()) {
            return *it;
        }
    }
    return nullptr;
}

bool KeyboardOwner::blockedByBox(const QWindow* window) const
{
    // A modal box shown over it (the player has come back) blocks the windows itself, this box too.
    const QWidget* vorn = boxWithoutModality();
    if (vorn == nullptr || window == nullptr || window->type() == Qt::Popup || window->type() == Qt::ToolTip ||
        QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    for (const QWindow* w = window; w != nullptr; w = w->transientParent()) {
        if (w == vorn->windowHandle()) {
            return false;
        }
    }
    return true;
}

bool KeyboardOwner::blockedByBox(QObject* watched, const QEvent& event) const
{
    if (boxesWithoutModality_.empty()) {
        return false;
    }
    const QWindow* fenster = nullptr;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        // The window system's input reaches the window first, before any widget of it.
        if (event.spontaneous() && watched->isWindowType()) {
            fenster = static_cast<const QWindow*>(watched);
        }
        break;
    case QEvent::Close:
        // A close by the window's frame; the game's own close of a window reaches the widget as no
        // spontaneous event.
        if (event.spontaneous() && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            fenster = static_cast<QWidget*>(watched)->windowHandle();
        }
        break;
    case QEvent::ShortcutOverride:
        // A shortcut fires before the key reaches the window, unless the focused widget claims the key.
        if (watched->isWidgetType()) {
            fenster = static_cast<QWidget*>(watched)->window()->windowHandle();
        }
        break;
    default:
        break;
    }
    while (fenster != nullptr && fenster->parent() != nullptr) {
        fenster = fenster->parent();
    }
    return fenster != nullptr && blockedByBox(fenster);
}

void KeyboardOwner::opensOver(QWidget& window, QWidget* opener)
{
    entfernen(openers_, &window);
    openers_.emplace_back(&window, opener);
}

QWidget* KeyboardOwner::front(const QWidget* except) const
{
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (*it != nullptr && *it != except && (*it)->isVisible()) {
            return *it;
        }
    }
    QWidget* aktiv = QApplication::activeWindow();
    return aktiv != nullptr && aktiv != except && aktiv->isVisible() ? aktiv : nullptr;
}

bool KeyboardOwner::eventFilter(QObject* watched, QEvent* event)
{
    // A window behind a box shown without modality takes no input, as behind a modal box; a press on it
    // brings the player back to the box.
    if (blockedByBox(watched, *event)) {
        if (event->spontaneous() && event->type() == QEvent::MouseButtonPress) {
            holder_ = nullptr;
            playerBack(boxWithoutModality());
        }
        // Claimed: no shortcut fires. Ignored: the window stays open.
        event->setAccepted(event->type() == QEvent::ShortcutOverride);
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The player's own key or click: from here on the keyboard goes where the player takes it.
        if (event->spontaneous()) {
            holder_ = nullptr;
            if (event->type() != QEvent::KeyPress && watched->isWidgetType()) {
                playerBack(static_cast<QWidget*>(watched)->window());
            }
        }
        break;
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        // A key that fires a shortcut reaches no widget as a key press.
        holder_ = nullptr;
        break;
    case QEvent::WindowActivate:
        if (QWidget* fenster = alsFenster(watched)) {
            playerBack(nullptr);
            // The window system gives the keyboard to any window the player clicks, a disabled one too, and
            // one behind a box without modality: the box takes it, as Qt gives it to a modal box.
            if (QWidget* vorn = boxWithoutModality(); vorn != nullptr && blockedByBox(fenster->windowHandle())) {
                activate(*vorn);
            } else if (!fenster->isEnabled() && box() == nullptr) {
                handOnFrom(*fenster);
            }
        }
        break;
    case QEvent::WindowDeactivate:
        if (QWidget* fenster = alsFenster(watched)) {
            lostFrom_ = fenster;
            checkSoon();
        }
        break;
    case QEvent::Hide:
        if (QWidget* fenster = alsFenster(watched)) {
            changedAt_ = now();
            if (!fenster->isVisible()) {
                entfernen(boxesWithoutModality_, fenster);
            }
            if (fenster == holder_) {
                holder_ = nullptr;
            }
            if (std::find(withoutKeyboard_.begin(), withoutKeyboard_.end(), fenster) != withoutKeyboard_.end()) {
                setTakesKeyboard(*fenster, true);
                entfernen(withoutKeyboard_, fenster);
            }
            // The window with the keyboard goes, and the window system may give it to none.
            if (fenster == QApplication::activeWindow()) {
                checkSoon();
            }
            // A minimise hides the window only for the window system, and leaves the keyboard as it is.
            const auto offen = std::find_if(openers_.begin(), openers_.end(), [&](const auto& p) { return p.first == fenster; });
            if (!event->spontaneous() && !fenster->isVisible() && offen != openers_.end()) {
                QPointer<QWidget> opener = offen->second;
                openers_.erase(offen);
                if (opener != nullptr && opener->isVisible() && !away_) {
                    changedAt_ = now();
                    entfernen(shown_, opener.data());
                    shown_.emplace_back(opener);
                    holder_ = opener;
                    activate(*opener);
                }
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardOwner::checkSoon()
{
    if (checkPending_) {
        return;
    }
    checkPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkPending_ = false;
            check();
        },
        Qt::QueuedConnection);
}

void KeyboardOwner::check()
{
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv != nullptr && aktiv->isVisible()) {
        return;
    }
    // No window the game shows has the keyboard: it went astray in a change of windows, and the window
    // that holds it takes it back, while it stands ready for the player (a message box or an open list
    // of another window keeps the keyboard; a minimised or disabled window does not want it).
    if (holder_ != nullptr && now() - changedAt_ <= kNachlaufMs) {
        QWidget& fenster = *holder_;
        const QWidget* box = this->box();
        if (fenster.isVisible() && fenster.isEnabled() && !fenster.isMinimized() && (box == nullptr || box == &fenster) &&
            QApplication::activePopupWidget() == nullptr) {
            activate(fenster);
        }
        return;
    }
    // The keyboard left a window that still shows: the player turned to another program.
    if (aktiv == nullptr && lostFrom_ != nullptr && lostFrom_->isVisible()) {
        away_ = true;
    }
}

void KeyboardOwner::playerBack(QWidget* window)
{
    away_ = false;
    if (withoutKeyboard_.empty()) {
        return;
    }
    const bool warOhne = window != nullptr &&
                         std::find(withoutKeyboard_.begin(), withoutKeyboard_.end(), window) != withoutKeyboard_.end();
    for (const QPointer<QWidget>& fenster : withoutKeyboard_) {
        if (fenster != nullptr) {
            setTakesKeyboard(*fenster, true);
        }
    }
    withoutKeyboard_.clear();
    // The window refused the keyboard on the click: it takes it now.
    if (warOhne && window->isEnabled()) {
        activate(*window);
    }
}

void KeyboardOwner::activate(QWidget& window)
{
    setTakesKeyboard(window, true);
    entfernen(withoutKeyboard_, &window);
    window.raise();
    window.activateWindow();
}

void KeyboardOwner::setTakesKeyboard(QWidget& window, bool takes)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    if (flags == window.windowFlags()) {
        return;
    }
    // Changed the usual way, the flags would hide a window that shows.
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlags(flags);
    }
}

void KeyboardOwner::handOnFrom(QWidget& window)
{
    const QList<QWidget*> fenster = QApplication::topLevelWidgets();
    QWidget* vorn = nullptr;
    const QWidget* unten = &window;
    // Each step goes one window further to the front (the window system keeps each in front of its
    // transient parent); no chain is longer than the number of windows.
    for (qsizetype schritt = 0; schritt < fenster.size(); ++schritt) {
        const QWindow* untenFenster = unten->windowHandle();
        QWidget* naechster = nullptr;
        for (QWidget* widget : fenster) {
            if (widget != unten && widget->isVisible() && untenFenster != nullptr && widget->windowHandle() != nullptr &&
                widget->windowHandle()->transientParent() == untenFenster) {
                naechster = widget;
                break;
            }
        }
        if (naechster == nullptr) {
            break;
        }
        vorn = naechster;
        unten = naechster;
    }
    if (vorn == nullptr) {
        return;
    }
    // A window in front that the player minimised comes back: the disabled one can do nothing without it.
    if (vorn->isMinimized()) {
        vorn->setWindowState(vorn->windowState() & ~Qt::WindowMinimized);
    }
    activate(*vorn);
}

bool KeyboardOwner::PressWatcher::nativeEventFilter(const QByteArray& type, void* message, qintptr* result)
{
    static_cast<void>(result);
    // Only the game's own windows report presses to it. A press on a window that a message box shown
    // without the keyboard blocks brings the player back to that box.
    if (type == "xcb_generic_event_t" && message != nullptr &&
        (*static_cast<const std::uint8_t*>(message) & ~kX11SentBit) == XCB_BUTTON_PRESS && !owner_.withoutKeyboard_.empty()) {
        QMetaObject::invokeMethod(
            &owner_, [this] { owner_.playerBack(owner_.box()); }, Qt::QueuedConnection);
    }
    return false;
}

} // namespace ui
