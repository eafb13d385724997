/*
 * Carries one run from start to end. Start() claims the single instance and has DecideStart()
 * judge the command line, then either signals the running instance or sets up autostart, language
 * and main window. End() acts on the decision_ that Start() stored, so it has to come after it.
 */
#include "app/companion_app.h"

#include "platform/autostart.h"
#include "platform/single_instance.h"
#include "platform/system_locale.h"

namespace nasdock {

QString LanguageNameFromLcid(quint32 lcid)
{
    // The low ten bits drop the regional part: 0x0407 and 0x0807 both give 0x07, German.
    switch (lcid & 0x3FF) {
    case 0x07: return QStringLiteral("German");
    case 0x0A: return QStringLiteral("Spanish");
    case 0x0C: return QStringLiteral("French");
    case 0x10: return QStringLiteral("Italian");
    case 0x13: return QStringLiteral("Dutch");
    case 0x14: return QStringLiteral("Norwegian");
    case 0x1D: return QStringLiteral("Swedish");
    default: return QStringLiteral("English");
    }
}

CompanionApp::CompanionApp(SingleInstance &singleInstance, Autostart &autostart, const SystemLocale &systemLocale,
                           MainWindowFactory createMainWindow)
    : singleInstance_(singleInstance),
      autostart_(autostart),
      systemLocale_(systemLocale),
      createMainWindow_(std::move(createMainWindow))
{
}

CompanionApp::~CompanionApp() = default;

bool CompanionApp::Start(const QString &commandLine)
{
    const bool firstInstance = singleInstance_.Claim();
    decision_ = DecideStart(commandLine, firstInstance);

    if (!firstInstance) {
        if (decision_.command)
            singleInstance_.SendCommand(CommandNumber(*decision_.command));
        return false;
    }
    if (!decision_.createMainWindow)
        return false;

    showAtStart_ = decision_.showAtStart;
    // Written before the window exists; if creating that fails, End() still removes the entry,
    // since a first instance's decision has removeAutostart set.
    autostart_.Write();
    uiLocale_ = systemLocale_.DefaultLcid();
    languageName_ = LanguageNameFromLcid(uiLocale_);

    if (createMainWindow_)
        mainWindow_ = createMainWindow_(showAtStart_);
    if (!mainWindow_)
        return false;
    // Later starts reach the window from now on.
    singleInstance_.Listen();
    return true;
}

void CompanionApp::End()
{
    if (decision_.removeAutostart)
        autostart_.Remove();
    mainWindow_.reset();
}

} // namespace nasdock
