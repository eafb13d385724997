#pragma once

// The helpers of one copy job (FileSystem::StartCopyWorkers) and what they do for it: the files
// of the item being copied, handed on by its FileOperation while it walks the folders, and the
// files of the items after it, copied ahead under their hidden names and named only in their
// turn. Used by one thread at a time: the thread of the item being copied.

#include "copy/copy_failures.h"
#include "copy/file_operation.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace nasdock {

class CopyHelpers {
public:
    // files: where what the helpers left is removed at the end.
    CopyHelpers(FileSystem &files, std::unique_ptr<CopyWorkers> workers);
    // Close.
    ~CopyHelpers();
    CopyHelpers(const CopyHelpers &) = delete;
    CopyHelpers &operator=(const CopyHelpers &) = delete;

    // A file of an item after the current one (source, the name it is to take): copied ahead while
    // the current item waits for its last files. Gives nothing when there is none to copy ahead.
    using AheadSource = std::function<std::optional<std::pair<QString, QString>>()>;
    void SetAhead(AheadSource next) { ahead_ = std::move(next); }

    // Bytes written for files copied ahead that no item has taken yet.
    qint64 aheadBytes() const { return aheadBytes_; }

    // Ends the helpers' work: what runs is stopped, the parts never named are removed.
    void Close() noexcept;

private:
    friend class FileOperation;

    struct File {
        FileTask task; // as handed on
        QString source;
        QString target;
        bool listed = false;
        quint64 entry = 0;
        bool ahead = false; // for a later item, not taken by it yet
        bool held = false;  // the helper leaves the whole part unnamed: it is named here
        QString part;
        qint64 written = 0;
        int tasks = 0; // not answered yet
        bool done = false;
        bool stopped = false;
        bool lost = false;
        std::optional<CFExeption> failed;
        std::optional<copy_failures::EntryRefused> refused;
    };

    // The side of FileOperation::Copy, which hands its files on while attached.
    void Attach(FileOperation &operation);
    void Detach();
    // A file to copy, met as entry number entry; one copied ahead is taken over. Returns once a
    // helper has room for it; throws the failure that ends the copy, or StopRequested. With no
    // helper left, the file is copied here.
    void Submit(const QString &source, const QString &target, bool sweep, bool listed, quint64 entry, bool direct);
    // Waits until every file of the copy has ended (copying ahead meanwhile): throws as Submit.
    void Finish();
    // After a failure or a stop: stops the helpers and waits for their answers.
    void Abandon() noexcept;

    quint64 Hand(const QString &source, const QString &target, bool sweep, bool ahead, bool direct = false);
    bool TakeAhead(const QString &source, const QString &target, bool listed, quint64 entry);
    void CopyAhead();
    void SendReady();
    void Pump(std::chrono::milliseconds timeout);
    void Handle(const TaskEvent &event);
    void RunHere(const FileTask &task);
    void Conclude(quint64 id);
    void Report(const CopyProgress &progress);
    void Fail(const CFExeption &failure);
    void StopAll();
    void AwaitAnswers() noexcept;
    int Alive() const;
    int Out() const { return int(sentTo_.size() + ready_.size()); }
    void Throw();

    FileSystem &files_;
    std::unique_ptr<CopyWorkers> workers_;
    AheadSource ahead_;
    FileOperation *current_ = nullptr;
    std::map<quint64, File> tasks_; // by task: each file is one helper's task
    std::map<quint64, int> sentTo_; // task -> helper, once sent
    std::deque<FileTask> ready_;
    std::vector<int> load_; // tasks out per helper
    // Per helper: it has answered once, so it is connected. Helpers connect one after the other:
    // a connection's start opens the share's root, and Samba 4.17 can fail on several opening it
    // at once from several connections (it ends that connection's server process).
    std::vector<bool> connected_;
    quint64 lastTask_ = 0;
    qint64 aheadBytes_ = 0;
    CopyProgress lastProgress_;
    std::optional<CFExeption> failure_;
    bool stopping_ = false; // the helpers were told to stop: nothing is handed on again
};

} // namespace nasdock
