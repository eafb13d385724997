#include "core/launch.h"

#include <QDir>

namespace discmenu {

std::optional<QString> LaunchFile(Opener &opener, const QString &startFolder, const QString &relativePath,
                                  const MenuTexts &texts)
{
    switch (opener.Open(QDir(startFolder).filePath(relativePath))) {
    case LaunchOutcome::Started: return std::nullopt;
    case LaunchOutcome::NoHandler: return texts.cannotLoad + u' ' + texts.installReader;
    case LaunchOutcome::Failed: break;
    }
    return texts.cannotLoad;
}

} // namespace discmenu
