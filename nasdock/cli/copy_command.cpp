#include "cli/copy_command.h"

#include "cli/search_command.h"
#include "cli/shares_command.h"
#include "cli/terminal_text.h"
#include "copy/copy_job.h"
#include "platform/file_system.h"
#include "platform/work_threads.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <condition_variable>
#include <mutex>
#include <system_error>

namespace nasdock {

namespace {

// The width the help is wrapped to: that of a terminal of 80 columns.
constexpr int kHelpColumns = 79;

// A paragraph wrapped at its spaces to kHelpColumns; indent: the column it starts at (what stands
// before it is written already), and the indent of its later lines.
QString Wrapped(const QString &paragraph, int indent = 0)
{
    QString text;
    int column = indent;
    bool lineStart = true;
    for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        if (!lineStart && column + 1 + word.size() > kHelpColumns) {
            text += u'\n' + QString(indent, u' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            text += u' ';
            ++column;
        }
        text += word;
        column += int(word.size());
        lineStart = false;
    }
    return text + u'\n';
}

QString CopyHelp()
{
    //% "Usage: nasdock-cli copy DEVICE PATH... [--json]"
    const QString usage = qtTrId("copy.help.usage");
    //% "Copies files and folders to the appliance DEVICE, each into the shared folder for its kind, as a "
    //% "drop on the device list does: music, video and photos into \"Shared Media\", programs, documents "
    //% "and everything else into \"Shared Data\". Nothing is overwritten: a name that is taken gets "
    //% "\"Copy of \", \"Copy (1) of \", ... in front."
    const QString what = qtTrId("copy.help.what");
    //% "DEVICE is a device name (found by a search) or an IPv4 address; PATH is a file or folder of this "
    //% "computer or an address smb://server/share/...."
    const QString arguments = qtTrId("copy.help.arguments");
    //% "Options:"
    const QString options = qtTrId("copy.help.options");
    //% "one JSON object per item and line, written as the item ends"
    const QString json = qtTrId("copy.help.json");
    //% "The sizes are added up first: when the items do not fit into the free space of the shared folders "
    //% "they go to, nothing is copied. On a terminal, a line shows the item, how much is copied, the rate "
    //% "and the time left."
    const QString space = qtTrId("copy.help.space");
    //% "Inside a folder, a link is copied as its target only when that lies inside the folder too; other "
    //% "links are left and listed."
    const QString links = qtTrId("copy.help.links");
    //% "Ctrl-C stops the copy: the file being written is removed, the files already copied stay, and the "
    //% "summary says which they are."
    const QString stop = qtTrId("copy.help.stop");
    //% "Exit status: 0 everything copied, 1 something failed or was skipped, 2 usage error, 130 stopped "
    //% "by Ctrl-C (128 and the signal's number for SIGTERM and SIGHUP)."
    const QString exit = qtTrId("copy.help.exit");
    const QString option = QStringLiteral("  --json   ");
    return usage + QStringLiteral("\n\n") + Wrapped(what) + Wrapped(arguments) + u'\n' + options + u'\n' + option +
           Wrapped(json, int(option.size())) + u'\n' + Wrapped(space) + u'\n' + Wrapped(links) + u'\n' + Wrapped(stop) +
           u'\n' + Wrapped(exit);
}

// A usage error: what is wrong, then the help.
int UsageError(const QString &problem, QTextStream &err)
{
    err << "nasdock-cli copy: " << problem << "\n\n" << CopyHelp();
    return kExitUsage;
}

QString StateName(CopyItemState state)
{
    switch (state) {
    case CopyItemState::Copied:
        return QStringLiteral("copied");
    case CopyItemState::Failed:
        return QStringLiteral("failed");
    case CopyItemState::Skipped:
        return QStringLiteral("skipped");
    case CopyItemState::Stopped:
        return QStringLiteral("stopped");
    case CopyItemState::NotStarted:
        break;
    }
    return QStringLiteral("not copied");
}

QJsonObject ToJson(const QString &path, const CopyItemResult &result)
{
    QJsonObject object{{QStringLiteral("path"), path},
                       {QStringLiteral("result"), StateName(result.state)},
                       {QStringLiteral("copied"), result.state == CopyItemState::Copied}};
    if (result.item.route) {
        object.insert(QStringLiteral("source"), result.item.route->source);
        object.insert(QStringLiteral("destination"), result.item.route->destinationName);
    }
    if (!result.target.isEmpty())
        object.insert(QStringLiteral("target"), result.target);
    if (!result.error.isEmpty())
        object.insert(QStringLiteral("error"), result.error);
    object.insert(QStringLiteral("files"), result.filesCopied);
    object.insert(QStringLiteral("bytes"), result.bytesCopied);
    QJsonArray renamed;
    for (const RenamedFile &file : result.renamed)
        renamed.append(
            QJsonObject{{QStringLiteral("source"), file.source}, {QStringLiteral("target"), file.target}});
    object.insert(QStringLiteral("renamed"), renamed);
    object.insert(QStringLiteral("renamedCount"), result.renamedCount);
    QJsonArray notCopied;
    for (const NotCopied &left : result.notCopied)
        notCopied.append(QJsonObject{{QStringLiteral("path"), left.path}, {QStringLiteral("reason"), left.reason}});
    object.insert(QStringLiteral("notCopied"), notCopied);
    return object;
}

void PrintResult(const QString &path, const CopyItemResult &result, QTextStream &out, QTextStream &err)
{
    for (const NotCopied &left : result.notCopied)
        err << EscapeForTerminal(NotCopiedLine(result.item.route->source, left)) << '\n';
    if (result.state != CopyItemState::Copied) {
        err << EscapeForTerminal(path) << ": " << EscapeForTerminal(result.error) << '\n';
        return;
    }
    if (result.target.isEmpty()) {
        //% "nothing to copy"
        out << EscapeForTerminal(path) << " -> " << qtTrId("copy.nothingtocopy") << '\n';
        return;
    }
    out << EscapeForTerminal(path) << " -> " << EscapeForTerminal(result.target);
    if (result.item.folder) {
        //% "1 file"
        const QString one = qtTrId("copy.onefile");
        //% "%1 files"
        out << " (" << (result.filesCopied == 1 ? one : qtTrId("copy.files").arg(result.filesCopied)) << ')';
    }
    out << '\n';
    // Inside a folder, the files that landed under another name than their own.
    for (const RenamedFile &file : result.renamed)
        out << "  " << EscapeForTerminal(file.target.mid(result.target.size())) << '\n';
    if (result.renamedCount > int(result.renamed.size()))
        //% "... and %1 more under new names"
        out << "  " << qtTrId("copy.morerenamed").arg(result.renamedCount - int(result.renamed.size())) << '\n';
}

// What the job reports, written as it comes: the live line on the terminal (at most ten times a
// second), a line or a JSON object for each item as it ends.
class TerminalView final : public CopyJobView {
public:
    TerminalView(QStringList paths, bool json, int columns, QTextStream &out, QTextStream &err)
        : paths_(std::move(paths)), json_(json), columns_(columns), out_(out), err_(err)
    {
    }

    void ItemStarting(const CopyJobItem &, int, const QString &) override {}
    void Progress(const CopyJobProgress &progress) override
    {
        if (columns_ <= 0)
            return;
        const QString line = EscapeForTerminal(progress.status) + QStringLiteral("  ") + CopyAmountText(progress);
        err_ << "\r\x1b[K" << FitToColumns(line, columns_ - 1);
        err_.flush();
        lineShown_ = true;
    }
    void ItemEnded(const CopyItemResult &result) override
    {
        ClearLine();
        const QString path = paths_.value(ended_++);
        allCopied_ = allCopied_ && result.state == CopyItemState::Copied && result.notCopied.empty();
        if (json_)
            out_ << EscapeJsonForTerminal(QJsonDocument(ToJson(path, result)).toJson(QJsonDocument::Compact));
        else
            PrintResult(path, result, out_, err_);
        out_.flush();
        err_.flush();
    }
    void Ended(CopyJobEnd end, const QString &message) override
    {
        ClearLine();
        if (end == CopyJobEnd::NoSpace)
            //% "Nothing was copied."
            err_ << EscapeMessageForTerminal(message, paths_) << '\n' << qtTrId("copy.nothingcopied") << '\n';
        // The items the job did not come to.
        CopyItemResult left;
        left.state = CopyItemState::NotStarted;
        //% "There is not enough space for the items."
        const QString noSpace = qtTrId("copy.nospaceitems");
        //% "The copy was stopped."
        const QString stopped = qtTrId("copy.stopped");
        //% "not copied: %1"
        left.error = qtTrId("copy.notcopieditem").arg(end == CopyJobEnd::NoSpace ? noSpace : stopped);
        while (ended_ < paths_.size())
            ItemEnded(left);
        std::lock_guard lock(mutex_);
        done_ = true;
        ended.notify_all();
    }

    void Wait()
    {
        std::unique_lock lock(mutex_);
        ended.wait(lock, [this] { return done_; });
    }
    bool allCopied() const { return allCopied_; }

private:
    void ClearLine()
    {
        if (lineShown_)
            err_ << "\r\x1b[K";
        lineShown_ = false;
    }

    QStringList paths_;
    bool json_;
    int columns_;
    QTextStream &out_;
    QTextStream &err_;
    qsizetype ended_ = 0;
    bool lineShown_ = false;
    bool allCopied_ = true;
    std::mutex mutex_;
    std::condition_variable ended;
    bool done_ = false;
};

// A command-line PATH in the form a drop gives it: an absolute path, or an smb:// address.
QString DroppedForm(const QString &path)
{
    if (path.startsWith(u"smb://", Qt::CaseInsensitive))
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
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
        // The only options are flags: what the parser refuses is an option it does not know.
        const QStringList unknown = parser.unknownOptionNames();
        const QString dashes = unknown.value(0).size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        //% "unknown option: %1"
        return UsageError(unknown.isEmpty()
                              ? parser.errorText()
                              : qtTrId("copy.unknownoption").arg(EscapeForTerminal(dashes + unknown.first())),
                          err);
    }
    if (parser.isSet(helpOption)) {
        out << CopyHelp();
        return kExitFound;
    }
    const QStringList positional = parser.positionalArguments();
    //% "a device and at least one path are needed"
    if (positional.size() < 2)
        return UsageError(qtTrId("copy.needpaths"), err);
    const std::optional<ApplianceInfo> record = FindDevice(positional.at(0), services.search, err);
    if (!record)
        return kExitNotFound;

    const QStringList paths = positional.mid(1);
    QStringList dropped;
    for (const QString &path : paths)
        dropped << DroppedForm(path);
    auto view = std::make_shared<TerminalView>(paths, parser.isSet(jsonOption), services.progressColumns, out, err);
    {
        // Declared before the job: its end waits for the job's last thread.
        WorkThreads threads;
        const std::shared_ptr<CopyJob> job = CopyJob::Create(
            CopyJobServices{services.files, services.shares,
                            [&threads](std::function<void()> work) {
                                try {
                                    threads.Start(std::move(work));
                                } catch (const std::system_error &) {
                                    return false;
                                }
                                return true;
                            },
                            services.stop},
            {record->deviceName, record->ipText}, dropped, view);
        if (!job->Start()) {
            err << "nasdock-cli copy: " << SystemErrorText(win_error::kNotEnoughMemory) << '\n';
            return kExitNotFound;
        }
        view->Wait();
    }
    if (services.stop.stop_requested()) {
        const int signal = services.stoppedBy ? services.stoppedBy() : 0;
        return kExitSignalBase + (signal > 0 ? signal : 2);
    }
    return view->allCopied() ? kExitFound : kExitNotFound;
}

} // namespace nasdock
