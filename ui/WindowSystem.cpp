#include "ui/WindowSystem.h"

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace ui {

namespace {

// A reply of the X server, freed with it.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> reply(Reply* r)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(r, &std::free);
}

// The window chain from the focus up to the desktop is short; a bound keeps a broken server from holding
// the game.
constexpr int kLaengsteKette = 32;
// The first byte of every X11 event is its code; the highest bit marks an event another client sent.
constexpr std::uint8_t kX11SentBit = 0x80;
// The X server numbers a client's requests modulo 2^16 in the events it delivers.
constexpr std::uint16_t kHalbeNummern = 0x8000;

xcb_connection_t* x11()
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// True for the desktop of one of the server's screens.
bool istDesktop(xcb_window_t fenster)
{
    xcb_connection_t* x = x11();
    if (x == nullptr) {
        return false;
    }
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x)); it.rem > 0; xcb_screen_next(&it)) {
        if (it.data->root == fenster) {
            return true;
        }
    }
    return false;
}

KeyboardPlace imSpiel(QWidget& fenster)
{
    return fenster.isVisible() && !fenster.isMinimized() ? KeyboardPlace{KeyboardPlace::At::Game, &fenster} : KeyboardPlace{};
}

// The top-level widget of the game whose native window is `id`, without creating one.
QWidget* spielfenster(xcb_window_t id)
{
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster->internalWinId() == static_cast<WId>(id)) {
            return fenster;
        }
    }
    return nullptr;
}

// The atom named `name`; none where the server knows no such name.
xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    const auto antwort =
        reply(xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return antwort != nullptr ? antwort->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The managed windows of all programs, as the window manager lists them on the desktop; nothing known
// (false) where the manager keeps no such list.
bool verwalteteFenster(xcb_connection_t* x, xcb_window_t root, std::vector<xcb_window_t>& fenster)
{
    const xcb_atom_t listenAtom = atom(x, "_NET_CLIENT_LIST");
    if (listenAtom == XCB_ATOM_NONE) {
        return false;
    }
    // As many windows as a desktop holds, in one read.
    constexpr std::uint32_t kWoerter = 4096;
    const auto liste =
        reply(xcb_get_property_reply(x, xcb_get_property(x, 0, root, listenAtom, XCB_ATOM_WINDOW, 0, kWoerter), nullptr));
    if (liste == nullptr || liste->type != XCB_ATOM_WINDOW || liste->format != 32) {
        return false;
    }
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(liste.get()));
    const int anzahl = xcb_get_property_value_length(liste.get()) / static_cast<int>(sizeof(xcb_window_t));
    fenster.assign(ids, ids + std::max(anzahl, 0));
    return true;
}

} // namespace

KeyboardPlace WindowSystem::keyboardPlace() const
{
    QWindow* fokus = QGuiApplication::focusWindow();
    if (fokus == nullptr || !fokus->isVisible()) {
        return {};
    }
    while (fokus->parent() != nullptr) {
        fokus = fokus->parent();
    }
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster->windowHandle() == fokus) {
            return imSpiel(*fenster);
        }
    }
    return {KeyboardPlace::At::OtherProgram, nullptr};
}

bool WindowSystem::pressedElsewhereSince(std::uint64_t lastPressInGame) const
{
    static_cast<void>(lastPressInGame);
    return true;
}

void WindowSystem::refuseActivation(QWidget& window, bool refuse)
{
    static_cast<void>(window);
    static_cast<void>(refuse);
}

void WindowSystem::afterWindowManager(QWidget& window, std::function<void()> then)
{
    static_cast<void>(window);
    then();
}

void WindowSystem::watchKeyboard(std::function<void()> moved) { static_cast<void>(moved); }

X11WindowSystem::X11WindowSystem()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installNativeEventFilter(this);
    }
    xcb_connection_t* x = x11();
    const xcb_query_extension_reply_t* eingabe = x != nullptr ? xcb_get_extension_data(x, &xcb_input_id) : nullptr;
    if (eingabe == nullptr || eingabe->present == 0) {
        return;
    }
    // The raw presses of every key and button, on the desktop of each screen, beside what the toolkit asks
    // the server there for the same devices.
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x)); it.rem > 0; xcb_screen_next(&it)) {
        std::uint32_t maske = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
        const auto gewaehlt =
            reply(xcb_input_xi_get_selected_events_reply(x, xcb_input_xi_get_selected_events(x, it.data->root), nullptr));
        if (gewaehlt != nullptr) {
            for (auto m = xcb_input_xi_get_selected_events_masks_iterator(gewaehlt.get()); m.rem > 0;
                 xcb_input_event_mask_next(&m)) {
                if (m.data->deviceid == XCB_INPUT_DEVICE_ALL_MASTER && m.data->mask_len > 0) {
                    maske |= *xcb_input_event_mask_mask(m.data);
                }
            }
        }
        struct {
            xcb_input_event_mask_t kopf;
            std::uint32_t maske;
        } auswahl{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, maske};
        xcb_input_xi_select_events(x, it.data->root, 1, &auswahl.kopf);
    }
    xcb_flush(x);
    inputExtension_ = eingabe->major_opcode;
}

X11WindowSystem::~X11WindowSystem()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(this);
    }
}

KeyboardPlace X11WindowSystem::keyboardPlace() const
{
    xcb_connection_t* x = x11();
    if (x == nullptr) {
        return WindowSystem::keyboardPlace();
    }
    const auto fokus = reply(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    if (fokus == nullptr || fokus->focus == XCB_NONE || fokus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) {
        return {};
    }
    const xcb_setup_t* setup = xcb_get_setup(x);
    // Every window the game creates carries the game's connection's part of the ids.
    const auto unseres = [setup](xcb_window_t w) { return (w & ~setup->resource_id_mask) == setup->resource_id_base; };
    std::vector<xcb_window_t> verwaltet;
    bool listeBekannt = false;
    bool listeGelesen = false;
    xcb_window_t fenster = fokus->focus;
    for (int schritt = 0; schritt < kLaengsteKette; ++schritt) {
        if (unseres(fenster)) {
            if (QWidget* spiel = spielfenster(fenster)) {
                return imSpiel(*spiel);
            }
        }
        const auto baum = reply(xcb_query_tree_reply(x, xcb_query_tree(x, fenster), nullptr));
        if (baum == nullptr || fenster == baum->root) {
            // The desktop itself, or a window gone meanwhile.
            return {};
        }
        if (!unseres(fenster)) {
            if (!listeGelesen) {
                listeGelesen = true;
                listeBekannt = verwalteteFenster(x, baum->root, verwaltet);
            }
            // A manager without a list of its windows: any window not the game's is another program's.
            if (!listeBekannt || std::find(verwaltet.begin(), verwaltet.end(), fenster) != verwaltet.end()) {
                return {KeyboardPlace::At::OtherProgram, nullptr};
            }
        }
        if (baum->parent == baum->root || baum->parent == XCB_NONE) {
            break;
        }
        fenster = baum->parent;
    }
    // The window manager's own window, or one of the game's it does not show.
    return {};
}

bool X11WindowSystem::pressedElsewhereSince(std::uint64_t lastPressInGame) const
{
    if (!inputExtension_.has_value()) {
        return WindowSystem::pressedElsewhereSince(lastPressInGame);
    }
    // The server's clock counts milliseconds in 32 bits and runs round; a press is later when it lies within
    // the half of the round after the other.
    const auto abstand = static_cast<std::uint32_t>(lastPress_ - static_cast<std::uint32_t>(lastPressInGame));
    return pressed_ && (lastPressInGame == 0 || (abstand != 0 && abstand < 0x80000000U));
}

void X11WindowSystem::watchKeyboard(std::function<void()> moved)
{
    xcb_connection_t* x = x11();
    if (x == nullptr) {
        return;
    }
    moved_ = std::move(moved);
    activeWindowAtom_ = atom(x, "_NET_ACTIVE_WINDOW");
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x)); it.rem > 0; xcb_screen_next(&it)) {
        const auto attribute =
            reply(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, it.data->root), nullptr));
        // What the toolkit asks of the desktop stays asked.
        const std::uint32_t maske = (attribute != nullptr ? attribute->your_event_mask : 0U) |
                                    XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(x, it.data->root, XCB_CW_EVENT_MASK, &maske);
    }
    xcb_flush(x);
}

void X11WindowSystem::refuseActivation(QWidget& window, bool refuse)
{
    xcb_connection_t* x = x11();
    if (x == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t protokolle = atom(x, "WM_PROTOCOLS");
    const xcb_atom_t fokus = atom(x, "WM_TAKE_FOCUS");
    if (protokolle == XCB_ATOM_NONE || fokus == XCB_ATOM_NONE) {
        return;
    }
    // The few protocols a window speaks, in one read.
    constexpr std::uint32_t kWoerter = 64;
    const auto liste =
        reply(xcb_get_property_reply(x, xcb_get_property(x, 0, id, protokolle, XCB_ATOM_ATOM, 0, kWoerter), nullptr));
    std::vector<xcb_atom_t> atome;
    if (liste != nullptr && liste->type == XCB_ATOM_ATOM && liste->format == 32) {
        const auto* werte = static_cast<const xcb_atom_t*>(xcb_get_property_value(liste.get()));
        atome.assign(werte, werte + std::max(xcb_get_property_value_length(liste.get()) / 4, 0));
    }
    const auto stelle = std::find(atome.begin(), atome.end(), fokus);
    if (refuse == (stelle == atome.end())) {
        return;
    }
    if (refuse) {
        atome.erase(stelle);
    } else {
        atome.push_back(fokus);
    }
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, protokolle, XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atome.size()),
                        atome.data());
    xcb_flush(x);
}

void X11WindowSystem::afterWindowManager(QWidget& window, std::function<void()> then)
{
    xcb_connection_t* x = x11();
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (x == nullptr || id == XCB_NONE) {
        WindowSystem::afterWindowManager(window, std::move(then));
        return;
    }
    // A request to set the border the window has: the window manager, which decides every request about the
    // window's geometry, answers it with a notice of the geometry in turn after the requests before it (the
    // conventions between clients ask this of it); without a manager the server answers it.
    const std::uint32_t rand = 0;
    const xcb_void_cookie_t anfrage = xcb_configure_window(x, id, XCB_CONFIG_WINDOW_BORDER_WIDTH, &rand);
    xcb_flush(x);
    questions_.push_back({&window, id, static_cast<std::uint16_t>(anfrage.sequence), std::move(then)});
}

bool X11WindowSystem::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    static_cast<void>(result);
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(message);
    if ((ereignis->response_type & ~kX11SentBit) == XCB_GE_GENERIC && inputExtension_.has_value()) {
        const auto* erweitert = static_cast<const xcb_ge_generic_event_t*>(message);
        const auto* roh = static_cast<const xcb_input_raw_key_press_event_t*>(message);
        // A turn of the wheel is no press: the server reports it as buttons 4 to 7.
        constexpr std::uint32_t kErstesRad = 4;
        constexpr std::uint32_t kLetztesRad = 7;
        const bool rad = erweitert->event_type == XCB_INPUT_RAW_BUTTON_PRESS && roh->detail >= kErstesRad && roh->detail <= kLetztesRad;
        if (erweitert->extension == *inputExtension_ &&
            (erweitert->event_type == XCB_INPUT_RAW_KEY_PRESS || erweitert->event_type == XCB_INPUT_RAW_BUTTON_PRESS) && !rad) {
            lastPress_ = roh->time;
            pressed_ = true;
        }
        return false;
    }
    const auto art = static_cast<std::uint8_t>(ereignis->response_type & ~kX11SentBit);
    if (moved_ && ((art == XCB_PROPERTY_NOTIFY &&
                    static_cast<const xcb_property_notify_event_t*>(message)->atom == activeWindowAtom_ &&
                    activeWindowAtom_ != XCB_ATOM_NONE) ||
                   (art == XCB_FOCUS_IN && istDesktop(static_cast<const xcb_focus_in_event_t*>(message)->event)))) {
        moved_();
    }
    if (questions_.empty() || art != XCB_CONFIGURE_NOTIFY) {
        return false;
    }
    const auto* notiz = static_cast<const xcb_configure_notify_event_t*>(message);
    for (auto it = questions_.begin(); it != questions_.end(); ++it) {
        // Delivered after the server handled the request: its number is the request's or a later one.
        const auto abstand = static_cast<std::uint16_t>(notiz->sequence - it->request);
        if (it->nativeWindow == notiz->window && abstand < kHalbeNummern) {
            Question beantwortet = std::move(*it);
            questions_.erase(it);
            // The answer runs once the toolkit has handled the event, never inside its handling.
            if (beantwortet.window != nullptr) {
                QMetaObject::invokeMethod(beantwortet.window, std::move(beantwortet.then), Qt::QueuedConnection);
            }
            break;
        }
    }
    // Questions about windows that are gone are never answered.
    questions_.erase(std::remove_if(questions_.begin(), questions_.end(), [](const Question& q) { return q.window == nullptr; }),
                     questions_.end());
    return false;
}

} // namespace ui
