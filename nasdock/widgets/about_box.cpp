#include "widgets/about_box.h"

#include "widgets/pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#ifndef NASDOCK_VERSION
#define NASDOCK_VERSION "0.0.0"
#endif

namespace nasdock {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  //% "About Corvantis Quorvale"
  setWindowTitle(qtTrId("1"));
  setWindowIcon(ProgramIcon(112));

  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramPixmap(112));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  //% "Corvantis Quorvale Version %1"
  auto* name = new QLabel(qtTrId("dlg118.version").arg(Version()), this);
  //% "Connects this computer with the Corvantis network storage on your local network."
  auto* more = new QLabel(qtTrId("dlg118.line2"), this);
  more->setWordWrap(true);

  //% "OK"
  auto* ok = new QPushButton(qtTrId("dlg118.ok"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(11, 11, 11, 11);
  grid->setHorizontalSpacing(14);
  grid->addWidget(icon, 0, 0, 2, 1);
  grid->addWidget(name, 0, 1);
  grid->addWidget(more, 1, 1);
  grid->addWidget(ok, 0, 2, Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  more->setMinimumWidth(250);
}

AboutBox::~AboutBox() = default;

QString AboutBox::Version() { return QStringLiteral(NASDOCK_VERSION); }

}  // namespace nasdock
