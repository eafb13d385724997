#include "cli/terminal_text.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace nasdock {

namespace {

// Whether a terminal shows the code point as a character of its own: the controls, the format
// characters, the line and paragraph separators, surrogates and unassigned code points it may
// act on, or show as nothing. Private-use characters show as the font draws them.
bool Printable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
    }
}

QString Hex(char32_t c, int digits)
{
    return QString::number(uint(c), 16).rightJustified(digits, u'0');
}

// Calls each(code point, its text) for every code point of text; a surrogate without its pair
// is a code point of its own.
template <typename Each> void ForEachCodePoint(const QString &text, Each each)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            each(QChar::surrogateToUcs4(unit, text.at(i + 1)), QStringView(text).sliced(i, 2));
            ++i;
        } else {
            each(char32_t(unit.unicode()), QStringView(text).sliced(i, 1));
        }
    }
}

} // namespace

QString EscapeForTerminal(const QString &text, LineBreaks lineBreaks)
{
    QString shown;
    shown.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c, QStringView chars) {
        if (c == u'\n' && lineBreaks == LineBreaks::Keep)
            shown += u'\n';
        else if (Printable(c))
            shown += chars;
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (c == 0x1b)
            shown += QLatin1String("\\e");
        else if (c < 0x80)
            shown += QLatin1String("\\x") + Hex(c, 2);
        else if (c <= 0xffff)
            shown += QLatin1String("\\u") + Hex(c, 4);
        else
            shown += QLatin1String("\\U") + Hex(c, 8);
    });
    return shown;
}

QString EscapeMessageForTerminal(const QString &message, const QStringList &names)
{
    std::vector<bool> inName(size_t(message.size()), false);
    for (const QString &name : names) {
        // A name that shows as it is needs no place of its own.
        if (name.isEmpty() || EscapeForTerminal(name) == name)
            continue;
        for (qsizetype at = message.indexOf(name); at >= 0; at = message.indexOf(name, at + 1))
            std::fill_n(inName.begin() + at, name.size(), true);
    }
    QString shown;
    for (qsizetype start = 0, end = 0; start < message.size(); start = end) {
        const bool name = inName[size_t(start)];
        for (end = start; end < message.size() && inName[size_t(end)] == name;)
            ++end;
        shown += EscapeForTerminal(message.sliced(start, end - start), name ? LineBreaks::Escape : LineBreaks::Keep);
    }
    return shown;
}

QByteArray EscapeJsonForTerminal(const QByteArray &json)
{
    const QString text = QString::fromUtf8(json);
    QString shown;
    shown.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c, QStringView chars) {
        // The line breaks of the layout; inside strings QJsonDocument has escaped them.
        if (c == u'\n' || Printable(c)) {
            shown += chars;
            return;
        }
        for (const QChar unit : chars)
            shown += QLatin1String("\\u") + Hex(unit.unicode(), 4);
    });
    return shown.toUtf8();
}

QString FormatTable(const std::vector<QStringList> &rows)
{
    std::vector<qsizetype> widths;
    for (const QStringList &row : rows) {
        widths.resize(std::max(widths.size(), size_t(row.size())));
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
    }
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            text += c + 1 < row.size() ? row[c].leftJustified(widths[size_t(c)] + 2) : row[c];
        text += u'\n';
    }
    return text;
}

int TerminalColumns(int fd)
{
    if (isatty(fd) != 1)
        return 0;
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return 80;
    return size.ws_col;
}

QString FitToColumns(const QString &line, int columns)
{
    if (columns <= 1 || line.size() <= columns)
        return line;
    const int head = (columns - 1) / 2;
    const int tail = columns - 1 - head;
    return line.left(head) + QChar(0x2026) + line.right(tail);
}

} // namespace nasdock
