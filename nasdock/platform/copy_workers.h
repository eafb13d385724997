#pragma once

// Helpers that copy files for a copy, each on a connection of its own: libsmbclient serves one
// call at a time in a process, so a copy to an appliance runs its files, or the ranges of a large
// one, in helper processes side by side (FileSystem::StartCopyWorkers). What a helper does with a
// task is the file-operation engine's (FileOperation::RunTask); this is how tasks and their
// answers travel.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace nasdock {

// One piece of work for a helper.
struct FileTask {
    enum class Kind : quint8 {
        Whole, // copy source into a part beside target and give it target's free name (or hold it)
        Stop,  // stop the task under way and those waiting: each answers Stopped
    };
    Kind kind = Kind::Whole;
    quint64 id = 0;
    QString source;
    QString target;      // the name it is to take, in its destination folder
    bool sweep = false;  // remove the stale parts of target's folder first
    bool hold = false;   // leave the whole part under its hidden name: the copy names it in its turn
    bool direct = false; // target is in a hidden folder of the copy's own: written straight under its free name
};

// What a helper says of a task.
struct TaskEvent {
    enum class Kind : quint8 {
        PartMade, // text: the part made for the file, before anything is written into it
        Progress, // bytes: written since the last report
        Done,     // text: the name the file got, or its whole part (hold); bytes: the file's
        Refused,  // this file cannot be copied (text, code): a copied folder lists it and goes on
        Failed,   // what would fail for every file alike (text, code): the copy ends
        Stopped,  // stopped on request, its part removed
        Lost,     // the helper ended before it answered (made by the side that sent the task)
    };
    Kind kind = Kind::Done;
    quint64 id = 0;
    qint64 bytes = 0;
    QString text;
    quint32 code = 0;

    // Whether the task is over with this event.
    bool Ends() const { return kind != Kind::PartMade && kind != Kind::Progress; }
};

// The helpers of one copy, used by one thread at a time. Its end ends them: each stops what it
// does, removes its part and exits.
class CopyWorkers {
public:
    virtual ~CopyWorkers() = default;

    // How many helpers were started; each is addressed by its number below that.
    virtual int Count() const = 0;
    // Whether a helper still runs.
    virtual bool Alive(int worker) const = 0;
    // Hands a task to a helper: false when it has ended (it then says nothing of the task).
    virtual bool Send(int worker, const FileTask &task) = 0;
    // What the helpers said, waiting up to timeout for the first. A helper that ended gives Lost
    // for each task it had not answered.
    virtual std::vector<TaskEvent> Wait(std::chrono::milliseconds timeout) = 0;
    // Asks every helper to stop: each answers all its tasks, Stopped for those it did not end.
    virtual void StopAll() = 0;
};

// The frames tasks and events travel in: a 32-bit length, then the fields.
QByteArray EncodeTask(const FileTask &task);
QByteArray EncodeEvent(const TaskEvent &event);
// The first whole frame taken from the front of buffer, decoded; nothing while the frame is not
// whole yet. *broken: the buffer holds no frame of this kind (the other side is not a helper).
std::optional<FileTask> TakeTask(QByteArray &buffer, bool *broken);
std::optional<TaskEvent> TakeEvent(QByteArray &buffer, bool *broken);

} // namespace nasdock
