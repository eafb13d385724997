#pragma once

// Names from the network on a terminal. A device name comes from any device that answers the
// discovery query, a shared folder's name from any SMB server: written raw, the control
// sequences a name may hold act on the terminal (set its title, clear it, move the cursor, turn
// what follows around). nasdock-cli writes every text that carries such a name through these.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace nasdock {

enum class LineBreaks {
    Escape, // one line per record: a line break in a name is shown as \n
    Keep,   // a message whose own line breaks stay line breaks
};

// The text with its non-printable characters written as escapes: \t, \n, \r and \e; \xHH for
// the other ASCII controls; \uHHHH for the other controls and for the format characters (the
// direction overrides among them), the line and paragraph separators, lone surrogates and
// unassigned code points; \UHHHHHHHH for those above U+FFFF. Printable characters, "Büro" as
// much as "Music", stay as they are. The backslash itself is not doubled, so that network paths
// read as they are: the form is for reading, --json gives the exact text.
QString EscapeForTerminal(const QString &text, LineBreaks lineBreaks = LineBreaks::Escape);

// A message of the program with names from the network in it ("Shared folder \\\\Office\\Music
// successfully created."): the message's own line breaks stay line breaks, and every place where
// one of names stands is escaped whole, its line breaks included, so that a name never starts a
// line of its own. Where names overlap, the places of all of them are escaped.
QString EscapeMessageForTerminal(const QString &message, const QStringList &names);

// JSON text with the characters that EscapeForTerminal escapes written as JSON's \u escapes
// (QJsonDocument escapes the ASCII controls itself, but leaves DEL, the C1 controls and the
// format characters raw). The JSON means the same.
QByteArray EscapeJsonForTerminal(const QByteArray &json);

// Rows of cells as a table: every column but the last padded to its widest cell and two spaces,
// one line per row.
QString FormatTable(const std::vector<QStringList> &rows);

// The number of columns of the terminal behind a file descriptor; 0 when it is no terminal.
int TerminalColumns(int fd);

// A line of at most columns characters (counted as characters of the text): a longer one keeps
// its start and end with "…" between them.
QString FitToColumns(const QString &line, int columns);

} // namespace nasdock
