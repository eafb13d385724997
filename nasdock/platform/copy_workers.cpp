/*
 * Turns tasks and events into length-prefixed frames and back, so that they can be sent over a
 * plain byte stream. The encoders write the fields through Frame; the takers go through Decode,
 * which cuts one frame off the buffer with TakeFrame and reads its fields. The caller keeps the
 * buffer between calls and appends what arrives.
 */
#include "platform/copy_workers.h"

#include <QDataStream>
#include <QIODevice>

namespace nasdock {

namespace {

// Larger frames are not ours: two paths and a few numbers.
constexpr quint32 kMaxFrame = 1 << 20;

template <typename Fill> QByteArray Frame(Fill fill)
{
    QByteArray payload;
    {
        // The inner block ends this stream before the payload's size is taken.
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        fill(out);
    }
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(payload.size());
    return frame + payload;
}

// The payload of the first whole frame of buffer, taken off it.
std::optional<QByteArray> TakeFrame(QByteArray &buffer, bool *broken)
{
    *broken = false;
    if (buffer.size() < 4)
        return std::nullopt;
    quint32 size = 0;
    QDataStream(buffer.left(4)) >> size;
    // Checked before waiting for the rest, so a senseless length is reported at once and 4 + size
    // cannot overflow. The buffer stays as it is.
    if (size > kMaxFrame) {
        *broken = true;
        return std::nullopt;
    }
    // With size 10 the frame is whole at 14 bytes; until then nothing is taken and broken stays
    // false.
    if (quint32(buffer.size()) < 4 + size)
        return std::nullopt;
    QByteArray payload = buffer.mid(4, size);
    buffer.remove(0, 4 + size);
    return payload;
}

template <typename Read> auto Decode(QByteArray &buffer, bool *broken, Read read) -> decltype(read(nullptr))
{
    const std::optional<QByteArray> payload = TakeFrame(buffer, broken);
    if (!payload)
        return std::nullopt;
    QDataStream in(*payload);
    in.setVersion(QDataStream::Qt_6_0);
    auto decoded = read(&in);
    // Both a frame too short for its fields and one with bytes left over are refused; the frame is
    // already off the buffer then.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        *broken = true;
        return std::nullopt;
    }
    return decoded;
}

} // namespace

QByteArray EncodeTask(const FileTask &task)
{
    return Frame([&](QDataStream &out) {
        // The order and types here must match the reads in TakeTask.
        out << quint8(task.kind) << task.id << task.source << task.target << task.sweep << task.hold << task.direct;
    });
}

QByteArray EncodeEvent(const TaskEvent &event)
{
    return Frame(
        [&](QDataStream &out) { out << quint8(event.kind) << event.id << event.bytes << event.text << event.code; });
}

std::optional<FileTask> TakeTask(QByteArray &buffer, bool *broken)
{
    return Decode(buffer, broken, [](QDataStream *in) -> std::optional<FileTask> {
        if (!in)
            return std::nullopt;
        FileTask task;
        quint8 kind = 0;
        *in >> kind >> task.id >> task.source >> task.target >> task.sweep >> task.hold >> task.direct;
        // Stop must stay the last kind for this range check to hold; the bad status makes Decode
        // drop the task.
        if (kind > quint8(FileTask::Kind::Stop))
            in->setStatus(QDataStream::ReadCorruptData);
        task.kind = FileTask::Kind(kind);
        return task;
    });
}

std::optional<TaskEvent> TakeEvent(QByteArray &buffer, bool *broken)
{
    return Decode(buffer, broken, [](QDataStream *in) -> std::optional<TaskEvent> {
        if (!in)
            return std::nullopt;
        TaskEvent event;
        quint8 kind = 0;
        *in >> kind >> event.id >> event.bytes >> event.text >> event.code;
        if (kind > quint8(TaskEvent::Kind::Lost))
            in->setStatus(QDataStream::ReadCorruptData);
        event.kind = TaskEvent::Kind(kind);
        return event;
    });
}

} // namespace nasdock
