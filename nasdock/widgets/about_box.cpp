/*
 * Builds the About box: the program's picture on the left, name and version above a wrapped line
 * of text, and an OK button that closes it. The layout is filled first, because the fixed size at
 * the end is computed from it.
 */
#include "widgets/about_box.h"

#include "widgets/dialog_font.h"
#include "widgets/pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace nasdock {

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    //% "About Corvantis Quorvale"
    setWindowTitle(qtTrId("1"));
    setWindowIcon(ProgramIcon(112));

    auto *icon = new QLabel(this);
    icon->setPixmap(ProgramPixmap(112));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    //% "Corvantis Quorvale"
    icon->setAccessibleName(qtTrId("57344"));

    //% "Corvantis Quorvale Version %1"
    auto *name = new QLabel(qtTrId("dlg118.version").arg(Version()), this);
    //% "Finds your Corvantis on the network and connects its shared folders."
    auto *more = new QLabel(qtTrId("dlg118.line2"), this);
    more->setWordWrap(true);

    //% "OK"
    auto *ok = new QPushButton(qtTrId("dlg118.ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setHorizontalSpacing(14);
    // The picture spans both text rows, so its height does not push the two lines apart.
    grid->addWidget(icon, 0, 0, 2, 1);
    grid->addWidget(name, 0, 1);
    grid->addWidget(more, 1, 1);
    grid->addWidget(ok, 0, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    // The template's size, 230 x 53 dialog units, unless the texts need more.
    const QSize size = DialogUnitsToPixels(QSize(230, 53), BaseUnitsOf(font()));
    // The width is settled first because the wrapped label's height depends on it: a narrower box
    // needs more lines.
    const int width = std::max(size.width(), grid->minimumSize().width());
    const int height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->sizeHint().height();
    setFixedSize(width, std::max(size.height(), height));
}

AboutBox::~AboutBox() = default;

QString AboutBox::Version()
{
    // QStringLiteral needs the macro to expand to a string literal.
    return QStringLiteral(CORVANTIS_VERSION);
}

} // namespace nasdock
