// make-guide: turns the text source of a guide into an A4 PDF.
//   make-guide SOURCE.txt OUTPUT.pdf
//
// The source, one element a line (paragraphs and list items may run over several lines, up to a
// blank line or the next element):
//   % Corvantis Quorvale     the product line at the top of the first page
//   # Title                  the guide's title (once, after the product line)
//   ## Heading, ### Sub-heading
//   1. A numbered step       (numbers are counted anew in each list)
//   - A bullet point
//       indented by four     a command or file name, in a monospaced font, kept as written
//   anything else            a paragraph
// Inline, **bold** marks a label of the program's window and `code` a command.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cstdio>

namespace {

// main checks that these three families are installed before anything is laid out.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");

QFont Font(const QString &family, qreal points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat CharFormat(const QFont &font, const QColor &color = Qt::black)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(color);
    return format;
}

QTextBlockFormat BlockFormat(qreal top, qreal bottom, qreal lineHeight = 128)
{
    QTextBlockFormat format;
    format.setTopMargin(top);
    format.setBottomMargin(bottom);
    // Proportional height is a percentage: the default 128 means 1.28 times the font's own line
    // height.
    format.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
    return format;
}

// Text with **bold** and `code` spans, in the given base format.
void InsertInline(QTextCursor &cursor, const QString &text, const QTextCharFormat &base)
{
    // Both groups need at least one character and stop at the nearest closing mark. A mark without
    // its partner matches nothing and is printed as it stands.
    static const QRegularExpression span(QStringLiteral(R"(\*\*(.+?)\*\*|`(.+?)`)"));
    // End of the last span handled. In "Click **OK** now" the match covers 6 to 12: "Click " goes
    // in plain, "OK" in bold, `at` becomes 12, and " now" follows after the loop.
    qsizetype at = 0;
    for (auto it = span.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        cursor.insertText(text.mid(at, match.capturedStart() - at), base);
        QTextCharFormat format = base;
        // Group 1 has a length only if the bold alternative matched; otherwise the text is in
        // group 2.
        if (match.capturedLength(1) > 0) {
            format.setFontFamilies({kSans});
            format.setFontWeight(QFont::Bold);
            // Scaled from the base, so the sans face does not look larger than the serif around
            // it: 10 points become 9.2.
            format.setFontPointSize(base.fontPointSize() * 0.92);
            cursor.insertText(match.captured(1), format);
        } else {
            format.setFontFamilies({kMono});
            format.setFontPointSize(base.fontPointSize() * 0.9);
            cursor.insertText(match.captured(2), format);
        }
        at = match.capturedEnd();
    }
    cursor.insertText(text.mid(at), base);
}

// The finished text, with the two strings that Write also uses for the PDF's metadata and page
// footer. It must outlive its Builder, which holds a reference to it and a cursor into the
// document.
struct Guide {
    QString product;
    QString title;
    QTextDocument document;
};

// Collects one element at a time. Line recognises where an element starts and gathers its
// continuation lines; Flush writes it to the document. The last element therefore needs a Flush
// after the final line.
class Builder {
public:
    explicit Builder(Guide &guide) : guide_(guide), cursor_(&guide.document) {}

    void Line(const QString &raw)
    {
        const QString line = raw.trimmed();
        // Tested on the untrimmed line and before the other markers, so an indented "# make" is a
        // command and not a title. A line of spaces alone falls through to the blank-line case.
        if (raw.startsWith(QStringLiteral("    ")) && !line.isEmpty()) {
            // The pending element has to be written first, or it would end up below the command.
            Flush();
            // A command ends the current list, so a step after it begins a new one at 1.
            list_ = nullptr;
            Block(BlockFormat(2, 2, 115), CharFormat(Font(kMono, 9.5), QColor(0x20, 0x30, 0x60)));
            QTextBlockFormat indented = cursor_.blockFormat();
            indented.setLeftMargin(18);
            cursor_.setBlockFormat(indented);
            // Removes just the four marker spaces, so deeper indentation survives. InsertInline is
            // bypassed, which leaves asterisks and backticks literal.
            cursor_.insertText(raw.mid(4));
            // Set after the Flush above, which would clear it again.
            afterCode_ = true;
            return;
        }
        if (line.isEmpty()) {
            // Ends the element but keeps `list_`, so steps separated by blank lines go on counting
            // in one list.
            Flush();
            return;
        }
        // The number in the source is dropped: "7. Press" yields "Press", and the printed number
        // comes from the item's place in the list.
        static const QRegularExpression numbered(QStringLiteral(R"(^\d+\.\s+(.*)$)"));
        const QRegularExpressionMatch step = numbered.match(line);
        // A line with no marker is joined by one space to the element still open; with none open,
        // it starts a paragraph.
        if (line.startsWith(u'%'))
            Start(Kind::Product, line.mid(1));
        else if (line.startsWith(QStringLiteral("### ")))
            Start(Kind::SubHeading, line.mid(4));
        else if (line.startsWith(QStringLiteral("## ")))
            Start(Kind::Heading, line.mid(3));
        else if (line.startsWith(QStringLiteral("# ")))
            Start(Kind::Title, line.mid(2));
        else if (step.hasMatch())
            Start(Kind::Step, step.captured(1));
        else if (line.startsWith(QStringLiteral("- ")))
            Start(Kind::Bullet, line.mid(2));
        else if (kind_ == Kind::None)
            Start(Kind::Paragraph, line);
        else
            text_ += u' ' + line;
    }

    // Writes the pending element, if there is one, and returns to the state between elements.
    // Calling it twice in a row is harmless, since the second call finds Kind::None.
    void Flush()
    {
        const QString text = text_.trimmed();
        const QFont body = Font(kSerif, 10);
        switch (kind_) {
        case Kind::None: break;
        case Kind::Product:
            guide_.product = text;
            Block(BlockFormat(0, 4), CharFormat(Font(kSans, 13, true), QColor(0x1b, 0x4f, 0x8a)));
            cursor_.insertText(text);
            break;
        case Kind::Title:
            guide_.title = text;
            Block(BlockFormat(0, 10, 110), CharFormat(Font(kSans, 22, true)));
            cursor_.insertText(text);
            break;
        case Kind::Heading:
            Block(BlockFormat(10, 2), CharFormat(Font(kSans, 13, true), QColor(0x1b, 0x4f, 0x8a)));
            cursor_.insertText(text);
            break;
        case Kind::SubHeading:
            Block(BlockFormat(10, 2), CharFormat(Font(kSans, 11.5, true)));
            cursor_.insertText(text);
            break;
        case Kind::Paragraph:
            // Commands have a bottom margin of just 2, so a paragraph after one gets 9 above it
            // instead of 3.
            Block(BlockFormat(afterCode_ ? 9 : 3, 5), CharFormat(body));
            InsertInline(cursor_, text, CharFormat(body));
            break;
        case Kind::Step:
        case Kind::Bullet: {
            // The block must exist before the list code below, because createList and add both
            // work on the cursor's current block.
            Block(BlockFormat(1, 3), CharFormat(body));
            const auto style = kind_ == Kind::Step ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc;
            // A change between steps and bullets starts a new list even when no other element lies
            // between them.
            if (!list_ || list_->format().style() != style) {
                QTextListFormat format;
                format.setStyle(style);
                format.setIndent(1);
                list_ = cursor_.createList(format);
            } else {
                list_->add(cursor_.block());
            }
            InsertInline(cursor_, text, CharFormat(body));
            break;
        }
        }
        // Kind::None is left out, since a blank line must not end a list.
        if (kind_ != Kind::Step && kind_ != Kind::Bullet && kind_ != Kind::None)
            list_ = nullptr;
        // For the same reason `afterCode_` survives blank lines between a command and the
        // paragraph after it.
        if (kind_ != Kind::None)
            afterCode_ = false;
        kind_ = Kind::None;
        text_.clear();
    }

private:
    enum class Kind { None, Product, Title, Heading, SubHeading, Paragraph, Step, Bullet };

    void Start(Kind kind, const QString &text)
    {
        // Must come first: Flush still needs the previous element's kind and text, which the next
        // two lines overwrite.
        Flush();
        kind_ = kind;
        text_ = text;
    }

    // A new block (the document's first one is there already, empty).
    void Block(const QTextBlockFormat &format, const QTextCharFormat &charFormat)
    {
        // Inserting a block here would leave the initial empty one as a gap at the top. The
        // cursor's character format is set as well, because insertText without a format uses it.
        if (first_) {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(charFormat);
            cursor_.setCharFormat(charFormat);
            first_ = false;
            return;
        }
        cursor_.insertBlock(format, charFormat);
    }

    Guide &guide_;
    QTextCursor cursor_;
    // Owned by the document; null when the next item has to open a new list.
    QTextList *list_ = nullptr;
    Kind kind_ = Kind::None;
    QString text_;
    bool first_ = true;
    bool afterCode_ = false; // the last block was a line of a command
};

bool Write(Guide &guide, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 16, 20, 16),
                                     QPageLayout::Millimeter));
    // Must precede the measurements below, which are in pixels at this resolution.
    writer.setResolution(300);
    writer.setTitle(guide.title);
    writer.setCreator(guide.product);

    QTextDocument &document = guide.document;
    // Makes the layout use the PDF's 300 dots per inch. It has to be in place before pages are
    // counted, or the breaks would be computed for another resolution.
    document.documentLayout()->setPaintDevice(&writer);
    // The page layout already supplies the margins; the document's own would add to them.
    document.setDocumentMargin(0);
    const QRect body = writer.pageLayout().paintRectPixels(writer.resolution());
    // At 300 dots per inch, 300 * 10 / 25.4 is about 118 pixels. A4 less its margins is 265 mm
    // high, which leaves 255 mm for text.
    const qreal footer = writer.resolution() * 10 / 25.4; // 10 mm at the bottom for the page line
    const QSizeF page(body.width(), body.height() - footer);
    document.setPageSize(page);

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QFont footFont = Font(kSans, 8);
    for (int n = 0; n < document.pageCount(); ++n) {
        // The writer begins with its first page open, so a new one is needed from the second on.
        if (n > 0)
            writer.newPage();
        painter.save();
        // The document is laid out as one tall strip. For n = 2, the band from two to three page
        // heights is shifted up to the top of the sheet; the restore below keeps the shift from
        // reaching the footer or the next page.
        painter.translate(0, -n * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, n * page.height()), page));
        painter.restore();
        painter.setFont(footFont);
        painter.setPen(QColor(0x70, 0x70, 0x70));
        // The lower 5 mm of the reserved strip; the upper half stays empty between text and
        // footer.
        const QRectF line(0, body.height() - footer / 2, body.width(), footer / 2);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, guide.product + QStringLiteral(" · ") + guide.title);
        painter.drawText(line, Qt::AlignRight | Qt::AlignBottom, QString::number(n + 1));
    }
    return painter.end();
}

} // namespace

int main(int argc, char **argv)
{
    // Lets the tool run without a display, unless the caller chose a platform. It must happen
    // before QGuiApplication is constructed, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("Usage: make-guide SOURCE.txt OUTPUT.pdf\n", stderr);
        return 2;
    }
    for (const QString &family : {kSans, kSerif, kMono}) {
        // Qt silently substitutes another font for a missing one, so the family actually matched
        // is compared with the one asked for.
        if (QFontInfo(QFont(family)).family() != family) {
            std::fprintf(stderr, "make-guide: the font %s is missing (fonts-liberation2)\n", qPrintable(family));
            return 1;
        }
    }
    QFile source(arguments[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make-guide: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    Guide guide;
    Builder builder(guide);
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n'))
        builder.Line(line);
    // Writes the element still pending when the source does not end in a blank line or a command.
    builder.Flush();
    // Checked after the last Flush, because that is where the title is stored, and before Write,
    // so no PDF is created for a source without one.
    if (guide.title.isEmpty()) {
        std::fprintf(stderr, "make-guide: %s has no title line (# ...)\n", qPrintable(arguments[1]));
        return 1;
    }
    if (!Write(guide, arguments[2])) {
        std::fprintf(stderr, "make-guide: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
