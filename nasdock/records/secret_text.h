#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <memory>

namespace nasdock {

// A credential kept in one place: every copy of a SecretText shares one buffer, which lies in
// memory of its own that core dumps leave out and is wiped when the last copy goes. While the
// process holds one it is not dumpable (no core file, no debugger of the same user), since the
// text passes through buffers of the toolkit and of libcurl that cannot be wiped; it stays so
// until it ends, as freed memory may still hold such a copy.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(QStringView text);

    bool isEmpty() const;
    // The stored characters themselves, valid while this copy lives. What is made from them for
    // the moment of use (the bytes of a request) is wiped (WipeText) when done.
    QStringView View() const;
    // The longest beginning whose UTF-8 form fits in maxBytes: this one itself when it fits.
    SecretText Fitted(qsizetype maxBytes) const;
    // Whether both are copies of the same stored text (the same buffer, not only equal text).
    bool SharesBufferWith(const SecretText &other) const;

    // Equal texts, wherever they are kept.
    friend bool operator==(const SecretText &a, const SecretText &b);
    friend bool operator==(const SecretText &a, QStringView b);

private:
    class Buffer;
    std::shared_ptr<const Buffer> buffer_;
};

// Makes the process not dumpable from now to its end (no core file, no debugger of the same
// user). The programs call it first thing, before any password can be typed: a password passes
// through the toolkit's and the terminal's buffers before it becomes a SecretText, and those
// copies cannot be wiped.
void KeepProcessFromDumps();

// Overwrites the characters of a string this owner alone holds, then empties it. A string shared
// with other owners is only emptied: its characters belong to them too.
void WipeText(QString &text);
void WipeText(QByteArray &bytes);

} // namespace nasdock
