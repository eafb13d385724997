/*
 * Joins the action's path to the CD folder, passes it to the Opener and turns the outcome into
 * message text; nullopt means there is nothing to show.
 */
#include "core/launch.h"

#include <QDir>

namespace discmenu {

std::optional<QString> LaunchFile(Opener &opener, const QString &cdFolder, const MenuAction &action,
                                  const MenuTexts &texts)
{
    // filePath only joins the strings and checks no file; an absolute action.path comes back
    // unchanged.
    const QString path = QDir(cdFolder).filePath(action.path);
    LaunchOutcome outcome = LaunchOutcome::Failed;
    switch (action.kind) {
    case MenuAction::Run: outcome = opener.Run(path); break;
    case MenuAction::View: outcome = opener.View(path); break;
    case MenuAction::Close: return std::nullopt;
    }
    switch (outcome) {
    case LaunchOutcome::Started: return std::nullopt;
    case LaunchOutcome::NoHandler: return texts.cannotLoad + u' ' + texts.installReader;
    case LaunchOutcome::Failed: break;
    }
    return texts.cannotLoad;
}

} // namespace discmenu
