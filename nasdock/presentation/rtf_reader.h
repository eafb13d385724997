#pragma once

// RtfReader: reads the RTF subset our help pages use into a small document model and turns that
// model into the rich-text HTML that QTextBrowser shows.
//
// Understood: paragraphs (\par, \pard, alignment \ql \qc \qr \qj, indents \li \fi, spacing \sb \sa),
// character formatting (\plain, \b, \i, \ul / \ulnone, \fs in half-points, \cf with the colour
// table), bullets (\pntext, {\*\pn ... \pnlvlblt ...}, \bullet), \line, \tab, the escapes \\ \{ \}
// \~ \- \_ and \'xx (Windows-1252), \uN with \ucN fallback skipping, the typographic words
// (\emdash, \lquote, ...), groups. Everything else is ignored: unknown control words, the font table,
// style sheet, info and picture groups, every {\* ...} destination, \binN data.
//
// Paragraph formatting holds from where it is set until \pard, also past the end of a group, as
// word processors write it; character formatting belongs to its group.
//
// The reader never fails: unbalanced or truncated input gives whatever was read so far, nesting
// deeper than kMaxGroupDepth shares the innermost tracked state, and nothing recurses.

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace nasdock {

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSize = 24; // half-points, as \fs gives them
    int colour = -1;   // 0xRRGGBB, or -1 for the default text colour

    bool operator==(const RtfCharFormat &) const = default;
};

struct RtfRun {
    QString text; // may hold '\t' and '\n' (a \line break)
    RtfCharFormat format;
};

enum class RtfAlignment { Left, Centre, Right, Justify };

struct RtfParagraph {
    QList<RtfRun> runs;
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;  // twips
    int firstIndent = 0; // twips, negative for a hanging indent
    int spaceBefore = 0; // twips
    int spaceAfter = 0;  // twips
    bool bullet = false; // part of a bulleted list
    QString marker;      // the list marker text of \pntext ("•", "1." ...), empty if none

    QString PlainText() const;
};

struct RtfDocument {
    QList<int> colourTable; // 0xRRGGBB, -1 for an "auto" entry
    QList<RtfParagraph> paragraphs;

    QString PlainText() const; // paragraphs joined by '\n'
};

class RtfReader {
public:
    static constexpr int kMaxGroupDepth = 200;

    static RtfDocument Read(QByteArrayView rtf);

    // Rich text for QTextBrowser::setHtml. Sizes of \fs become points, twips become pixels at 96 dpi.
    static QString ToHtml(const RtfDocument &document);
};

// The character of byte b in Windows-1252 (undefined bytes map to U+FFFD).
QChar Cp1252ToUnicode(unsigned char b);

} // namespace nasdock
