#pragma once

#include "platform/global_hot_key.h"

#include <QAbstractNativeEventFilter>

#include <map>

namespace nasdock {

// Hot keys on X11: a passive grab of the key on the root window (xcb, through Qt's native
// interface), also with NumLock and CapsLock on, so the combination reaches this program whatever
// window has the focus. Registering fails where the application does not run on X11 (Wayland,
// offscreen) and where another client grabbed the combination first. Every grab is released when
// the object goes. Made and used on the user-interface thread, after the window's application.
class X11HotKey final : public GlobalHotKey, private QAbstractNativeEventFilter {
public:
    X11HotKey();
    ~X11HotKey() override;
    Q_DISABLE_COPY_MOVE(X11HotKey)

    // The answer is immediate: refused never runs.
    bool Register(int id, Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> pressed,
                  std::function<void()> refused) override;
    void Unregister(int id) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    struct Grab {
        quint8 keycode = 0;
        quint16 modifiers = 0;
        std::function<void()> pressed;
    };
    std::map<int, Grab> grabs_;
    bool filtering_ = false;
};

} // namespace nasdock
