#include "cli/copy_command.h"

#include "cli/search_command.h"
#include "cli/shares_command.h"
#include "cli/terminal_text.h"
#include "copy/file_operation.h"
#include "copy/resolve_shortcut.h"
#include "copy/route_by_kind.h"
#include "platform/file_system.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

namespace nasdock {

namespace {

const QString kCopyHelp =
    QStringLiteral("Usage: nasdock-cli copy DEVICE PATH... [--json]\n"
                   "\n"
                   "Copies files and folders to the appliance DEVICE, each into the shared folder for its\n"
                   "kind, as a drop on the device list does: music, video and photos into \"Shared Media\",\n"
                   "programs, documents and everything else into \"Shared Data\". Nothing is overwritten: a\n"
                   "name that is taken gets \"Copy of \", \"Copy (1) of \", ... in front.\n"
                   "DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder\n"
                   "of this computer or an address smb://server/share/....\n"
                   "\n"
                   "Options:\n"
                   "  --json   the summary as JSON\n"
                   "\n"
                   "Inside a folder, a link is copied as its target only when that lies inside the folder\n"
                   "too; other links are left and listed.\n"
                   "\n"
                   "Ctrl-C stops the copy: the file being written is removed, the files already copied stay,\n"
                   "and the summary says which they are.\n"
                   "\n"
                   "Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error,\n"
                   "130 stopped by Ctrl-C (128 and the signal's number for SIGTERM and SIGHUP).\n");

// One copied file.
struct CopiedFile {
    QString source, target;
    qint64 bytes = 0;
};

// What became of one PATH.
struct ItemResult {
    QString path;
    std::optional<DropRoute> route;
    QString target; // the file's name at the destination, or the folder made for a folder
    std::vector<CopiedFile> files;
    bool copied = false;
    QString error;
    std::vector<NotCopied> notCopied; // left inside a copied folder
};

QString Size(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIQuantifiers);
}

// The live line on the terminal: what is copied where, how much, how fast; at most ten times a
// second.
class ProgressLine {
public:
    ProgressLine(QTextStream &err, bool enabled) : err_(err), enabled_(enabled) { clock_.start(); }
    ~ProgressLine() { Clear(); }

    void Show(const QString &status, const CopyProgress &progress)
    {
        if (!enabled_ || (shown_ && !progress.fileDone && clock_.elapsed() - lastMs_ < 100))
            return;
        lastMs_ = clock_.elapsed();
        const qint64 bytes = total_ + progress.totalBytes;
        const double seconds = std::max<qint64>(lastMs_, 1) / 1000.0;
        const QString name = LastPathPart(progress.source);
        err_ << "\r\x1b[K" << EscapeForTerminal(status) << ' ' << EscapeForTerminal(name) << "  " << Size(bytes) << "  "
             << Size(qint64(bytes / seconds)) << "/s";
        err_.flush();
        shown_ = true;
    }
    void ItemDone(qint64 bytes) { total_ += bytes; }
    void Clear()
    {
        if (shown_) {
            err_ << "\r\x1b[K";
            err_.flush();
        }
        shown_ = false;
    }

private:
    QTextStream &err_;
    bool enabled_;
    bool shown_ = false;
    QElapsedTimer clock_;
    qint64 lastMs_ = 0;
    qint64 total_ = 0;
};

// A command-line PATH in the form a drop gives it: an absolute path, or an smb:// address.
QString DroppedForm(const QString &path)
{
    if (path.startsWith(u"smb://", Qt::CaseInsensitive))
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

ItemResult CopyItem(const QString &path, const DropAppliance &appliance, CopyCommandServices &services,
                    ProgressLine &line)
{
    ItemResult result;
    result.path = path;
    // A symbolic link or a desktop link file stands for its target.
    const QString target = ResolveShortcut(services.files, DroppedForm(path));
    result.route = RouteDroppedPath(appliance, target.isEmpty() ? DroppedForm(path) : target);
    if (!result.route) {
        result.error = QStringLiteral("not a file or folder of this computer nor an smb:// address");
        return result;
    }
    const DropRoute &route = *result.route;
    FileKind kind = FileKind::Other;
    // Only files and folders are dropped; anything else is skipped, as a drop skips it.
    if (const int error = services.files.Kind(route.source, &kind, nullptr)) {
        const bool missing = error == win_error::kFileNotFound || error == win_error::kPathNotFound;
        result.error = !target.isEmpty() && missing ? QStringLiteral("skipped: the link's target is missing")
                                                    : u"skipped: "_qs + SystemErrorText(error);
        return result;
    }
    if (kind == FileKind::Other) {
        result.error = QStringLiteral("skipped: not a file or folder");
        return result;
    }
    const QString status = CopyStatusText(route.fileName, route.destinationName);
    FileOperation operation(services.files);
    operation.SetProgress([&](const CopyProgress &progress) {
        line.Show(status, progress);
        if (progress.fileDone)
            result.files.push_back({progress.source, ByDeviceName(progress.target, appliance), progress.fileBytes});
    });
    result.copied = operation.Copy(route.source, route.destination, services.stop) == FileOperation::Result::Copied;
    if (!result.copied)
        result.error = ByDeviceName(operation.lastError(), appliance);
    result.notCopied = operation.notCopied();
    if (kind == FileKind::File)
        result.target = result.files.empty() ? QString() : result.files.front().target;
    else
        result.target = EnsureBackslash(route.destinationName) + route.fileName + u'\\';
    qint64 bytes = 0;
    for (const CopiedFile &file : result.files)
        bytes += file.bytes;
    line.ItemDone(bytes);
    return result;
}

QJsonObject ToJson(const ItemResult &item)
{
    QJsonObject object{{QStringLiteral("path"), item.path}, {QStringLiteral("copied"), item.copied}};
    if (item.route) {
        object.insert(QStringLiteral("source"), item.route->source);
        object.insert(QStringLiteral("destination"), item.route->destinationName);
    }
    if (!item.target.isEmpty())
        object.insert(QStringLiteral("target"), item.target);
    if (!item.error.isEmpty())
        object.insert(QStringLiteral("error"), item.error);
    QJsonArray files;
    for (const CopiedFile &file : item.files)
        files.append(QJsonObject{{QStringLiteral("source"), file.source},
                                 {QStringLiteral("target"), file.target},
                                 {QStringLiteral("bytes"), file.bytes}});
    object.insert(QStringLiteral("files"), files);
    QJsonArray notCopied;
    for (const NotCopied &left : item.notCopied)
        notCopied.append(QJsonObject{{QStringLiteral("path"), left.path}, {QStringLiteral("reason"), left.reason}});
    object.insert(QStringLiteral("notCopied"), notCopied);
    return object;
}

void PrintSummary(const ItemResult &item, QTextStream &out, QTextStream &err)
{
    for (const NotCopied &left : item.notCopied)
        err << EscapeForTerminal(NotCopiedLine(item.route->source, left)) << '\n';
    if (!item.copied) {
        err << EscapeForTerminal(item.path) << ": " << EscapeForTerminal(item.error) << '\n';
        return;
    }
    if (item.target.isEmpty()) {
        out << EscapeForTerminal(item.path) << " -> nothing to copy\n";
        return;
    }
    out << EscapeForTerminal(item.path) << " -> " << EscapeForTerminal(item.target);
    if (item.target.endsWith(u'\\'))
        out << " (" << item.files.size() << (item.files.size() == 1 ? " file" : " files") << ')';
    out << '\n';
    // Inside a folder, the files that landed under another name than their own.
    if (!item.target.endsWith(u'\\'))
        return;
    for (const CopiedFile &file : item.files) {
        const QString sourceName = LastPathPart(file.source);
        const QString targetName = file.target.mid(file.target.lastIndexOf(u'\\') + 1);
        if (sourceName != targetName)
            out << "  " << EscapeForTerminal(file.target.mid(item.target.size())) << '\n';
    }
}

} // namespace

int RunCopyCommand(const QStringList &arguments, CopyCommandServices &services, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    parser.addOption(helpOption);
    parser.addOption(jsonOption);
    if (!parser.parse(arguments)) {
        err << "nasdock-cli copy: " << parser.errorText() << "\n\n" << kCopyHelp;
        return kExitUsage;
    }
    if (parser.isSet(helpOption)) {
        out << kCopyHelp;
        return kExitFound;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2) {
        err << "nasdock-cli copy: a device and at least one path are needed\n\n" << kCopyHelp;
        return kExitUsage;
    }
    const std::optional<ApplianceInfo> record = FindDevice(positional.at(0), services.search, err);
    if (!record)
        return kExitNotFound;

    const bool json = parser.isSet(jsonOption);
    std::vector<ItemResult> results;
    {
        ProgressLine line(err, services.progressLine);
        for (const QString &path : positional.mid(1)) {
            if (services.stop.stop_requested()) {
                ItemResult left;
                left.path = path;
                left.error = QStringLiteral("not copied: the copy was stopped");
                results.push_back(left);
                continue;
            }
            results.push_back(CopyItem(path, {record->deviceName, record->ipText}, services, line));
        }
    }
    bool allCopied = true;
    QJsonArray list;
    for (const ItemResult &item : results) {
        allCopied = allCopied && item.copied && item.notCopied.empty();
        if (json)
            list.append(ToJson(item));
        else
            PrintSummary(item, out, err);
    }
    if (json)
        out << EscapeJsonForTerminal(QJsonDocument(list).toJson());
    if (services.stop.stop_requested()) {
        const int signal = services.stoppedBy ? services.stoppedBy() : 0;
        return kExitSignalBase + (signal > 0 ? signal : 2);
    }
    return allCopied ? kExitFound : kExitNotFound;
}

} // namespace nasdock
