// Every window of the program in every language, rendered offscreen: no label, button, check box,
// radio button, list or column header has a text that is wider or taller than its room, no two
// controls side by side overlap, the window fits its screen, every picture of a label or icon
// button is drawn at the screen's pixel density (not scaled up), and the help window is as large
// as its page. One row per window and language; each row leaves a picture of the window in
// layout-shots/ of the build folder (layout-shots-<scale>/ when QT_SCALE_FACTOR is set: ctest runs
// the check at scales 1, 1.5 and 2).
#include "window_cases.h"

#include "presentation/translations.h"
#include "widgets/icon_button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QProgressBar>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

using namespace nasdock;
using namespace nasdock::testing;

namespace {

// The languages with texts of their own; the other regional sets show their language's texts.
const char *const kLanguages[] = {"en", "de", "de_CH", "es", "es_MX", "fr", "fr_CA", "it", "nl", "nb", "nn", "sv"};

// The least room between an icon button's icon and its caption, in pixels.
constexpr int kIconGap = 2;

QString Describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), text);
}

// The texts of `window` that do not fit their room, described.
QStringList Misfits(QWidget *window)
{
    QStringList misfits;
    auto check = [&](bool fits, const QWidget *widget, const QString &text, const QString &need, const QRect &room) {
        if (!fits)
            misfits << QStringLiteral("%1 needs %2, has %3 x %4")
                           .arg(Describe(widget, text), need)
                           .arg(room.width())
                           .arg(room.height());
    };
    auto size = [](const QSize &s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QFontMetrics fm(widget->font());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            if (text.isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const int height = label->heightForWidth(label->width());
                int widest = 0;
                for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                    widest = std::max(widest, fm.horizontalAdvance(word));
                check(height <= label->height() && widest <= room.width(), label, text,
                      QStringLiteral("%1 high, a word %2 wide").arg(height).arg(widest), room);
            } else {
                const QSize need = fm.size(Qt::TextShowMnemonic, text);
                check(need.width() <= room.width() && need.height() <= room.height(), label, text, size(need), room);
            }
        } else if (auto *iconButton = qobject_cast<IconButton *>(widget)) {
            const IconButtonLayout layout = iconButton->Layout();
            const bool fits =
                layout.face.contains(layout.caption) && layout.caption.left() > layout.icon.right() + kIconGap;
            check(fits, iconButton, iconButton->text(),
                  QStringLiteral("caption %1 beside the icon's right edge %2 in the face %3")
                      .arg(size(layout.caption.size()))
                      .arg(layout.icon.right())
                      .arg(size(layout.face.size())),
                  iconButton->rect());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            const QSize need = button->sizeHint();
            check(need.width() <= button->width() && need.height() <= button->height(), button, button->text(),
                  size(need), button->rect());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            const QSize need = combo->sizeHint();
            check(need.width() <= combo->width(), combo, combo->currentText(), size(need), combo->rect());
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                const QSize need(fm.horizontalAdvance(text) + 2 * margin, fm.height());
                check(need.width() <= header->sectionSize(section) && need.height() <= header->height(), header, text,
                      size(need), QRect(0, 0, header->sectionSize(section), header->height()));
            }
        } else if (auto *help = qobject_cast<QTextBrowser *>(widget)) {
            // The help window is as large as its page, unless the page is taller than the screen.
            QTextDocument *document = help->document();
            const QSize need(int(document->idealWidth()), int(document->size().height()));
            const QRect room = help->viewport()->rect();
            const bool capped = window->frameGeometry().bottom() >= window->screen()->availableGeometry().bottom() - 80;
            check(need.width() <= room.width() && (need.height() <= room.height() || capped), help,
                  document->toPlainText().left(40), size(need), room);
        }
    }
    if (auto *menu = qobject_cast<QMenu *>(window))
        check(menu->sizeHint().width() <= menu->width(), menu, menu->actions().value(0)->text(), size(menu->sizeHint()),
              menu->rect());
    return misfits;
}

// A control that shows something of its own, as against a frame or a page that holds others.
bool IsControl(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QProgressBar *>(widget);
}

// What of `window` is drawn coarser than its screen shows or lies on something else, described:
// controls of one parent that overlap, a window larger than its screen, a picture of fewer device
// pixels than it covers.
QStringList Clashes(QWidget *window)
{
    QStringList clashes;
    const qreal ratio = window->devicePixelRatioF();
    const QSize screen = window->screen()->availableGeometry().size();
    if (window->width() > screen.width() || window->height() > screen.height())
        clashes << QStringLiteral("the window (%1 x %2) is larger than its screen (%3 x %4)")
                       .arg(window->width())
                       .arg(window->height())
                       .arg(screen.width())
                       .arg(screen.height());
    auto coarse = [&](const QWidget *widget, const QPixmap &pixmap) {
        if (!pixmap.isNull() && pixmap.devicePixelRatio() < ratio - 0.01)
            clashes << QStringLiteral("%1: its picture is drawn for %2 device pixels per pixel, the screen has %3")
                           .arg(Describe(widget, widget->accessibleName()))
                           .arg(pixmap.devicePixelRatio())
                           .arg(ratio);
    };
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || !IsControl(widget))
            continue;
        controls << widget;
        if (auto *label = qobject_cast<QLabel *>(widget))
            coarse(label, label->pixmap());
        else if (auto *iconButton = qobject_cast<IconButton *>(widget))
            coarse(iconButton, iconButton->IconPixmap());
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls[i];
            const QWidget *b = controls[j];
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                clashes << QStringLiteral("%1 at %2,%3 %4 x %5 overlaps %6")
                               .arg(Describe(a, a->accessibleName()))
                               .arg(a->x())
                               .arg(a->y())
                               .arg(a->width())
                               .arg(a->height())
                               .arg(Describe(b, b->accessibleName()));
        }
    }
    return clashes;
}

} // namespace

class LayoutFitTest : public QObject {
    Q_OBJECT

    std::vector<std::unique_ptr<QTranslator>> translators_;

private slots:
    void windowsFitTheirTexts_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("language");
        for (size_t window = 0; window < Windows().size(); ++window) {
            for (const char *language : kLanguages)
                QTest::addRow("%s/%s", Windows()[window].name, language)
                    << int(window) << QString::fromLatin1(language);
        }
    }

    void windowsFitTheirTexts()
    {
        QFETCH(int, window);
        QFETCH(QString, language);
        translators_ = LoadTranslations(language);
        InstallTranslations(translators_);
        const WindowCase &windowCase = Windows()[size_t(window)];
        const Shown shown = windowCase.make(language);
        if (auto *menu = qobject_cast<QMenu *>(shown.window))
            menu->popup(QPoint(0, 0));
        else
            shown.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));

        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        const QDir shots(QStringLiteral(NASDOCK_LAYOUT_SHOTS_DIR) +
                         (scale.isEmpty() ? QString() : QStringLiteral("-") + QString::fromLatin1(scale)));
        shots.mkpath(QStringLiteral("."));
        QStringList misfits;
        auto look = [&](const QString &state) {
            shown.window->grab().save(shots.filePath(QStringLiteral("%1-%2.png").arg(state, language)));
            for (const QString &misfit : Misfits(shown.window) + Clashes(shown.window))
                misfits << state + QStringLiteral(": ") + misfit;
        };
        look(QLatin1String(windowCase.name));
        for (const auto &[state, reach] : windowCase.laterStates) {
            reach(shown.window);
            look(QStringLiteral("%1-%2").arg(QLatin1String(windowCase.name), QLatin1String(state)));
        }
        for (const auto &translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"
