// Renders the widgets of this folder to PNG files for a look by eye:
//   xvfb-run -a build/debug/tests/widgets/widgets_gallery OUTDIR
// buttons.png (the icon button in each state), help176.png, help180.png, about.png,
// copy-animation.png (the frames of the copy animation, top to bottom).
#include "presentation/translations.h"
#include "widgets/about_box.h"
#include "widgets/copy_animation.h"
#include "widgets/dialog_font.h"
#include "widgets/help_window.h"
#include "widgets/icon_button.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTranslator>

using namespace nasdock;

// The output folder must exist already, since saving a picture creates a file but no folder. With
// no argument the pictures go to the current directory.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTranslator translator;
    // Comes before the first widget, so that texts looked up while a widget is built already find
    // their translation.
    LoadTranslation(translator, QStringLiteral("en"));
    QCoreApplication::installTranslator(&translator);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    // Buttons at the wizard's size (63 x 24 dialog units) in every state.
    QWidget panel;
    // Dialog units grow with the font, so the pixel size is worked out from the panel's own font.
    const QSize buttonSize = DialogUnitsToPixels(QSize(63, 24), BaseUnitsOf(panel.font()));
    auto *grid = new QGridLayout(&panel);
    struct Row {
        const char *label;
        const char *caption;
        int icon;
        bool isDefault, enabled, down, focus;
    } rows[] = {
        {"normal", "Next", 144, false, true, false, false},
        {"default", "Cancel", 146, true, true, false, false},
        {"focused", "Refresh", 147, false, true, false, true},
        {"pressed", "Help", 160, false, true, true, false},
        {"disabled", "Back", 158, false, false, false, false},
        {"10+ chars", "Einstellungen", 144, false, true, false, false},
        {"no caption", "", 160, false, true, false, false},
    };
    int r = 0;
    IconButton *focusMe = nullptr;
    for (const Row &row : rows) {
        // Made without a parent: the layout hands each widget to the panel, which deletes it.
        grid->addWidget(new QLabel(QString::fromLatin1(row.label)), r, 0);
        auto *b = new IconButton(QString::fromLatin1(row.caption));
        b->setFixedSize(buttonSize);
        b->SetButtonIcon(row.icon);
        b->setDefault(row.isDefault);
        b->setEnabled(row.enabled);
        // Gives the pressed look without a mouse event, so nothing is clicked.
        b->setDown(row.down);
        if (row.focus)
            focusMe = b;
        // The row advances only once both cells are filled. The seven entries leave r at 7 for the
        // strip and 8 for the banner.
        grid->addWidget(b, r++, 1);
    }
    auto *strip = new QLabel;
    strip->setPixmap(ProgramPixmap(114).scaled(320, 32));
    grid->addWidget(strip, r++, 0, 1, 2);
    auto *banner = new QLabel;
    banner->setPixmap(ProgramPixmap(152));
    grid->addWidget(banner, r++, 0, 1, 2);
    panel.show();
    // The focus look needs an active window, so the focus is set only after this.
    panel.activateWindow();
    if (focusMe != nullptr)
        focusMe->setFocus();
    // Delivers the posted show, layout and focus events before the picture is taken.
    app.processEvents();
    panel.grab().save(out.filePath("buttons.png"));

    for (int page : {176, 180, 177, 178}) {
        HelpWindow help(page, QStringLiteral("en"));
        help.show();
        // Handling one event can post others, so the queue is run several times before the grab.
        for (int i = 0; i < 5; ++i)
            app.processEvents();
        help.grab().save(out.filePath(QStringLiteral("help%1.png").arg(page)));
        qInfo("help %d: window %dx%d at %d,%d", page, help.width(), help.height(), help.x(), help.y());
    }

    AboutBox about;
    about.show();
    app.processEvents();
    about.grab().save(out.filePath("about.png"));

    // The copy animation's frames, top to bottom, on the dialog's background, twice the size.
    const int scale = 2;
    QImage frames(CopyAnimation::kWidth * scale, CopyAnimation::kHeight * scale * CopyAnimation::kFrames,
                  QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    frames.fill(about.palette().window().color());
    QPainter painter(&frames);
    painter.scale(scale, scale);
    for (int frame = 0; frame < CopyAnimation::kFrames; ++frame) {
        // Without save and restore the shifts would add up: frame 2 would land 0 + 1 + 2 = 3
        // heights down instead of 2. The clip, set after the shift, keeps a frame out of its
        // neighbours.
        painter.save();
        painter.translate(0, frame * CopyAnimation::kHeight);
        painter.setClipRect(0, 0, CopyAnimation::kWidth, CopyAnimation::kHeight);
        CopyAnimation::PaintFrame(painter, frame);
        painter.restore();
    }
    // The painter must let go of the image before it is written.
    painter.end();
    frames.save(out.filePath("copy-animation.png"));
    return 0;
}
