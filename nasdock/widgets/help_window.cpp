#include "widgets/help_window.h"

#include "presentation/help_page.h"
#include "presentation/rtf_reader.h"
#include "widgets/colour_scheme.h"
#include "widgets/dialog_font.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace nasdock {

namespace {

// The first size of the window (its template): 186 x 94 dialog units.
constexpr QSize kTemplateSize(186, 94);

// Frame of a sizing window with a caption and a sunken client edge, in the proportions the
// placement rule was made for: the client area is the outer size less these.
constexpr int kFrameWidth = 12;
constexpr int kFrameHeight = 31;

} // namespace

HelpWindow::HelpWindow(int pageId, const QString &language, QWidget *owner) : QDialog(owner), pageId_(pageId)
{
    //% "Corvantis Quorvale Help"
    setWindowTitle(qtTrId("dlg175.title"));
    setWindowIcon(ProgramIcon(160));
    setModal(false);
    resize(DialogUnitsToPixels(kTemplateSize, BaseUnitsOf(font())));

    text_ = new QTextBrowser(this);
    text_->setReadOnly(true);
    text_->setAccessibleName(windowTitle());
    text_->setOpenLinks(false);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->document()->setDocumentMargin(2);
    text_->setGeometry(rect().adjusted(2, 2, -1, -1));

    LoadAndSize(language);
}

HelpWindow::~HelpWindow() = default;

// The page in the colours of a tooltip, as the palette has them now.
void HelpWindow::ShowPage()
{
    QPalette pal = QApplication::palette(text_);
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    text_->setPalette(pal);
    if (html_.isEmpty())
        return;
    const int scrolled = text_->verticalScrollBar()->value();
    text_->setHtml(html_);
    MakeColoursReadable();
    text_->verticalScrollBar()->setValue(scrolled);
}

void HelpWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Another colour scheme while the window is open: the page in its colours.
    if (event->type() == QEvent::PaletteChange && text_ != nullptr)
        ShowPage();
}

// The pages' own colours (headings, warnings) are chosen for a light page: on the page's
// background of a dark palette each is made lighter in its hue until it reads.
void HelpWindow::MakeColoursReadable()
{
    const QColor page = text_->palette().color(QPalette::Base);
    QTextCursor cursor(text_->document());
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QTextCharFormat format = piece.charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            const QColor colour = format.foreground().color();
            const QColor readable = ReadableOn(colour, page);
            if (readable == colour)
                continue;
            QTextCharFormat change;
            change.setForeground(readable);
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(change);
        }
    }
}

void HelpWindow::LoadAndSize(const QString &language)
{
    const QByteArray rtf = LoadHelpPage(pageId_, language);
    if (rtf.isEmpty())
        return;
    html_ = RtfReader::ToHtml(RtfReader::Read(rtf));
    ShowPage();

    QScreen *screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect workArea = screen->availableGeometry();
    HelpScreen facts;
    facts.fullScreenWidth = workArea.width();
    facts.fullScreenHeight = workArea.height() - style()->pixelMetric(QStyle::PM_TitleBarHeight);
    facts.menuHeight = QFontMetrics(QApplication::font("QMenuBar")).height() + 6;

    const std::unique_ptr<QTextDocument> probe(text_->document()->clone());
    const QSize size = SearchHelpSize(facts, [&](int width) {
        probe->setTextWidth(width);
        return static_cast<int>(std::ceil(probe->size().height()));
    });

    text_->setGeometry(2, 2, size.width(), size.height());
    const QRect frame = HelpWindowFrame(workArea, size);
    move(frame.topLeft());
    resize(frame.width() - kFrameWidth, frame.height() - kFrameHeight);
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (text_ != nullptr)
        text_->setGeometry(rect().adjusted(2, 2, -1, -1));
}

} // namespace nasdock
