#pragma once

// The main window's dialog template (102), in dialog units, per user-interface language: English
// has the template the window was drawn for; the other languages, whose captions are longer, one
// with the buttons that carry them widened.

#include <QRect>
#include <QSize>
#include <QString>

namespace nasdock {

struct WizardTemplate {
    QSize size{302, 223};
    QRect banner{6, 5, 292, 33};
    QRect statusText{6, 42, 292, 26};
    QRect list{6, 73, 292, 75}; // the device list and the share tree, one at a time
    QRect progress{6, 148, 292, 6};
    QRect refresh{233, 161, 63, 24};
    QRect separator{6, 190, 292, 2};
    QRect help{6, 195, 63, 24};
    QRect back{82, 195, 63, 24};
    QRect next{158, 195, 63, 24};
    QRect cancel{233, 195, 63, 24};
};

// The template of `language` ("en", "de", "de_CH", ...): a regional set uses its language's.
WizardTemplate WizardTemplateFor(const QString &language);

} // namespace nasdock
