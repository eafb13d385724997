// libFuzzer target for everything discovery reads from outside: datagrams from any address
// and the drive-letter table from the user's profile.

#include "discovery/datagrams.h"
#include "discovery/search.h"
#include "platform/drive_letter_table.h"

#include <cstdlib>

using namespace nasdock;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const quint32 source = Ipv4(192, 0, 2, 20);

    if (const std::optional<ApplianceInfo> record = ParseDiscoveryReply(bytes, source)) {
        Check(bytes.size() <= kReplyBufferBytes);
        Check(record->serviceFlags.testFlags(kRequiredServiceFlags));
        Check(record->deviceName.toUtf8().size() <= kDeviceNameBytes);
        Check(record->ipText == QStringLiteral("192.0.2.20"));
        // What we build from a record reads back as the same record.
        const std::optional<ApplianceInfo> again = ParseDiscoveryReply(BuildDiscoveryReply(*record), source);
        Check(again && *again == *record);
    }
    if (const std::optional<StatusReply> reply = ParseStatusReply(bytes))
        Check(ParseStatusReply(BuildStatusReply(*reply)) == reply);

    std::vector<ApplianceInfo> list;
    const std::vector<Datagram> datagrams{{source, bytes}, {Ipv4(192, 0, 2, 21), bytes}};
    AbsorbReplies(BuildDiscoveryQuery(), datagrams, list);
    Check(list.size() <= 2);
    AbsorbReplies(BuildStatusQuery(), datagrams, list);

    for (const DriveLetterEntry &entry : ParseDriveLetterTable(bytes)) {
        const std::optional<QString> line = FormatDriveLetterLine(entry);
        Check(line && ParseDriveLetterLine(*line) == entry);
    }
    return 0;
}
