// The widgets on the offscreen platform: the icon button's behaviour, the help window and the
// about box as a user gets them.
#include "presentation/translations.h"
#include "widgets/about_box.h"
#include "widgets/colour_scheme.h"
#include "widgets/help_window.h"
#include "widgets/icon_button.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QScrollBar>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

using namespace nasdock;

// QTest runs each private slot as a test, in the order declared, with initTestCase first. The
// tests build their own widgets and share only the translator and the application's state, such as
// the colour scheme.
class WidgetsViewTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here stops the whole run, so later tests can compare English texts without
    // checking that the translation was loaded.
    void initTestCase()
    {
        QVERIFY(!LoadTranslation(translator_, QStringLiteral("en")).isEmpty());
        QCoreApplication::installTranslator(&translator_);
    }

    // The window system sends the second press of a double-click as a MouseButtonDblClick in place
    // of a press. The button has to go down on it as well, or the second release would find
    // nothing pressed and the count would stay at 1.
    void doubleClickIsASecondPress()
    {
        IconButton button(QStringLiteral("Next"));
        button.resize(94, 39);
        button.show();
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        const QPointF at(20, 20);
        // The buttons argument is the state after the event, hence NoButton for a release.
        // sendEvent returns only when the event is handled, so the count can be read without
        // waiting.
        auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent e(type, at, button.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(&button, &e);
        };
        // What the window system delivers for a double-click.
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        QCOMPARE(clicked.count(), 2);
    }

    // The tab order follows the order of creation: first, button, hidden, last. The hidden field
    // stands between the button and the last one to show that an invisible control is passed over.
    void disablingMovesFocusToTheNextControl()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit(&window);
        auto *button = new IconButton(QStringLiteral("Back"), &window);
        auto *hidden = new QLineEdit(&window);
        auto *last = new QLineEdit(&window);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(button),
                           static_cast<QWidget *>(hidden), static_cast<QWidget *>(last)})
            layout->addWidget(w);
        hidden->hide();
        window.show();
        QApplication::setActiveWindow(&window);
        // hasFocus is true only in the active window, so the focus checks below need this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The button has the focus: it goes on to the next visible control.
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        button->setEnabled(false);
        QTRY_VERIFY(last->hasFocus());

        // Another control has it: still the control after the button takes it.
        button->setEnabled(true);
        // The focus is moved off the last field first, so that finding it there again can only
        // come from disabling the button.
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        button->setEnabled(false);
        QTRY_VERIFY(last->hasFocus());
    }

    // The corners tell the two frames apart: black all round for the default button, a light top
    // left and a dark bottom right for the other. At 94 x 39 the last pixel is (93, 38).
    void defaultButtonHasBlackFrameAndOthersNot()
    {
        QWidget window;
        auto *normal = new IconButton(QStringLiteral("Help"), &window);
        auto *cancel = new IconButton(QStringLiteral("Cancel"), &window);
        normal->setGeometry(0, 0, 94, 39);
        cancel->setGeometry(100, 0, 94, 39);
        cancel->setDefault(true);
        // The icon is 24 x 24, so in a button 39 high it starts at (39 - 24) / 2 = 7, rounded
        // down. The probe at (8 + 12, 7 + 12) = (20, 19) therefore hits its middle.
        normal->SetButtonIcon(160);
        cancel->SetButtonIcon(146);
        window.show();
        QVERIFY(cancel->isDefault());
        QVERIFY(!normal->isDefault());
        // A grabbed image has the screen's pixel ratio, so the coordinates below hold for a ratio
        // of 1.
        const QImage d = cancel->grab().toImage();
        const QImage n = normal->grab().toImage();
        const QPalette &pal = normal->palette();
        QCOMPARE(d.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(d.pixel(93, 38), qRgb(0, 0, 0));
        QCOMPARE(n.pixel(0, 0), pal.color(QPalette::Active, QPalette::Light).rgb());
        QCOMPARE(n.pixel(93, 38), pal.color(QPalette::Active, QPalette::Shadow).rgb());
        // The icon is drawn 8 pixels in, centred vertically: its middle is not the face colour.
        QVERIFY(n.pixel(8 + 12, 7 + 12) != pal.color(QPalette::Button).rgb());
    }

    void tipTextKeepsItsLastValueForNull()
    {
        IconButton button(QStringLiteral("Refresh"));
        button.SetTipText(QStringLiteral("Rescan for any Corvantis drives and shared folders..."), true);
        // A null text leaves the tip as it was, and the false passed with it is ignored too: the
        // tip stays active.
        button.SetTipText(QString(), false);
        QCOMPARE(button.TipText(), QStringLiteral("Rescan for any Corvantis drives and shared folders..."));
        QVERIFY(button.TipActive());
    }

    void everyPictureExists()
    {
        // The id is printed on failure, since the loop's line alone would not tell which picture
        // is absent.
        for (int id : {112, 114, 120, 121, 125, 142, 143, 144, 146, 147, 152, 158, 160, 185, 186})
            QVERIFY2(!ProgramPixmap(id).isNull(), qPrintable(QString::number(id)));
        QCOMPARE(ProgramPixmap(120).size(), QSize(12, 12));
        QCOMPARE(ProgramPixmap(121).size(), QSize(12, 12));
        QCOMPARE(ProgramPixmap(142).size(), QSize(13, 12));
        for (int id : {144, 146, 147, 158, 160})
            QCOMPARE(ProgramPixmap(id).size(), QSize(24, 24));
        QCOMPARE(ProgramPixmap(114).size(), QSize(160, 16));
        // Index 9 still has an image and index 10 has none: the answer there is a null image.
        QCOMPARE(DeviceImage(9).size(), QSize(16, 16));
        QVERIFY(DeviceImage(10).isNull());
    }

    // Each picture is rendered for the dense screens too, at its size times the scale: a drawing
    // changed without its renderings, or a picture added without them, shows here.
    void everyPictureHasItsDenseRenderings()
    {
        // The list is read from the resources themselves, so a picture added later is checked
        // without a change here.
        const QStringList files = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.png")});
        int pictures = 0;
        for (const QString &file : files) {
            // Names with an @ are the dense renderings, which are looked up below from their plain
            // picture.
            if (file.contains(u'@'))
                continue;
            ++pictures;
            const QSize size = QImage(QStringLiteral(":/pictures/") + file).size();
            for (const qreal scale : {1.5, 2.0}) {
                // chopped(4) cuts off ".png", and the number is written without trailing zeros, so
                // the names end in @1.5x.png and @2x.png.
                const QString dense = QStringLiteral(":/pictures/%1@%2x.png").arg(file.chopped(4)).arg(scale);
                // Halves are rounded up: a 13 x 12 picture gives 19.5 x 18 and so must be 20 x 18
                // at 1.5. An absent file loads as an image of size 0 x 0 and fails here too.
                QCOMPARE(QImage(dense).size(), (QSizeF(size) * scale).toSize());
            }
        }
        // Keeps the test from passing on an empty or shortened list, where the loop would check
        // little or nothing.
        QVERIFY(pictures > 30);
    }

    // A change of scheme while the windows are open reaches a list's selection, active and
    // inactive alike, and the help page's background and coloured words; the banner has its dark
    // picture for the dark palette.
    void aSchemeChangeReachesTheSelectionTheHelpPageAndTheBanner()
    {
        // Both widgets are made before the first switch, so they must follow the change and not
        // just start with the right colours.
        QTreeWidget list;
        KeepSelectionShown(list);
        HelpWindow help(176, QStringLiteral("en"));
        // The lowest contrast of the help page's coloured words with its page.
        auto leastContrast = [&help] {
            // Walks each block of the document and each piece of equal format in it. The page
            // colour is read at the call, so the same function serves both schemes.
            const QColor page = help.TextControl()->palette().color(QPalette::Base);
            double least = 21;
            for (QTextBlock block = help.TextControl()->document()->begin(); block.isValid(); block = block.next()) {
                for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
                    const QTextCharFormat format = piece.fragment().charFormat();
                    // Text without a colour of its own is drawn in the palette's text colour and
                    // is left out here.
                    if (format.hasProperty(QTextFormat::ForegroundBrush))
                        least = std::min(least, ContrastRatio(format.foreground().color(), page));
                }
            }
            return least;
        };
        // The widgets hear of the application's new palette through posted events.
        UseColourScheme(ColourScheme::Dark);
        QCoreApplication::processEvents();
        // A copy, taken now: the list's own palette changes with the next switch, and both are
        // compared below.
        const QPalette dark = list.palette();
        QCOMPARE(help.TextControl()->palette().color(QPalette::Base), DarkPalette().color(QPalette::ToolTipBase));
        QVERIFY(leastContrast() >= 4.5);
        UseColourScheme(ColourScheme::Light);
        QCoreApplication::processEvents();
        const QPalette light = list.palette();
        QCOMPARE(help.TextControl()->palette().color(QPalette::Base), light.color(QPalette::ToolTipBase));
        QVERIFY(leastContrast() >= 4.5);
        QCOMPARE(dark.color(QPalette::Active, QPalette::Base), DarkPalette().color(QPalette::Base));
        for (const QPalette &palette : {dark, light}) {
            // Equal colours keep the selection visible when the list's window is not the active
            // one.
            QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Highlight));
            QVERIFY(ContrastRatio(palette.color(QPalette::Active, QPalette::Highlight),
                                  palette.color(QPalette::Active, QPalette::HighlightedText)) >= 5.5);
        }
        QVERIFY(IsDarkPalette(dark));
        QVERIFY(!IsDarkPalette(light));
        const QImage darkBanner = ProgramPixmap(152, QStringLiteral("de"), dark).toImage();
        const QImage lightBanner = ProgramPixmap(152, QStringLiteral("de"), light).toImage();
        QCOMPARE(darkBanner.size(), lightBanner.size());
        // One pixel near the corner stands for the banner's background. On the grey scale of 0 to
        // 255 it must lie in the darkest quarter for one palette and in the lightest for the
        // other.
        QVERIFY(qGray(darkBanner.pixel(5, 5)) < 64);
        QVERIFY(qGray(lightBanner.pixel(5, 5)) > 192);
    }

    // The colours made readable: the help pages' blue and dark red on the dark page, Fusion's
    // light selection blue under white.
    void readableColoursReachTheirContrast()
    {
        const QColor darkPage = DarkPalette().color(QPalette::ToolTipBase);
        // Each row gives a colour, the background it is read on and the least contrast the result
        // must reach.
        const struct {
            QColor colour, background;
            double contrast;
        } cases[] = {
            {QColor(0x00, 0x33, 0x99), darkPage, 4.5},
            {QColor(0x80, 0x00, 0x00), darkPage, 4.5},
            {QColor(0x30, 0x8c, 0xc6), Qt::white, 5.5},
            {QColor(0xe8, 0xea, 0xed), darkPage, 4.5}, // readable already: unchanged
        };
        for (const auto &c : cases) {
            // Only the lightness should move visibly. The blue 00 33 99 has hue 220, so a result
            // between 218 and 222 passes.
            const QColor readable = ReadableOn(c.colour, c.background, c.contrast);
            QVERIFY2(ContrastRatio(readable, c.background) >= c.contrast, qPrintable(readable.name()));
            QVERIFY(std::abs(readable.hslHue() - c.colour.hslHue()) <= 2); // the same hue, rounded
        }
        // A colour that is readable already has to come back exactly, not merely close to it.
        QCOMPARE(ReadableOn(QColor(0xe8, 0xea, 0xed), darkPage), QColor(0xe8, 0xea, 0xed));
    }

    void helpWindowShowsPageAndSizesToIt()
    {
        HelpWindow help(176, QStringLiteral("en"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Corvantis Quorvale Help"));
        QCOMPARE(help.PageId(), 176);
        const QString text = help.TextControl()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Refresh")));
        QVERIFY(!text.contains(u'\\'));
        QVERIFY(!help.windowIcon().isNull());
        help.show();
        // The work area leaves out task bars and panels. The frame, title bar included, must start
        // at its top left corner.
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(help.frameGeometry().topLeft(), work.topLeft());
        // The limit comes to the work area less 40 pixels: at a height of 600 the window may be
        // 560 high.
        QVERIFY(help.height() <= work.height() - 80 + 40);
        QVERIFY(help.width() > 100);
        // The text fits its control: no scrolling needed at the chosen size.
        QVERIFY(!help.TextControl()->verticalScrollBar()->isVisible());
    }

    void helpWindowWithoutPageStaysEmpty()
    {
        // No page has this number; the window must still be built, with no text in it.
        HelpWindow help(999, QStringLiteral("en"));
        QVERIFY(help.TextControl()->toPlainText().isEmpty());
    }

    void aboutBoxTitle()
    {
        AboutBox about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Corvantis Quorvale"));
        about.show();
        // The key press is queued and arrives once QTRY_VERIFY runs the event loop. With the box
        // as its context, the timer is dropped if the box goes first.
        QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, Qt::Key_Return); });
        QTRY_VERIFY(!about.isVisible());
        // Return must close the box as accepted; Escape would close it too, but as rejected.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

private:
    // A member, because a translator takes itself out of the application when destroyed and has to
    // last for all the tests.
    QTranslator translator_;
};

// Supplies main with a QApplication. The class is declared in a .cpp file, so its generated code
// has to be included below.
QTEST_MAIN(WidgetsViewTest)
#include "widgets_view_test.moc"
