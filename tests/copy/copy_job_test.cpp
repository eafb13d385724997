// The copy job's parts that decide on their own: what each given path becomes before anything is
// copied (on this computer's files), the rate and time left from progress samples, and the text
// that tells them.

#include "copy/copy_job.h"
#include "linux/linux_file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace nasdock {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

TEST(CopyJobPlan, EachPathIsResolvedRoutedAndMeasuredOrRefusedWithItsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString &name, qint64 size) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    };
    write(u"song.mp3"_qs, 1000);
    write(u"Trip/a.txt"_qs, 300);
    write(u"Trip/Day 1/b.jpg"_qs, 200);
    ASSERT_EQ(::symlink("song.mp3", qPrintable(dir.filePath(u"tune"_qs))), 0);
    ASSERT_EQ(::symlink("gone.mp3", qPrintable(dir.filePath(u"dangling.mp3"_qs))), 0);
    ASSERT_EQ(::mkfifo(qPrintable(dir.filePath(u"pipe"_qs)), 0600), 0);

    struct Case {
        QString path;
        CopyItemState state;
        QString destination; // as the user reads it, or the reason
        qint64 bytes = 0;
    };
    const std::vector<Case> cases{
        {u"song.mp3"_qs, CopyItemState::NotStarted, u"\\\\Office\\Shared Media\\Music"_qs, 1000},
        {u"Trip"_qs, CopyItemState::NotStarted, u"\\\\Office\\Shared Data\\Others"_qs, 500},
        // A link stands for its target, routed by the target's kind.
        {u"tune"_qs, CopyItemState::NotStarted, u"\\\\Office\\Shared Media\\Music"_qs, 1000},
        {u"dangling.mp3"_qs, CopyItemState::Skipped, u"skipped: The link's target is missing."_qs},
        {u"missing.txt"_qs, CopyItemState::Skipped, u"skipped: The file cannot be found."_qs},
        {u"pipe"_qs, CopyItemState::Skipped, u"skipped: It is neither a file nor a folder."_qs},
    };
    QStringList paths;
    for (const Case &c : cases)
        paths << dir.filePath(c.path);
    paths << u"ftp://example.org/x"_qs;

    LinuxFileSystem files;
    const std::vector<CopyItemResult> planned = CopyJob::PlanItems(files, {u"Office"_qs, u"192.0.2.20"_qs}, paths);
    ASSERT_EQ(planned.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path.toStdString());
        EXPECT_EQ(planned[i].state, cases[i].state);
        if (cases[i].state == CopyItemState::NotStarted) {
            ASSERT_TRUE(planned[i].item.route);
            EXPECT_EQ(planned[i].item.route->destinationName, cases[i].destination);
            EXPECT_EQ(planned[i].item.route->destination.left(12), u"\\\\192.0.2.20"_qs);
            EXPECT_EQ(planned[i].item.bytes, cases[i].bytes);
        } else {
            EXPECT_EQ(planned[i].error, cases[i].destination);
        }
    }
    EXPECT_EQ(planned.back().state, CopyItemState::Skipped);

    // An appliance whose name cannot make a network path: nowhere to copy to.
    const std::vector<CopyItemResult> nowhere =
        CopyJob::PlanItems(files, {u"Off\\ice"_qs, u"192.0.2.20"_qs}, {dir.filePath(u"song.mp3"_qs)});
    ASSERT_EQ(nowhere.size(), 1u);
    EXPECT_EQ(nowhere[0].state, CopyItemState::Failed);
    EXPECT_EQ(nowhere[0].error, u"The network path cannot be found."_qs);
}

TEST(CopyJobProgress, RateAndTimeLeftComeFromTheLastSecondsAndAreSaid)
{
    const Clock::time_point t0 = Clock::now();
    struct Case {
        std::vector<std::pair<Clock::time_point, qint64>> samples;
        qint64 done, total;
        QString text;
    };
    const std::vector<Case> cases{
        // Too early to tell a rate.
        {{}, 0, 2'000'000, u"0 bytes of 1.91 MiB"_qs},
        {{{t0, 0}, {t0 + 500ms, 1'000'000}}, 1'000'000, 2'000'000, u"976.56 KiB of 1.91 MiB"_qs},
        // 1 MB a second over two seconds, 8 MB to go: 8 seconds.
        {{{t0, 0}, {t0 + 1s, 1'000'000}, {t0 + 2s, 2'000'000}},
         2'000'000,
         10'000'000,
         u"1.91 MiB of 9.54 MiB, 976.56 KiB/s, 0:08 left"_qs},
        // An hour and more.
        {{{t0, 0}, {t0 + 2s, 2000}}, 2000, 8'000'000, u"1.95 KiB of 7.63 MiB, 1,000 bytes/s, 2:13:18 left"_qs},
        // Nothing copied for the last seconds: no rate, no time.
        {{{t0, 5000}, {t0 + 3s, 5000}}, 5000, 8000, u"4.88 KiB of 7.81 KiB"_qs},
    };
    for (const Case &c : cases) {
        CopyJobProgress progress;
        progress.bytesDone = c.done;
        progress.bytesTotal = c.total;
        EstimateRate(progress, c.samples);
        EXPECT_EQ(CopyAmountText(progress), c.text);
    }
}

} // namespace
} // namespace nasdock
