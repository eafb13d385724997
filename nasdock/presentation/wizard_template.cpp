#include "presentation/wizard_template.h"

namespace nasdock {

WizardTemplate WizardTemplateFor(const QString &language)
{
    WizardTemplate wizard;
    // The other languages' captions are longer than the English ones, and several are one long
    // word ("Aktualisieren", "Configuración", "Inställningar"), which the caption beside the icon
    // cannot wrap: Refresh and Cancel grow to the left, and Next, which also reads "Settings" on
    // the finish step, into the room between it and Back.
    if (const QString base = language.section(u'_', 0, 0); !base.isEmpty() && base != u"en") {
        wizard.refresh = QRect(222, 161, 74, 24);
        wizard.back = QRect(73, 195, 63, 24);
        wizard.next = QRect(140, 195, 76, 24);
        wizard.cancel = QRect(222, 195, 74, 24);
    }
    // German takes a fourth line for the longest status texts (the finish step's): the status
    // text grows by one line into the top of the list.
    if (language.section(u'_', 0, 0) == u"de") {
        wizard.statusText = QRect(6, 42, 292, 34);
        wizard.list = QRect(6, 79, 292, 69);
    }
    return wizard;
}

} // namespace nasdock
