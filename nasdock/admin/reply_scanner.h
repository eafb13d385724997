#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace nasdock {

// Longest line the scanner reads at once; a longer line is read as several.
inline constexpr qsizetype kReplyLineChars = 259;

// The value that stands two lines below the first line holding marker (exact case) in the
// reply text. CR LF reads as one LF and every line keeps its LF. A value line with "[" gives
// the text after it without double quotes, cut before the next "]"; one without "[" gives the
// whole line. No marker: empty. A text that ends before the value line, or inside a value line
// that has no closing "]", is cut off and gives empty too.
QByteArray ScanReplyText(QByteArrayView reply, QByteArrayView marker);

// ScanReplyText on the reply file. When it cannot be opened the value is empty and *missing
// (if given) is set; otherwise *missing is cleared.
QByteArray ScanReply(const QString &replyFilePath, QByteArrayView marker, bool *missing = nullptr);

// Lists are texts of items separated by ","; after each comma leading white space is skipped.

// Position of the item equal to key (an apostrophe in key is first written as backslash-
// apostrophe; the key must occur in the list text in exact case; items are compared without
// regard to ASCII case); -1 when none.
int ListIndexOf(QByteArrayView list, QByteArrayView key);

// The item at index; the last item when the list is shorter; empty for an empty list or a
// negative index.
QByteArray ListItemAt(QByteArrayView list, int index);

// Removes and returns the first item: leading white space of the list is dropped first, the
// white space after the comma stays for the next call.
QByteArray ListPopFront(QByteArray &list);

// Text in the locale's character set to UTF-8 (identity on UTF-8 systems).
QByteArray ToUtf8(QByteArrayView localText);

} // namespace nasdock
