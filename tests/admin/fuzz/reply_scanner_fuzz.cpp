// libFuzzer target for the reply scanner and the list helpers. The input is split at the first
// NUL byte into a marker and a reply (or a key and a list).

#include "admin/reply_scanner.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QByteArrayView head = split < 0 ? input.first(std::min<qsizetype>(input.size(), 16)) : input.first(split);
    const QByteArrayView tail = split < 0 ? input : input.sliced(split + 1);

    const QByteArray value = nasdock::ScanReplyText(tail, head);
    // A value never holds a quote when it came from brackets and never outgrows a line.
    if (value.size() > nasdock::kReplyLineChars)
        std::abort();

    const int index = nasdock::ListIndexOf(value, head);
    if (index >= 0) {
        // The item found is the key (apostrophes escaped), apart from ASCII case.
        QByteArray key = head.toByteArray();
        key.replace("'", "\\'");
        if (nasdock::ListItemAt(value, index).toLower() != key.toLower())
            std::abort();
    }

    // Popping every item consumes the list; each item holds no comma.
    QByteArray list = value;
    int count = 0;
    while (!list.isEmpty()) {
        const qsizetype before = list.size();
        if (nasdock::ListPopFront(list).contains(','))
            std::abort();
        if (list.size() >= before)
            std::abort();
        ++count;
    }
    (void)count;
    (void)nasdock::ListItemAt(tail, int(size % 7) - 1);
    (void)nasdock::ToUtf8(head);
    return 0;
}
