// Shows every window of the program in turn, for a reader of the accessible tree
// (accessible_tree.py) or of the texts' colours (text_contrast.py):
// accessible_windows LANGUAGE [--text-boxes]. For each window and each of its later states it
// prints the state's name on a line, then waits for a line on its input before it goes on; it
// ends after the last. With --text-boxes it prints after the name where each text is drawn, in
// the screen's device pixels, a line "box X Y WIDTH HEIGHT WHAT" each, then "end". The windows
// take the colour scheme NASDOCK_COLOR_SCHEME names, as the program does.
#include "window_cases.h"

#include "presentation/translations.h"
#include "widgets/colour_scheme.h"
#include "widgets/icon_button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace nasdock;
using namespace nasdock::testing;

namespace {

// Prints where `widget` draws a text: `local` in its own pixels, as a box of device pixels on the
// screen.
void PrintBox(const QWidget *widget, QRect local, const QString &what)
{
    local = local.intersected(widget->rect());
    if (local.width() < 2 || local.height() < 2)
        return;
    const qreal ratio = widget->devicePixelRatioF();
    const QPoint at = widget->mapToGlobal(local.topLeft());
    std::printf("box %d %d %d %d %s %s\n", qRound(at.x() * ratio), qRound(at.y() * ratio),
                qRound(local.width() * ratio), qRound(local.height() * ratio),
                widget->metaObject()->className(), qPrintable(QString(what).simplified().left(40)));
}

// The rows of an item view: each cell's text, without the check box and icon before it.
void PrintCells(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    std::function<void(const QModelIndex &)> rows = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex cell = model->index(row, column, parent);
                const QString text = cell.data().toString();
                QRect box = view->visualRect(cell);
                if (text.isEmpty() || box.isEmpty())
                    continue;
                int skip = 2;
                if (cell.data(Qt::CheckStateRole).isValid())
                    skip += view->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
                if (!cell.data(Qt::DecorationRole).isNull())
                    skip += view->iconSize().isValid() ? view->iconSize().width() + 6 : 22;
                box.setLeft(box.left() + skip);
                box.setWidth(std::min(box.width(), view->fontMetrics().horizontalAdvance(text) + 2));
                PrintBox(view->viewport(), box.adjusted(0, 1, 0, -1), text);
            }
            if (const auto *tree = qobject_cast<const QTreeView *>(view); tree && tree->isExpanded(model->index(row, 0, parent)))
                rows(model->index(row, 0, parent));
        }
    };
    rows(view->rootIndex());
}

// The banner (picture 152) and where its two lines are drawn in it (scripts/make-pictures).
const QRectF kBanner(0, 0, 438, 54);
const QRectF kBannerTitle(12, 7, 210, 22);
const QRectF kBannerLine(13, 31, 290, 13);

// The banner's lines, in the label that shows the banner stretched over its room.
void PrintBannerBoxes(const QLabel *banner)
{
    const QRect room = banner->contentsRect();
    const qreal x = room.width() / kBanner.width();
    const qreal y = room.height() / kBanner.height();
    for (const QRectF &line : {kBannerTitle, kBannerLine})
        PrintBox(banner,
                 QRectF(room.left() + line.left() * x, room.top() + line.top() * y, line.width() * x,
                        line.height() * y)
                     .toRect(),
                 QStringLiteral("banner line"));
}

// Every text `window` shows and where it is drawn.
void PrintTextBoxes(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->visibleRegion().isEmpty())
            continue;
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator() && action->isVisible())
                    PrintBox(menu, menu->actionGeometry(action).adjusted(28, 2, -4, -2), action->text());
            }
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty() && label->pixmap().isNull())
                PrintBox(label, label->contentsRect(), label->text());
            else if (label->pixmap().deviceIndependentSize() == kBanner.size())
                PrintBannerBoxes(label);
        } else if (auto *iconButton = qobject_cast<IconButton *>(widget)) {
            if (!iconButton->text().isEmpty())
                PrintBox(iconButton, iconButton->Layout().caption, iconButton->text());
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            auto *button = static_cast<QAbstractButton *>(widget);
            const int indicator = button->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
            PrintBox(button, button->rect().adjusted(indicator, 0, 0, 0), button->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->text().isEmpty())
                PrintBox(button, button->rect().adjusted(5, 5, -5, -5), button->text());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (!edit->text().isEmpty())
                PrintBox(edit, edit->rect().adjusted(3, 3, -3, -3), edit->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            PrintBox(combo, combo->rect().adjusted(4, 2, -24, -2), combo->currentText());
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                PrintBox(header->viewport(),
                         QRect(header->sectionViewportPosition(section) + 3, 2, header->sectionSize(section) - 6,
                               header->height() - 4),
                         header->model()->headerData(section, header->orientation()).toString());
            }
        } else if (auto *browser = qobject_cast<QTextBrowser *>(widget)) {
            // One box a paragraph: a heading in a colour of its own is measured by itself.
            const QPoint scrolled(browser->horizontalScrollBar()->value(), browser->verticalScrollBar()->value());
            for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
                if (block.text().trimmed().isEmpty())
                    continue;
                const QRectF box = browser->document()->documentLayout()->blockBoundingRect(block);
                PrintBox(browser->viewport(), box.toRect().translated(-scrolled), block.text());
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            PrintCells(view);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UseColourScheme(ChosenColourScheme().value_or(ColourScheme::Light));
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en");
    const bool textBoxes = argc > 2 && QByteArrayView(argv[2]) == "--text-boxes";
    const auto translators = LoadTranslations(language);
    InstallTranslations(translators);

    // The states in order: a window's own first, then its later ones, each reached from the one
    // before. The reader's line moves on to the next.
    struct Step {
        size_t window;
        int state; // -1: as made
    };
    std::vector<Step> steps;
    for (size_t window = 0; window < Windows().size(); ++window) {
        steps.push_back({window, -1});
        for (size_t state = 0; state < Windows()[window].laterStates.size(); ++state)
            steps.push_back({window, int(state)});
    }
    size_t next = 0;
    Shown shown;
    auto advance = [&] {
        if (next == steps.size()) {
            // Before the end: quitting closes the windows, and the copy's window deletes itself
            // when closed.
            shown = {};
            QCoreApplication::quit();
            return;
        }
        const Step step = steps[next++];
        const WindowCase &windowCase = Windows()[step.window];
        QString name = QLatin1String(windowCase.name);
        if (step.state < 0) {
            shown = {};
            shown = windowCase.make(language);
            if (auto *menu = qobject_cast<QMenu *>(shown.window))
                menu->popup(QPoint(0, 0));
            else
                shown.window->show();
            if (!QTest::qWaitForWindowExposed(shown.window))
                qWarning("%s was not shown", windowCase.name);
        } else {
            const auto &[state, reach] = windowCase.laterStates[size_t(step.state)];
            reach(shown.window);
            name += u'-' + QLatin1String(state);
        }
        shown.window->activateWindow();
        std::printf("%s\n", qPrintable(name));
        if (textBoxes) {
            PrintTextBoxes(shown.window);
            std::printf("end\n");
        }
        std::fflush(stdout);
    };
    advance();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // One byte at a time: a line is one step. Making a window waits in an event loop of its
        // own, where the next line must not start the next step yet.
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            shown = {};
            QCoreApplication::quit();
            return;
        }
        if (byte != '\n')
            return;
        input.setEnabled(false);
        advance();
        input.setEnabled(true);
    });
    return QApplication::exec();
}
