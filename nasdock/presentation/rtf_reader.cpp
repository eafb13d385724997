/*
 * Reads RTF bytes in one forward pass into paragraphs and runs, then renders that model as HTML.
 * Parser::Run dispatches on the next byte: braces push and pop group state, a backslash leads
 * through ControlSequence to a control word or symbol, and other bytes become characters. The
 * current group's destination decides whether a character lands in a run, a list marker, the
 * colour table or nowhere. Paragraph settings live outside the group stack and are stamped on a
 * paragraph when EndParagraph closes it. ToHtml then walks the finished document and needs nothing
 * from the parser.
 */
#include "presentation/rtf_reader.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace nasdock {

QChar Cp1252ToUnicode(unsigned char b)
{
    // 0x80..0x9F differ from Latin-1; the rest of the code page is Latin-1.
    static constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                       0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (b >= 0x80 && b <= 0x9F)
        return QChar(kHigh[b - 0x80]);
    return QChar(char16_t(b));
}

// Joins the runs alone. The list marker is kept apart in `marker`, so an item numbered "1." gives
// its text without the number.
QString RtfParagraph::PlainText() const
{
    QString text;
    for (const RtfRun &run : runs)
        text += run.text;
    return text;
}

QString RtfDocument::PlainText() const
{
    QStringList lines;
    for (const RtfParagraph &p : paragraphs)
        lines << p.PlainText();
    return lines.join(u'\n');
}

namespace {

// Where the characters of a group go. Text builds runs, PnText collects the list marker,
// ColourTable looks for the ';' that ends an entry, and Skip and Pn drop characters, though Pn
// still watches for the bullet word.
enum class Destination { Text, Skip, ColourTable, PnText, Pn };

// Settings that end with their group: OpenGroup copies them inward and CloseGroup drops the copy.
// A nested group therefore inherits a Skip destination, which is how a whole skipped subtree stays
// silent.
struct GroupState {
    RtfCharFormat format;
    int colourIndex = 0;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;    // \ucN: fallback characters after each \uN
    bool ignorable = false; // the group began with \*
};

struct ParagraphProps {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool listBullet = false; // a {\*\pn ... \pnlvlblt} is in force until \pard
};

// Destinations dropped even without a leading \*. The match is exact and case-sensitive.
bool IsSkippedDestination(const QByteArray &word)
{
    static const char *const kSkipped[] = {
        "fonttbl",      "filetbl",   "stylesheet",        "info",      "pict",
        "object",       "listtable", "listoverridetable", "revtbl",    "rsidtbl",
        "header",       "headerl",   "headerr",           "headerf",   "footer",
        "footerl",      "footerr",   "footerf",           "footnote",  "xe",
        "tc",           "txe",       "nonshppict",        "themedata", "colorschememapping",
        "latentstyles", "datastore", "generator"};
    for (const char *s : kSkipped)
        if (word == s)
            return true;
    return false;
}

// Single-use parser: Run advances pos_ to the end and moves the document out, so make one per
// input. It holds a view of the bytes, which must stay alive until Run returns.
class Parser {
public:
    explicit Parser(QByteArrayView in) : in_(in) { stack_.push_back(GroupState{}); }

    RtfDocument Run()
    {
        while (pos_ < in_.size()) {
            const unsigned char c = static_cast<unsigned char>(in_[pos_++]);
            if (c == '{') {
                OpenGroup();
            } else if (c == '}') {
                // Bytes after the outermost closing brace are not read.
                if (CloseGroup())
                    break; // the document's outermost group has ended
            } else if (c == '\\') {
                ControlSequence();
            } else if (c == '\r' || c == '\n' || c == 0) {
                // line ends in the file carry no meaning
            } else {
                Char(Cp1252ToUnicode(c));
            }
        }
        // Flushes a last paragraph that had no closing \par.
        EndParagraph(/*atEnd=*/true);
        return std::move(doc_);
    }

private:
    GroupState &State() { return stack_.back(); }

    void OpenGroup()
    {
        pendingSkip_ = 0;
        ++depth_;
        // depth_ counts every open group, while the stack stops growing at kMaxGroupDepth + 1
        // entries. Up to the limit the stack size equals depth_ + 1; past it the size is smaller,
        // and that comparison tells the other methods that the current group has no state of its
        // own.
        if (stack_.size() <= RtfReader::kMaxGroupDepth) {
            GroupState inner = stack_.back();
            inner.ignorable = false;
            stack_.push_back(inner);
        }
    }

    // Returns true when the outermost group closed.
    bool CloseGroup()
    {
        pendingSkip_ = 0;
        // Returning before the pop keeps stack_[0] in place, so State() always has an entry to
        // return.
        if (depth_ == 0)
            return false; // a stray brace
        if (stack_.size() == static_cast<size_t>(depth_) + 1) {
            // The last colour may lack its ';'. This must happen before the pop, while the
            // destination is still known.
            if (State().destination == Destination::ColourTable)
                FinishColour(/*onlyIfSet=*/true);
            stack_.pop_back();
        }
        --depth_;
        return depth_ == 0;
    }

    void ControlSequence()
    {
        if (pos_ >= in_.size())
            return;
        const unsigned char c = static_cast<unsigned char>(in_[pos_]);
        if (!IsLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < in_.size() && IsLetter(static_cast<unsigned char>(in_[pos_]))) {
            // Letters past 32 are consumed but not stored, so an overlong word uses bounded memory
            // and its tail does not leak into the text.
            if (word.size() < 32)
                word += in_[pos_];
            ++pos_;
        }
        bool hasParam = false;
        bool negative = false;
        qint64 value = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
            hasParam = true;
            // Saturates at the largest int, so a long digit string cannot overflow and the negated
            // value still fits in an int.
            value = std::min<qint64>(value * 10 + (in_[pos_] - '0'), 0x7FFFFFFF);
            ++pos_;
        }
        // One space directly after a control word ends it and is not text; a second space would
        // be.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        const int param = static_cast<int>(negative ? -value : value);
        ControlWord(word, hasParam, param);
    }

    static bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void ControlSymbol(unsigned char c)
    {
        switch (c) {
        case '\'': {
            // A truncated escape at the end of input consumes what is left, which ends the loop in
            // Run.
            if (pos_ + 2 > in_.size()) {
                pos_ = in_.size();
                return;
            }
            const int hi = HexValue(in_[pos_]);
            const int lo = HexValue(in_[pos_ + 1]);
            pos_ += 2;
            if (hi < 0 || lo < 0)
                return;
            Char(Cp1252ToUnicode(static_cast<unsigned char>(hi * 16 + lo)));
            return;
        }
        case '*':
            // Marks the group so that the next control word is taken as a destination. Past the
            // nesting limit the mark would land on an outer group, so it is left out.
            if (stack_.size() == static_cast<size_t>(depth_) + 1)
                State().ignorable = true;
            return;
        case '\\':
        case '{':
        case '}': Char(QChar(char16_t(c))); return;
        case '~': Char(QChar(char16_t(0x00A0))); return;
        case '_': Char(QChar(char16_t(0x2011))); return;
        // A backslash before a line end means \par. For CR LF the CR makes the paragraph, and Run
        // then ignores the LF.
        case '\r':
        case '\n': ControlWord("par", false, 0); return;
        default:
            // \- (optional hyphen), \| \: and unknown symbols show nothing, but still use up a
            // fallback character after \uN.
            if (pendingSkip_ > 0)
                --pendingSkip_;
            return;
        }
    }

    void ControlWord(const QByteArray &word, bool hasParam, int param)
    {
        GroupState &st = State();
        // False past the nesting limit, where `st` belongs to an outer group and must not have its
        // destination changed.
        const bool inTracked = stack_.size() == static_cast<size_t>(depth_) + 1;

        if (pendingSkip_ > 0 && word != "u") {
            // A control word inside the fallback text of \uN stands for one fallback character.
            --pendingSkip_;
            if (word == "bin" && hasParam)
                SkipBinary(param);
            return;
        }

        // Destinations.
        if (word == "colortbl" || word == "pntext" || word == "pn" || IsSkippedDestination(word) || st.ignorable) {
            if (!inTracked) {
                // Past the nesting limit the group shares an outer state: never redirect it.
                if (word == "bin" && hasParam)
                    SkipBinary(param);
                return;
            }
            if (word == "colortbl") {
                st.destination = Destination::ColourTable;
                colour_ = {};
            } else if (word == "pntext") {
                // Only visible text may switch to a marker. Inside a group that is already skipped
                // or otherwise redirected the word leads to Skip, so hidden content cannot leak
                // out.
                st.destination = st.destination == Destination::Text ? Destination::PnText : Destination::Skip;
                if (st.destination == Destination::PnText) {
                    markerSeen_ = true;
                    marker_.clear();
                }
            } else if (word == "pn") {
                st.destination = st.destination == Destination::Text ? Destination::Pn : Destination::Skip;
            } else {
                // Reached by the listed names and by an unrecognised word after \*, so an unknown
                // optional destination disappears with its contents.
                st.destination = Destination::Skip;
            }
            st.ignorable = false;
            if (word == "bin" && hasParam)
                SkipBinary(param);
            return;
        }

        // Comes before the destination switch because binary data may hold braces and backslashes.
        // It has to be jumped over even in a skipped group, or those bytes would upset the group
        // count.
        if (word == "bin") {
            if (hasParam)
                SkipBinary(param);
            return;
        }

        // Words in the non-text destinations return here, so formatting inside them does not touch
        // para_ or the character format.
        switch (st.destination) {
        case Destination::Skip: return;
        case Destination::ColourTable:
            if (word == "red" || word == "green" || word == "blue") {
                int &component = word == "red" ? colour_.r : word == "green" ? colour_.g : colour_.b;
                // Marks the entry as given, which tells an explicit black, \red0\green0\blue0,
                // from an empty automatic entry.
                component = std::clamp(param, 0, 255);
                colour_.set = true;
            }
            return;
        case Destination::Pn:
            if (word == "pnlvlblt")
                para_.listBullet = true;
            return;
        case Destination::PnText:
            if (word == "bullet")
                marker_ += QChar(char16_t(0x2022));
            else if (word == "u" && hasParam)
                Unicode(param);
            else if (word == "uc")
                st.unicodeSkip = std::clamp(param, 0, 16);
            return;
        case Destination::Text: break;
        }

        // Character formatting.
        if (word == "plain") {
            st.format = RtfCharFormat{};
            st.colourIndex = 0;
        } else if (word == "b") {
            // A bare \b turns bold on, \b0 turns it off. \i and the underline words work the same
            // way.
            st.format.bold = !hasParam || param != 0;
        } else if (word == "i") {
            st.format.italic = !hasParam || param != 0;
        } else if (word == "ulnone") {
            st.format.underline = false;
        } else if (word.startsWith("ul") && word != "ulc") {
            st.format.underline = !hasParam || param != 0;
        } else if (word == "fs") {
            if (hasParam && param > 0)
                st.format.fontSize = std::clamp(param, 2, 1000);
        } else if (word == "cf") {
            // Stores the index, not the colour; Char looks it up when text arrives.
            st.colourIndex = hasParam ? param : 0;
        } else if (word == "uc") {
            st.unicodeSkip = std::clamp(param, 0, 16);
        } else if (word == "u") {
            if (hasParam)
                Unicode(param);
        }
        // Paragraph formatting.
        else if (word == "pard") {
            // Also clears listBullet, which ends a list started by \pnlvlblt.
            para_ = ParagraphProps{};
        } else if (word == "ql") {
            para_.alignment = RtfAlignment::Left;
        } else if (word == "qc") {
            para_.alignment = RtfAlignment::Centre;
        } else if (word == "qr") {
            para_.alignment = RtfAlignment::Right;
        } else if (word == "qj") {
            para_.alignment = RtfAlignment::Justify;
        } else if (word == "li") {
            para_.leftIndent = std::clamp(param, -31680, 31680);
        } else if (word == "fi") {
            para_.firstIndent = std::clamp(param, -31680, 31680);
        } else if (word == "sb") {
            para_.spaceBefore = std::clamp(param, 0, 31680);
        } else if (word == "sa") {
            para_.spaceAfter = std::clamp(param, 0, 31680);
        }
        // Breaks and special characters.
        else if (word == "par" || word == "sect" || word == "page" || word == "row") {
            EndParagraph(false);
        } else if (word == "line") {
            Char(u'\n');
        } else if (word == "tab" || word == "cell") {
            Char(u'\t');
        } else if (word == "bullet") {
            Char(QChar(char16_t(0x2022)));
        } else if (word == "emdash") {
            Char(QChar(char16_t(0x2014)));
        } else if (word == "endash") {
            Char(QChar(char16_t(0x2013)));
        } else if (word == "lquote") {
            Char(QChar(char16_t(0x2018)));
        } else if (word == "rquote") {
            Char(QChar(char16_t(0x2019)));
        } else if (word == "ldblquote") {
            Char(QChar(char16_t(0x201C)));
        } else if (word == "rdblquote") {
            Char(QChar(char16_t(0x201D)));
        } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
            Char(u' ');
        }
        // Anything else is a word we do not know: ignored.
    }

    void Unicode(int param)
    {
        // The parameter is a signed 16-bit number, so codes above 32767 come as negatives: -3913 +
        // 65536 = 61623, or U+F0B7.
        const int code = param < 0 ? param + 65536 : param;
        if (code > 0 && code <= 0xFFFF)
            Char(QChar(char16_t(code)), /*fromUnicode=*/true);
        pendingSkip_ = State().unicodeSkip;
    }

    void SkipBinary(int count)
    {
        if (count <= 0)
            return;
        // Clamped to the input, so a count larger than the remaining data just ends the parse.
        pos_ = std::min<qsizetype>(in_.size(), pos_ + count);
    }

    void Char(QChar ch, bool fromUnicode = false)
    {
        // Fallback characters are dropped before the destination is looked at, so this works alike
        // in runs and markers.
        if (!fromUnicode && pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        GroupState &st = State();
        switch (st.destination) {
        case Destination::Text: break;
        case Destination::PnText:
            // The tab that separates a marker from the item text is not part of the marker.
            if (ch != u'\t')
                marker_ += ch;
            return;
        case Destination::ColourTable:
            if (ch == u';')
                FinishColour(false);
            return;
        case Destination::Skip:
        case Destination::Pn: return;
        }
        RtfCharFormat format = st.format;
        format.colour = -1;
        // Index 0, a negative index and one past the table keep the default colour. The lookup
        // happens per character, so the table has to come before the text that uses it.
        if (st.colourIndex > 0 && st.colourIndex < doc_.colourTable.size())
            format.colour = doc_.colourTable[st.colourIndex];
        // Extends the last run while the format is unchanged, so a run is split only where the
        // formatting really differs, not at every group or control word.
        if (!current_.runs.isEmpty() && current_.runs.back().format == format)
            current_.runs.back().text += ch;
        else
            current_.runs.push_back(RtfRun{QString(ch), format});
    }

    void FinishColour(bool onlyIfSet)
    {
        if (onlyIfSet && !colour_.set)
            return;
        // An entry without components is stored as -1 to keep later indices right. In
        // \colortbl;\red255\green0\blue0; the first ';' stores -1 at index 0 and the second
        // 0xFF0000 at index 1, which \cf1 then picks.
        doc_.colourTable.push_back(colour_.set ? (colour_.r << 16 | colour_.g << 8 | colour_.b) : -1);
        colour_ = {};
    }

    void EndParagraph(bool atEnd)
    {
        // Avoids an extra empty paragraph when the text already ended with \par. Elsewhere an
        // empty paragraph is kept as a blank line.
        if (atEnd && current_.runs.isEmpty() && !markerSeen_)
            return;
        // Settings are read when the paragraph ends, so \qc placed after some of its text still
        // centres the whole paragraph. para_ is not reset, and the next paragraph inherits it.
        current_.alignment = para_.alignment;
        current_.leftIndent = para_.leftIndent;
        current_.firstIndent = para_.firstIndent;
        current_.spaceBefore = para_.spaceBefore;
        current_.spaceAfter = para_.spaceAfter;
        current_.bullet = para_.listBullet || markerSeen_;
        current_.marker = markerSeen_ ? marker_.trimmed() : QString();
        doc_.paragraphs.push_back(std::move(current_));
        current_ = RtfParagraph{};
        // The marker belongs to one paragraph, whereas listBullet carries on until \pard.
        markerSeen_ = false;
        marker_.clear();
    }

    struct PendingColour {
        int r = 0, g = 0, b = 0;
        bool set = false;
    };

    QByteArrayView in_;
    qsizetype pos_ = 0;
    qsizetype depth_ = 0;
    std::vector<GroupState> stack_; // [0] is outside every group; at most kMaxGroupDepth + 1
    int pendingSkip_ = 0;           // fallback characters still to skip after \uN
    PendingColour colour_;
    ParagraphProps para_;
    RtfParagraph current_;
    bool markerSeen_ = false;
    QString marker_;
    RtfDocument doc_;
};

// Dividing by 2.0 keeps half sizes: 23 half-points become 11.5pt.
QString Points(int halfPoints)
{
    return QString::number(halfPoints / 2.0) + QStringLiteral("pt");
}
// 1440 / 96 = 15 twips to a pixel; integer division cuts towards zero, so 720 gives 48 and 14
// gives 0.
int Pixels(int twips)
{
    return twips / 15;
} // 1440 twips per inch, 96 pixels per inch

// True when HTML's own bullet can stand in for the marker: no marker text, or a single bullet-like
// character. A marker such as "1." fails the test and is written out as text by ToHtml.
bool IsBulletMarker(const QString &marker)
{
    static const QString kBullets = QStringLiteral("\u2022\u00B7-o\u25AA\u25CF\u2013*");
    return marker.isEmpty() || (marker.size() == 1 && kBullets.contains(marker[0]));
}

QString RunHtml(const RtfRun &run)
{
    QString style = QStringLiteral("font-size:") + Points(run.format.fontSize) + u';';
    if (run.format.bold)
        style += QStringLiteral(" font-weight:700;");
    if (run.format.italic)
        style += QStringLiteral(" font-style:italic;");
    if (run.format.underline)
        style += QStringLiteral(" text-decoration:underline;");
    if (run.format.colour >= 0)
        style += QStringLiteral(" color:#%1;").arg(run.format.colour, 6, 16, QLatin1Char('0'));
    // Escaping must come before the line breaks go in, or the <br /> tags would be escaped too.
    QString text = run.text.toHtmlEscaped();
    text.replace(u'\n', QStringLiteral("<br />"));
    // Both arguments go in with one arg call, so a "%1" or "%2" in the help text itself is not
    // replaced.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
}

QString ParagraphStyle(const RtfParagraph &p, bool inList)
{
    QString style =
        QStringLiteral("margin-top:%1px; margin-bottom:%2px;").arg(Pixels(p.spaceBefore)).arg(Pixels(p.spaceAfter));
    // List items get no indents of their own; the surrounding <ul> places them. Elsewhere a
    // negative left indent becomes 0, while a negative first-line indent is kept for hanging
    // indents.
    if (!inList) {
        style += QStringLiteral(" margin-left:%1px; text-indent:%2px;")
                     .arg(std::max(0, Pixels(p.leftIndent)))
                     .arg(Pixels(p.firstIndent));
    }
    return style;
}

QString AlignAttribute(RtfAlignment a)
{
    switch (a) {
    case RtfAlignment::Centre: return QStringLiteral(" align=\"center\"");
    case RtfAlignment::Right: return QStringLiteral(" align=\"right\"");
    case RtfAlignment::Justify: return QStringLiteral(" align=\"justify\"");
    case RtfAlignment::Left: break;
    }
    return {};
}

} // namespace

RtfDocument RtfReader::Read(QByteArrayView rtf)
{
    return Parser(rtf).Run();
}

// Builds the page paragraph by paragraph, with inList recording whether a <ul> is open. The
// pre-wrap style keeps the tabs and repeated spaces of the runs.
QString RtfReader::ToHtml(const RtfDocument &document)
{
    QString html = QStringLiteral("<html><body style=\"white-space:pre-wrap;\">\n");
    bool inList = false;
    for (const RtfParagraph &p : document.paragraphs) {
        const bool listItem = p.bullet && IsBulletMarker(p.marker);
        // Neighbouring bullet items share one list. Two bullets followed by plain text give <ul>,
        // two <li>, </ul>, <p>.
        if (listItem && !inList) {
            html += QStringLiteral("<ul style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                   "-qt-list-indent:1;\">\n");
            inList = true;
        } else if (!listItem && inList) {
            html += QStringLiteral("</ul>\n");
            inList = false;
        }
        const QString tag = listItem ? QStringLiteral("li") : QStringLiteral("p");
        QString body;
        if (p.bullet && !listItem)
            body += p.marker.toHtmlEscaped() + u' ';
        for (const RtfRun &run : p.runs)
            body += RunHtml(run);
        QString style = ParagraphStyle(p, listItem);
        // A paragraph without content gets a line break as its body, so that it keeps its height
        // as a blank line.
        if (body.isEmpty()) {
            style += QStringLiteral(" -qt-paragraph-type:empty;");
            body = QStringLiteral("<br />");
        }
        html += QStringLiteral("<%1%2 style=\"%3\">%4</%1>\n").arg(tag, AlignAttribute(p.alignment), style, body);
    }
    // Closes a list that runs to the end of the document.
    if (inList)
        html += QStringLiteral("</ul>\n");
    html += QStringLiteral("</body></html>\n");
    return html;
}

} // namespace nasdock
