#pragma once

#include <QChar>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace nasdock {

// The connection dialog of "Map Network Drive...": the folder's network path (read only) and the
// drive letter to give it, chosen among letters (the first one preselected). The chosen letter,
// or nothing when cancelled or when there is no letter to choose.
std::optional<QChar> ChooseDriveLetter(QWidget *parent, const QString &remoteName, const std::vector<QChar> &letters);

} // namespace nasdock
