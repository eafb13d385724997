// The floor for the start-up benchmark: a Qt Widgets program that shows one dialog and nothing else.
#include "first_paint_mark.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal dialog"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("One dialog."), &dialog));
    dialog.resize(453, 362);
    nasdock::MarkFirstPaint(dialog);
    dialog.show();
    return QApplication::exec();
}
