/*
 * Takes single values out of a reply text and takes comma-separated lists apart. The reply is read
 * as lines of bounded length; once a line holds the marker, the second line after it supplies the
 * value. An unreadable file, an absent marker and a cut-off text come back as empty. The list
 * functions share no state with the scan: lookups walk a view of the list, while popping rewrites
 * the caller's list.
 */
#include "admin/reply_scanner.h"

#include <QFile>

#include <vector>

namespace nasdock {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

QByteArrayView SkipSpace(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return text.sliced(i);
}

// Reads the reply as text lines: CR LF becomes LF, a line ends after its LF or after
// kReplyLineChars characters.
class LineReader {
public:
    explicit LineReader(QByteArrayView text) : text_(text) {}

    // False means the text is used up: even a blank line holds its LF and so is not empty.
    bool Next(QByteArray &line)
    {
        line.clear();
        while (pos_ < text_.size() && line.size() < kReplyLineChars) {
            char c = text_[pos_++];
            // A CR LF pair counts as one character towards the length limit; a CR with no LF after
            // it stays in the line.
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
                c = text_[pos_++];
            line.append(c);
            if (c == '\n')
                break;
        }
        return !line.isEmpty();
    }

    // Whether the whole text has been read.
    bool AtEnd() const { return pos_ >= text_.size(); }

private:
    QByteArrayView text_;
    qsizetype pos_ = 0;
};

// Walks a list item by item.
class ListWalker {
public:
    explicit ListWalker(QByteArrayView list) : rest_(list) {}

    bool AtEnd() const { return done_; }

    QByteArrayView Next()
    {
        // A trailing comma yields an empty last item: "a," gives "a" and then "".
        const qsizetype comma = rest_.indexOf(',');
        if (comma < 0) {
            done_ = true;
            return rest_;
        }
        const QByteArrayView item = rest_.first(comma);
        rest_ = SkipSpace(rest_.sliced(comma + 1));
        return item;
    }

private:
    QByteArrayView rest_;
    bool done_ = false;
};

} // namespace

QByteArray ScanReplyText(QByteArrayView reply, QByteArrayView marker)
{
    LineReader reader(reply);
    QByteArray line;
    bool found = false;
    while (reader.Next(line)) {
        if (line.contains(marker)) {
            found = true;
            break;
        }
    }
    if (!found)
        return {};
    // A reply that ends before its value line, or inside it, was cut off: a marker counts only
    // with the value that stands below it.
    for (int i = 0; i < 2; ++i) {
        // For the lines marker, x, value the first pass reads x and the second the value. An
        // overlong line in between counts as several.
        if (!reader.Next(line))
            return {};
    }
    const qsizetype open = line.indexOf('[');
    const bool closed = open >= 0 && line.indexOf(']', open) >= 0;
    // At the end of the text a missing LF may mean half a value, unless the bracket is closed:
    // ["ab gives empty, ["ab"] gives ab.
    if (reader.AtEnd() && !line.endsWith('\n') && !closed)
        return {};

    if (open < 0)
        return line;
    QByteArray value = line.sliced(open + 1);
    value.replace('"', QByteArrayView());
    const qsizetype close = value.indexOf(']');
    if (close >= 0)
        value.truncate(close);
    return value;
}

QByteArray ScanReply(const QString &replyFilePath, QByteArrayView marker, bool *missing)
{
    QFile file(replyFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (missing)
            *missing = true;
        return {};
    }
    if (missing)
        *missing = false;
    return ScanReplyText(file.readAll(), marker);
}

int ListIndexOf(QByteArrayView list, QByteArrayView key)
{
    QByteArray escaped = key.toByteArray();
    escaped.replace("'", "\\'");
    // Exact case is asked of the list as a whole, not of the matching item: "ab" in "AB,ab" gives
    // 0, because the first item then matches without regard to case.
    if (list.isEmpty() || !list.contains(escaped))
        return -1;
    ListWalker walker(list);
    for (int index = 0; !walker.AtEnd(); ++index) {
        if (EqualIgnoringAsciiCase(walker.Next(), escaped))
            return index;
    }
    return -1;
}

QByteArray ListItemAt(QByteArrayView list, int index)
{
    if (list.isEmpty() || index < 0)
        return {};
    ListWalker walker(list);
    QByteArrayView item;
    for (int i = 0; i <= index && !walker.AtEnd(); ++i)
        item = walker.Next();
    return item.toByteArray();
}

QByteArray ListPopFront(QByteArray &list)
{
    // Works on a copy, so that list can be overwritten while the item is still needed. " a, b"
    // returns "a" and leaves " b"; popping the last item leaves the list empty.
    QByteArray rest = SkipSpace(list).toByteArray();
    const qsizetype comma = rest.indexOf(',');
    if (comma < 0) {
        list.clear();
        return rest;
    }
    QByteArray item = rest.first(comma);
    list = rest.sliced(comma + 1);
    return item;
}

QByteArray ToUtf8(QByteArrayView localText)
{
    if (localText.isEmpty())
        return {};
    return QString::fromLocal8Bit(localText).toUtf8();
}

} // namespace nasdock
