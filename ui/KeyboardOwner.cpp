#include "ui/KeyboardOwner.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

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

// The same for a list of windows with something to each.
template <typename Zu>
void entfernen(std::vector<std::pair<QPointer<QWidget>, Zu>>& liste, const QWidget* weg)
{
    liste.erase(std::remove_if(liste.begin(), liste.end(), [&](const auto& p) { return p.first == nullptr || p.first == weg; }),
                liste.end());
}

// Lets `window` take the keyboard (true) or has it refuse it; changed the usual way, the flags would hide
// a window that shows.
void setTakesKeyboard(QWidget& window, bool takes)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    if (flags == window.windowFlags()) {
        return;
    }
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlags(flags);
    }
}

} // namespace

KeyboardOwner::KeyboardOwner(std::function<WindowSystem&()> windowSystem) : windowSystem_(std::move(windowSystem))
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

KeyboardOwner::~KeyboardOwner()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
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
    // A window shown while a message box stands in front stays below the box, which keeps the keyboard; a
    // box shown over a box is the one to answer.
    const bool modal = window.windowModality() != Qt::NonModal;
    QWidget* box = QApplication::activeModalWidget();
    const bool untenDrunter = !modal && box != nullptr && box != &window && box->isVisible();
    // The keyboard is the player's in another program when the player turned there, by a key or a button
    // pressed outside the game since the last press in it; not when the window manager handed it there (as
    // it does with the window that had it before, when the game hides its window with the keyboard), nor
    // before the manager has handled the game's own request to activate its window.
    const bool weg =
        where().at == KeyboardPlace::At::OtherProgram && windowSystem_().pressedElsewhereSince(lastPressInGame_);
    const bool nimmt = !untenDrunter && !weg;
    window.setAttribute(Qt::WA_ShowWithoutActivating, !nimmt);
    // The toolkit hands the attribute to the native window only when it creates it: a window shown before
    // is told anew.
    if (QWindow* fenster = window.windowHandle()) {
        fenster->setProperty("_q_showWithoutActivating", !nimmt);
    }
    // The toolkit asks the window manager to activate every modal window it shows, whatever the window asks:
    // a modal window shown without the keyboard refuses it until the manager has handled that request.
    const bool verweigert = !nimmt && modal;
    refuseKeyboard(window, verweigert);
    entfernen(shown_, &window);
    shown_.emplace_back(&window);
    if (untenDrunter) {
        entfernen(shown_, box);
        shown_.emplace_back(box);
    }
    return nimmt;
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
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ShortcutOverride:
        // The player's own key or click in the game. (A key that fires a shortcut reaches no widget as a key
        // press, only as the shortcut's first question.)
        if (event->spontaneous()) {
            lastPressInGame_ = static_cast<QInputEvent*>(event)->timestamp();
            if (watched->isWidgetType()) {
                lastPressWindow_ = static_cast<QWidget*>(watched)->window();
            }
        }
        break;
    case QEvent::Expose:
        // The window system shows a window that refuses the keyboard, and the toolkit has asked to activate
        // it: once the window manager has handled that, the window takes the player's clicks (a manager
        // ignores clicks on a window that refuses the keyboard).
        if (const auto it = std::find_if(refusing_.begin(), refusing_.end(),
                                         [&](const auto& p) { return p.first != nullptr && !p.second && p.first->windowHandle() == watched; });
            it != refusing_.end()) {
            it->second = true;
            QPointer<QWidget> fenster = it->first;
            windowSystem_().afterWindowManager(*fenster, [this, fenster] {
                if (fenster != nullptr) {
                    refuseKeyboard(*fenster, false);
                }
            });
        }
        break;
    case QEvent::WindowActivate:
        // The window system gives the keyboard to any window the player clicks, a disabled one too.
        if (QWidget* fenster = alsFenster(watched); fenster != nullptr && !fenster->isEnabled() &&
                                                    QApplication::activeModalWidget() == nullptr) {
            handOnFrom(*fenster);
        }
        break;
    case QEvent::WindowDeactivate:
        if (alsFenster(watched) != nullptr) {
            checkSoon();
        }
        break;
    case QEvent::Hide:
        if (QWidget* fenster = alsFenster(watched)) {
            hidden(*fenster, event->spontaneous());
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardOwner::hidden(QWidget& window, bool spontaneous)
{
    refuseKeyboard(window, false);
    // A minimise hides the window only for the window system, and leaves the keyboard as it is.
    if (spontaneous || window.isVisible()) {
        return;
    }
    QPointer<QWidget> opener;
    const auto offen = std::find_if(openers_.begin(), openers_.end(), [&](const auto& p) { return p.first == &window; });
    if (offen != openers_.end()) {
        opener = offen->second;
        openers_.erase(offen);
    }
    // The window with the keyboard goes, or the one the player pressed last with nothing pressed elsewhere
    // since (a box answered by a click that gave it no keyboard): the window it was opened over, else the
    // one in front, takes the keyboard, before the window manager hands it to whichever window had it
    // before, another program's too. (The toolkit has given up the window as the active one already; its
    // focus window is still the one hidden.)
    const bool hatteTastatur = window.windowHandle() != nullptr && QGuiApplication::focusWindow() == window.windowHandle();
    const bool zuletztGedrueckt =
        &window == lastPressWindow_ && !windowSystem_().pressedElsewhereSince(lastPressInGame_);
    if (!hatteTastatur && !zuletztGedrueckt) {
        return;
    }
    QWidget* ziel = opener != nullptr && opener->isVisible() ? opener.data() : front(&window);
    if (QWidget* bereit = ready(ziel)) {
        entfernen(shown_, bereit);
        shown_.emplace_back(bereit);
        activate(*bereit);
    }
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
    // On a window of the game, or in another program (the player may have turned there without a press:
    // some window managers give the keyboard to the window under the mouse), the keyboard stays where it
    // is. Astray (on none, or on a window the game has hidden: a late report of its activation), the window
    // in front takes it back: the box, when one stands.
    if (where().at != KeyboardPlace::At::Astray) {
        return;
    }
    QWidget* ziel = front();
    if (QWidget* box = QApplication::activeModalWidget()) {
        ziel = box;
    }
    if (QWidget* bereit = ready(ziel)) {
        activate(*bereit);
    }
}

QWidget* KeyboardOwner::ready(QWidget* window) const
{
    // A minimised or disabled window does not want the keyboard; an open list of another window keeps it.
    if (window == nullptr || !window->isVisible() || !window->isEnabled() || window->isMinimized() ||
        QApplication::activePopupWidget() != nullptr) {
        return nullptr;
    }
    const QWidget* box = QApplication::activeModalWidget();
    return box == nullptr || box == window ? window : nullptr;
}

void KeyboardOwner::refuseKeyboard(QWidget& window, bool refuse)
{
    const auto it = std::find_if(refusing_.begin(), refusing_.end(), [&](const auto& p) { return p.first == &window; });
    if (refuse == (it != refusing_.end())) {
        return;
    }
    if (refuse) {
        refusing_.emplace_back(&window, false);
    } else {
        refusing_.erase(it);
    }
    setTakesKeyboard(window, !refuse);
    windowSystem_().refuseActivation(window, refuse);
}

void KeyboardOwner::activate(QWidget& window)
{
    refuseKeyboard(window, false);
    window.raise();
    window.activateWindow();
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

} // namespace ui
