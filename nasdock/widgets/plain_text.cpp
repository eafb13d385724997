/*
 * Hands strings to Qt's widgets so that none interprets them: labels and message boxes are
 * switched to the plain format, tooltips and menu texts are escaped.
 */
#include "widgets/plain_text.h"

#include <QLabel>
#include <QMessageBox>

namespace nasdock {

void SetPlainText(QLabel &label, const QString &text)
{
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

void SetPlainText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

QString PlainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString PlainMenuText(const QString &text)
{
    QString shown = text;
    // A&B becomes A&&B, which the menu draws as A&B.
    shown.replace(u'&', QStringLiteral("&&"));
    shown.replace(u'\t', u' ');
    return shown;
}

} // namespace nasdock
