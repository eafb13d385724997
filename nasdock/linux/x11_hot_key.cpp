/*
 * Turns key combinations into passive X11 grabs on the root window and runs a callback when one is
 * pressed. Registering translates the Qt key to a key symbol, then to a key code of the current
 * keyboard map, and grabs that code once per lock variant. The event filter strips the lock bits
 * from each press and looks it up among the stored grabs. The same stored key code and modifiers
 * later serve to release the grab.
 */
#include "linux/x11_hot_key.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace nasdock {

namespace {

// The lock modifiers a grab is repeated with: a key pressed with NumLock or CapsLock on carries
// them in its state.
constexpr quint16 kLockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

xcb_connection_t *Connection()
{
    auto *guiApp = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (guiApp == nullptr)
        return nullptr;
    // Null when Qt runs on another platform; Register then fails, and Unregister merely drops its
    // entry.
    auto *x11 = guiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t *connection)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The X key symbol of a letter or digit key; 0 for any other key.
quint32 KeySym(Qt::Key key)
{
    // Qt numbers letter keys by their capitals, while the unshifted X symbols are the small
    // letters: Key_C is Key_A + 2 and gives 'c'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return quint32(key);
    return 0;
}

// The key code the keyboard map gives the symbol, 0 when no key carries it.
quint8 KeyCode(xcb_connection_t *connection, quint32 keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    // X key codes lie between 8 and 255, so the count is at most 248 and fits the quint8 of the
    // request.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, quint8(count)), nullptr),
        &std::free);
    if (!map || map->keysyms_per_keycode == 0)
        return 0;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(map.get());
    for (int i = 0; i < length; ++i) {
        // The table holds keysyms_per_keycode symbols for each key in turn. With a lowest code of
        // 8 and 7 symbols per key, index 212 belongs to key 8 + 212 / 7 = 38.
        if (symbols[i] == keysym)
            return quint8(setup->min_keycode + i / map->keysyms_per_keycode);
    }
    return 0;
}

// Mod1 for Alt and Mod4 for Meta follow the usual X modifier map. Ctrl+Alt gives 0x04 | 0x08 =
// 0x0c.
quint16 XModifiers(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

void Ungrab(xcb_connection_t *connection, quint8 keycode, quint16 modifiers)
{
    const xcb_window_t root = RootWindow(connection);
    for (const quint16 lock : kLockVariants)
        xcb_ungrab_key(connection, keycode, root, quint16(modifiers | lock));
    // No reply is awaited here, so without the flush the requests could stay in xcb's buffer.
    xcb_flush(connection);
}

} // namespace

X11HotKey::X11HotKey() = default;

X11HotKey::~X11HotKey()
{
    // Unregister erases the entry it is given, so begin() moves on until the map is empty.
    while (!grabs_.empty())
        Unregister(grabs_.begin()->first);
    if (filtering_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11HotKey::Register(int id, Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> pressed,
                         std::function<void()>)
{
    xcb_connection_t *connection = Connection();
    const quint32 keysym = KeySym(key);
    // An id in use is refused, since overwriting its entry would lose the data needed to release
    // the old grab.
    if (connection == nullptr || keysym == 0 || grabs_.count(id))
        return false;
    const xcb_window_t root = RootWindow(connection);
    const quint8 keycode = KeyCode(connection, keysym);
    if (root == XCB_WINDOW_NONE || keycode == 0)
        return false;
    const quint16 mask = XModifiers(modifiers);
    // The grab without locks must be ours; a variant another client holds already is left out.
    for (const quint16 lock : kLockVariants) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection, 1, root, quint16(mask | lock), keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Waits for the server's verdict on this grab, so a refusal is known before Register
        // returns.
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
            std::free(error);
            // The variant without locks comes first, so failing here leaves no earlier grab
            // behind.
            if (lock == 0)
                return false;
        }
    }
    grabs_[id] = Grab{keycode, mask, std::move(pressed)};
    if (!filtering_) {
        // One filter serves all grabs; it stays installed until the destructor, even when the map
        // is empty.
        QCoreApplication::instance()->installNativeEventFilter(this);
        filtering_ = true;
    }
    return true;
}

void X11HotKey::Unregister(int id)
{
    const auto found = grabs_.find(id);
    if (found == grabs_.end())
        return;
    if (xcb_connection_t *connection = Connection())
        Ungrab(connection, found->second.keycode, found->second.modifiers);
    grabs_.erase(found);
}

bool X11HotKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client and is masked off before the type is
    // compared.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto *press = static_cast<const xcb_key_press_event_t *>(message);
    const quint16 state = press->state & ~(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2);
    for (const auto &[id, grab] : grabs_) {
        // The low eight bits are the modifiers; the mouse button bits above them are ignored.
        // Ctrl+Alt with NumLock on arrives as 0x1c, becomes 0x0c without Mod2 and matches.
        if (press->detail == grab.keycode && (state & 0xff) == grab.modifiers) {
            // The handler may show a window or unregister: a copy runs.
            const std::function<void()> pressed = grab.pressed;
            if (pressed)
                pressed();
            // Leaves the loop at once, as the handler may have erased the entry it stands on; true
            // keeps the event from Qt.
            return true;
        }
    }
    return false;
}

} // namespace nasdock
