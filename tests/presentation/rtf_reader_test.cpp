/*
 * Feeds small RTF strings to RtfReader and checks the paragraphs, runs and colour table that come
 * back, and for two of them the HTML as well. Most tests go through the local Read helper; those
 * that build or cut their input call RtfReader::Read with a byte array or view. The later tests
 * give it broken, cut-off or very deeply nested input, where the text outside the damage must
 * survive.
 */
#include "presentation/help_page.h"
#include "presentation/rtf_reader.h"

#include <gtest/gtest.h>

namespace nasdock {
namespace {

// The view is made from a C string, so it ends at the first NUL byte; input with a NUL inside
// needs an explicit length.
RtfDocument Read(const char *rtf)
{
    return RtfReader::Read(QByteArrayView(rtf));
}

// The runs of a document as "text[flags]" where flags are b, i, u and the font size.
std::vector<std::string> Runs(const RtfDocument &doc)
{
    // Runs of all paragraphs go into one flat list, so paragraph breaks don't show in it; a test
    // that cares about them must check the paragraph count as well.
    std::vector<std::string> out;
    for (const RtfParagraph &p : doc.paragraphs) {
        for (const RtfRun &r : p.runs) {
            std::string s = r.text.toStdString() + "[";
            if (r.format.bold)
                s += "b";
            if (r.format.italic)
                s += "i";
            if (r.format.underline)
                s += "u";
            s += std::to_string(r.format.fontSize) + "]";
            out.push_back(s);
        }
    }
    return out;
}

TEST(RtfReader, CharacterFormattingAndGroups)
{
    const RtfDocument doc = Read("{\\rtf1\\ansi\\fs20 plain {\\b bold {\\i both}} \\ul under\\ulnone  \\i1 it\\i0  "
                                 "\\b\\fs32 big\\plain  reset\\par}");
    const std::vector<std::string> expected = {"plain [20]", "bold [b20]", "both[bi20]", " [20]",    "under[u20]",
                                               " [20]",      "it[i20]",    " [20]",      "big[b32]", " reset[24]"};
    EXPECT_EQ(Runs(doc), expected);
    ASSERT_EQ(doc.paragraphs.size(), 1);
}

TEST(RtfReader, ColourTable)
{
    // The empty entry before the first semicolon is the automatic colour, stored as -1. \cf7
    // points past the three entries and falls back to -1 too.
    const RtfDocument doc = Read("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                                 "\\cf1 red\\cf2 navy\\cf0 auto\\cf7 missing\\par}");
    EXPECT_EQ(doc.colourTable, (QList<int>{-1, 0xFF0000, 0x000080}));
    ASSERT_EQ(doc.paragraphs.size(), 1);
    const auto &runs = doc.paragraphs[0].runs;
    // Three runs, not four: "auto" and "missing" end up with equal formats, so they are joined
    // into one run.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].format.colour, 0xFF0000);
    EXPECT_EQ(runs[1].format.colour, 0x000080);
    EXPECT_EQ(runs[2].text, QStringLiteral("automissing"));
    EXPECT_EQ(runs[2].format.colour, -1);
}

TEST(RtfReader, EscapesAndUnicode)
{
    struct {
        const char *rtf;
        const char16_t *text;
    } cases[] = {
        {"{\\rtf1 caf\\'e9 \\'80 \\'93q\\'94}", u"café € “q”"},
        {"{\\rtf1 \\u8364?5}", u"€5"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", u"€x"},
        {"{\\rtf1\\uc0 \\u8364 x}", u"€x"},
        {"{\\rtf1 \\u-3913?}", u"\uF0B7"},
        {"{\\rtf1 {\\uc3 \\u233 ab}c}", u"éc"}, // a brace ends the fallback
        {"{\\rtf1 a\\{b\\}c\\\\d\\~e}", u"a{b}c\\d\u00A0e"},
        {"{\\rtf1 \\lquote x\\rquote  \\emdash  \\bullet}", u"‘x’ — •"},
        {"{\\rtf1 \\'zz\\'4}", u""}, // broken escapes show nothing
    };
    for (const auto &c : cases)
        EXPECT_EQ(Read(c.rtf).PlainText(), QString::fromUtf16(c.text)) << c.rtf;
}

TEST(RtfReader, ParagraphsLinesAndTabs)
{
    // \line stays inside its paragraph as a newline character, while the raw newline after \par is
    // not text. Paragraph settings last until \pard resets them, and the last paragraph counts
    // although no \par closes it.
    const RtfDocument doc = Read("{\\rtf1 one\\line two\\tab three\\par\n\\qc\\sb120\\li360 centred\\par\\pard left}");
    ASSERT_EQ(doc.paragraphs.size(), 3);
    EXPECT_EQ(doc.paragraphs[0].PlainText(), QStringLiteral("one\ntwo\tthree"));
    EXPECT_EQ(doc.paragraphs[1].alignment, RtfAlignment::Centre);
    EXPECT_EQ(doc.paragraphs[1].spaceBefore, 120);
    EXPECT_EQ(doc.paragraphs[1].leftIndent, 360);
    EXPECT_EQ(doc.paragraphs[2].alignment, RtfAlignment::Left);
    EXPECT_EQ(doc.paragraphs[2].leftIndent, 0);
}

TEST(RtfReader, Bullets)
{
    // Each \pntext group marks its own paragraph as a list item, so "second" is one without a new
    // \pard, and "numbered" is one although \pard came earlier. The tab that ends a marker is not
    // kept in it.
    const RtfDocument doc = Read(
        "{\\rtf1{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}}"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li200 first\\par"
        "{\\pntext\\f1\\'B7\\tab}second\\par"
        "\\pard after\\par"
        "{\\pntext 1.\\tab}numbered\\par}");
    ASSERT_EQ(doc.paragraphs.size(), 4);
    EXPECT_TRUE(doc.paragraphs[0].bullet);
    EXPECT_EQ(doc.paragraphs[0].PlainText(), QStringLiteral("first")) << "the marker is not text";
    EXPECT_EQ(doc.paragraphs[0].firstIndent, -200);
    EXPECT_TRUE(doc.paragraphs[1].bullet);
    EXPECT_FALSE(doc.paragraphs[2].bullet) << "\\pard ends the list";
    EXPECT_TRUE(doc.paragraphs[3].bullet);
    EXPECT_EQ(doc.paragraphs[3].marker, QStringLiteral("1."));

    // Both bulleted paragraphs share one list element. The numbered one has its bullet flag set
    // too, yet is written as an ordinary paragraph, so it adds no list item.
    const QString html = RtfReader::ToHtml(doc);
    EXPECT_EQ(html.count(QStringLiteral("<ul")), 1) << html.toStdString();
    EXPECT_EQ(html.count(QStringLiteral("<li")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral(">1. <span"))) << "other markers stay text";
}

TEST(RtfReader, SkipsWhatItDoesNotKnow)
{
    // \bin6 announces six raw bytes, here five opening braces and a space. Counted as groups,
    // those braces would leave the picture open and swallow "visible". An unknown control word is
    // dropped alone and the text after it stays, whereas an unknown group marked with \* goes with
    // all its content, nested groups included.
    const RtfDocument doc =
        Read("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\stylesheet{\\s0 Normal;}}"
             "{\\info{\\title Secret}{\\author Someone}}{\\*\\generator Writer 1.0;}"
             "{\\*\\unknowndest hidden {\\b nested} text}{\\pict\\pngblip\\bin6 {{{{{ 89ab}"
             "\\foo12 \\unknown-7 \\verylongcontrolwordthatgoesonandonforeverandever1234567890123 visible"
             "{\\*\\bkmkstart x}\\par}");
    EXPECT_EQ(doc.PlainText(), QStringLiteral("visible"));
}

TEST(RtfReader, SurvivesTruncatedAndUnbalancedInput)
{
    EXPECT_EQ(Read("{\\rtf1 Hello {\\b wor").PlainText(), QStringLiteral("Hello wor"));
    EXPECT_EQ(Read("{\\rtf1 a}}}} b").PlainText(), QStringLiteral("a")) << "the document ends with its group";
    EXPECT_EQ(Read("}}}{\\rtf1 x}").PlainText(), QStringLiteral("x")) << "stray closing braces";
    EXPECT_EQ(Read("{\\rtf1 x\\").PlainText(), QStringLiteral("x"));
    EXPECT_EQ(Read("{\\rtf1 x\\u").PlainText(), QStringLiteral("x"));
    // A colour enters the table only at its semicolon, so the unfinished \red9 adds nothing.
    EXPECT_EQ(Read("{\\rtf1{\\colortbl;\\red9").colourTable, (QList<int>{-1}));
    EXPECT_TRUE(Read("").paragraphs.isEmpty());

    // Every prefix of a real page reads.
    const QByteArray page = LoadHelpPage(176, "en");
    // Without this check an empty page would leave the loop below with only the empty prefix to
    // read.
    ASSERT_FALSE(page.isEmpty());
    for (qsizetype n = 0; n <= page.size(); ++n)
        (void)RtfReader::Read(QByteArrayView(page).first(n));
}

TEST(RtfReader, DeepNestingIsBounded)
{
    const int depth = 100000;
    QByteArray rtf = "{\\rtf1 ";
    // The space after \b ends the control word, while the one after the closing braces is text,
    // which gives "deep after".
    rtf += QByteArray(depth, '{') + "\\b deep" + QByteArray(depth, '}') + " after\\par}";
    const RtfDocument doc = RtfReader::Read(rtf);
    ASSERT_EQ(doc.paragraphs.size(), 1);
    EXPECT_EQ(doc.PlainText(), QStringLiteral("deep after"));
    EXPECT_FALSE(doc.paragraphs[0].runs.back().format.bold) << "formatting of the deep groups ends with them";

    // Unclosed, with a skipped destination past the limit that must not swallow the outer text.
    QByteArray open = "{\\rtf1 start";
    // The 300 closing braces match these 300 groups exactly and leave the document group open. If
    // the reader lost count of even one opening brace, a closing one would end the document early
    // and " end" would be missing.
    for (int i = 0; i < 300; ++i)
        open += "{\\*\\x ";
    open += QByteArray(300, '}') + " end";
    EXPECT_EQ(RtfReader::Read(open).PlainText(), QStringLiteral("start end"));
}

TEST(RtfReader, HtmlCarriesTheFormatting)
{
    // \fs counts half points, so 18 becomes 9pt. The final \pard\par makes an empty paragraph,
    // which must still appear in the HTML as a blank line.
    const QString html = RtfReader::ToHtml(Read(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\qc\\fs18\\b\\cf1 a<b>&\\b0\\i\\ul  c\\line d\\par\\pard\\par}"));
    // The match is on literal text, so it also fixes the order of the style properties and their
    // spacing.
    EXPECT_TRUE(
        html.contains(QStringLiteral("font-size:9pt; font-weight:700; color:#ff0000;\">a&lt;b&gt;&amp;</span>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("font-style:italic; text-decoration:underline;")));
    EXPECT_TRUE(html.contains(QStringLiteral("c<br />d")));
    EXPECT_TRUE(html.contains(QStringLiteral("align=\"center\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("-qt-paragraph-type:empty;\"><br /></p>")));
}

} // namespace
} // namespace nasdock
