/*
 * Keeps the remembered appliances and the preferences in two small text files in the user's
 * configuration folder. Nothing is cached: a read parses the file afresh, and a change reads it,
 * alters it and writes it back as a whole, all under the object's mutex so that threads sharing
 * the object do not lose each other's changes. A file over the size limit reads as empty, but a
 * change leaves it as it is and reports false.
 */
#include "linux/profile_files.h"

#include "linux/letter_table_store.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace nasdock {

namespace {

// A thousand appliances' lines are well under this.
constexpr qint64 kMaxProfileFileBytes = 256 * 1024;

// These names are stored in users' files; changing one loses the setting saved under it.
constexpr QLatin1StringView kNotificationsKey("show-notifications");
constexpr QLatin1StringView kShortcutlessDesktopKey("portal-binds-no-shortcuts");

QString ConfigFile(const char *name)
{
    // GenericConfigLocation follows $XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/corvantis/") +
           QLatin1StringView(name);
}

// The file's contents; whole is false when it is too large to be ours (then it is not replaced).
QByteArray ReadSmallFile(const QString &path, bool *whole)
{
    QFile file(path);
    *whole = true;
    // A file that is not there reads as empty with whole still true, so the first change can
    // create it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Asks for one byte more than allowed: 262144 bytes are accepted, and a 262145th shows that
    // the file is too large.
    QByteArray contents = file.read(kMaxProfileFileBytes + 1);
    if (contents.size() > kMaxProfileFileBytes) {
        *whole = false;
        return {};
    }
    return contents;
}

} // namespace

ApplianceMemoryFile::ApplianceMemoryFile(QString path) : path_(path.isEmpty() ? DefaultPath() : std::move(path)) {}

QString ApplianceMemoryFile::DefaultPath()
{
    return ConfigFile("appliances");
}

// Takes no lock itself: the caller must hold mutex_.
std::vector<RememberedAppliance> ApplianceMemoryFile::ReadLocked(bool *whole)
{
    return ParseRememberedAppliances(ReadSmallFile(path_, whole));
}

std::vector<RememberedAppliance> ApplianceMemoryFile::Read()
{
    std::lock_guard lock(mutex_);
    bool whole = true;
    return ReadLocked(&whole);
}

// The lock is held while change runs. When change returns false nothing is written, and the result
// is false just as for a failed write.
bool ApplianceMemoryFile::Update(const std::function<bool(std::vector<RememberedAppliance> &)> &change)
{
    std::lock_guard lock(mutex_);
    bool whole = true;
    std::vector<RememberedAppliance> appliances = ReadLocked(&whole);
    if (!whole || !change(appliances))
        return false;
    return WriteFileAtomically(path_, FormatRememberedAppliances(appliances));
}

PreferencesFile::PreferencesFile(QString path) : path_(path.isEmpty() ? DefaultPath() : std::move(path)) {}

QString PreferencesFile::DefaultPath()
{
    return ConfigFile("preferences");
}

// On unless the file says exactly "false"; a missing key or any other text counts as on.
bool PreferencesFile::ShowNotifications()
{
    return Value(kNotificationsKey) != QLatin1StringView("false");
}

bool PreferencesFile::SetShowNotifications(bool on)
{
    return SetValue(kNotificationsKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

QString PreferencesFile::ShortcutlessDesktop()
{
    return Value(kShortcutlessDesktopKey);
}

bool PreferencesFile::SetShortcutlessDesktop(const QString &desktop)
{
    // One line: a name from the environment holds no line end of its own.
    QString value = desktop;
    value.remove(u'\n');
    value.remove(u'\r');
    return SetValue(kShortcutlessDesktopKey, value);
}

// The first line with the key wins. Only the first '=' separates, so "a = b=c" gives "b=c" for the
// key "a".
QString PreferencesFile::Value(const QString &key)
{
    std::lock_guard lock(mutex_);
    bool whole = true;
    const QString text = QString::fromUtf8(ReadSmallFile(path_, &whole));
    for (QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed().toString();
    }
    return {};
}

// Drops every line of this key and adds the new one at the end. Other lines stay in order, even
// those without '='; empty ones go. Setting x to 3 in "x=1", "y=2" leaves "y=2", "x=3".
bool PreferencesFile::SetValue(const QString &key, const QString &value)
{
    std::lock_guard lock(mutex_);
    bool whole = true;
    const QString text = QString::fromUtf8(ReadSmallFile(path_, &whole));
    if (!whole)
        return false;
    QStringList lines;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || QStringView(line).left(equals).trimmed() != key)
            lines << line;
    }
    lines << key + u'=' + value;
    return WriteFileAtomically(path_, (lines.join(u'\n') + u'\n').toUtf8());
}

} // namespace nasdock
