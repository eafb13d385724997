// End to end in the private network with one appliance, "Office" (worlds/copy_window.json):
// three files dropped on the window's device list, as a file manager drops them (text/uri-list
// through drag-and-drop events), land in Shared Media/Music, Shared Media/Photo and Shared
// Data/Document on the real Samba; the progress dialog shows while they are copied and closes
// within a second of the last. With COPY_PROGRESS_SHOT set (on a real display), a larger file is
// dropped as well and a screenshot of the screen with the dialog goes to that file.
#include "app/background_work.h"
#include "records/device_registry.h"
#include "widgets/copy_animation.h"
#include "widgets/copy_progress_window.h"
#include "widgets/main_wizard.h"

#include "sandbox_window.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace nasdock;
using namespace nasdock::testing;

namespace {

// Drags the files over the list and drops them there, with the events a drag from another
// program brings.
bool DropOn(QTreeWidget *list, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QWidget *target = list->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

bool WriteFile(const QString &path, const QByteArray &contents, int times = 1)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < times; ++i)
        file.write(contents);
    return true;
}

} // namespace

class MainWizardCopyEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void dropCopiesEachFileToItsFolder()
    {
        EnglishWindow window;
        QVERIFY(window.english);
        MainWizard &wizard = window.wizard;
        QTRY_VERIFY_WITH_TIMEOUT(FoundAppliances(wizard, 1), 20000);

        // Names of this run's own: other tests of the world copy into the same folders.
        QTemporaryDir items;
        const QString tag = QString::number(QCoreApplication::applicationPid());
        const QStringList names{u"drop-"_qs + tag + u".mp3"_qs, u"drop-"_qs + tag + u".jpg"_qs,
                                u"drop-"_qs + tag + u".txt"_qs};
        const QStringList targets{u"\\\\Office\\Shared Media\\Music\\"_qs + names[0],
                                  u"\\\\Office\\Shared Media\\Photo\\"_qs + names[1],
                                  u"\\\\Office\\Shared Data\\Document\\"_qs + names[2]};
        QStringList paths;
        for (const QString &name : names) {
            paths << items.filePath(name);
            QVERIFY(WriteFile(paths.last(), name.toUtf8()));
        }

        // Watches the dialog and the files: when the dialog was seen, what it said, when the
        // last file was there and when the dialog had gone.
        LinuxFileSystem files;
        QElapsedTimer clock;
        clock.start();
        qint64 lastArrived = -1, dialogGone = -1;
        bool dialogSeen = false;
        QString statusSeen;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (const CopyProgressWindow *dialog = wizard.CopyProgress()) {
                dialogSeen = true;
                if (!dialog->StatusLine()->text().isEmpty())
                    statusSeen = dialog->StatusLine()->text();
            } else if (dialogSeen && lastArrived >= 0 && dialogGone < 0) {
                dialogGone = clock.elapsed();
            }
            if (lastArrived < 0) {
                FileKind kind = FileKind::Other;
                qint64 size = -1;
                if (files.Kind(targets.last(), &kind, &size) == win_error::kSuccess && size == names.last().size())
                    lastArrived = clock.elapsed();
            }
        });
        watch.start(5);

        QVERIFY(DropOn(wizard.DeviceList(), paths));
        QTRY_VERIFY_WITH_TIMEOUT(dialogGone >= 0, 20000);
        for (int i = 0; i < targets.size(); ++i) {
            FileKind kind = FileKind::Other;
            qint64 size = -1;
            QCOMPARE(files.Kind(targets[i], &kind, &size), int(win_error::kSuccess));
            QCOMPARE(size, qint64(names[i].size()));
        }
        QVERIFY(dialogSeen);
        QVERIFY2(statusSeen.startsWith(u"Copying drop-"_qs), qPrintable(statusSeen));
        QVERIFY2(
            dialogGone - lastArrived <= 1000 + 100,
            qPrintable(QStringLiteral("the dialog closed %1 ms after the last file").arg(dialogGone - lastArrived)));
        QVERIFY(!wizard.copyProgressValues().progressThread);
        QVERIFY(!wizard.copyProgressValues().progressCloseRequest);

        // Every copy thread has let go of the window's work before the window goes, whose end
        // then joins them (a thread still ending as the process ends trips LeakSanitizer).
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.work().lock()->Busy(), 20000);
        const QString shot = qEnvironmentVariable("COPY_PROGRESS_SHOT");
        if (shot.isEmpty())
            return;
        // A larger file, for a look at the dialog while it works. The drop runs inside the
        // window's event handling, so the shot is taken by a timer too.
        const QString large = items.filePath(u"Holiday video "_qs + tag + u".avi"_qs);
        QVERIFY(WriteFile(large, QByteArray(1 << 20, 'v'), 2048));
        qint64 shownAt = -1;
        bool taken = false;
        QTimer shooter;
        connect(&shooter, &QTimer::timeout, [&] {
            if (!wizard.CopyProgress() || taken)
                return;
            if (shownAt < 0)
                shownAt = clock.elapsed();
            else if (clock.elapsed() - shownAt >= 2500)
                taken = QProcess::execute(u"import"_qs, {u"-window"_qs, u"root"_qs, shot}) == 0;
        });
        shooter.start(50);
        QVERIFY(DropOn(wizard.DeviceList(), {large}));
        QTRY_VERIFY_WITH_TIMEOUT(taken && wizard.CopyProgress() == nullptr, 120000);
        // Every copy thread has let go of the window's work before the window goes, whose end
        // then joins them (a thread still ending as the process ends trips LeakSanitizer).
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.work().lock()->Busy(), 20000);
    }

    // A folder, a large file and a small one dropped: the dialog tells how much is done; Cancel
    // stops the large one's copy at once (nothing of it left, under its name or a temporary one),
    // the folder copied before it stays whole and the small one is never copied. Then the same
    // drop with the window closing in the middle, as at the program's end: the copy stops and
    // cleans up before the program would end.
    void cancelAndQuitStopTheCopy()
    {
        QTemporaryDir items;
        const QString tag = QString::number(QCoreApplication::applicationPid());
        const QString folder = items.filePath(u"Album "_qs + tag);
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 5; ++i)
            QVERIFY(WriteFile(folder + u"/photo%1.jpg"_qs.arg(i), QByteArray(100000, 'p')));
        const QString large = items.filePath(u"stop-"_qs + tag + u".avi"_qs);
        const QString small = items.filePath(u"stop-"_qs + tag + u".mpg"_qs);
        QVERIFY(WriteFile(large, QByteArray(1 << 20, 's'), 768));
        QVERIFY(WriteFile(small, "small"));
        LinuxFileSystem files;
        // The names in the video folder that are this run's: its files and any temporary file.
        const auto leftovers = [&] {
            std::vector<FileSystem::Entry> entries;
            files.List(u"\\\\Office\\Shared Media\\Video"_qs, &entries);
            QStringList names;
            for (const FileSystem::Entry &entry : entries) {
                if (entry.name.contains(tag) || entry.name.startsWith(u".~nasdock-"_qs))
                    names << entry.name;
            }
            return names;
        };
        const auto album = [&] {
            std::vector<FileSystem::Entry> entries;
            files.List(u"\\\\Office\\Shared Data\\Others\\Album "_qs + tag, &entries);
            QStringList names;
            for (const FileSystem::Entry &entry : entries)
                names << entry.name;
            names.sort();
            return names;
        };

        // As in the program, the platform services outlive the window.
        QTranslator translator;
        QVERIFY(InstallEnglish(translator));
        TestProfile profile;
        LinuxWindowServices services(profile);
        std::shared_ptr<const BackgroundWork> work;
        {
            MainWizard wizard(services.Services(), true, u"en"_qs);
            work = wizard.work().lock();
            QTRY_VERIFY_WITH_TIMEOUT(FoundAppliances(wizard, 1), 20000);

            QVERIFY(DropOn(wizard.DeviceList(), {folder, large, small}));
            QTRY_VERIFY_WITH_TIMEOUT(wizard.CopyProgress() && wizard.CopyProgress()->AmountLine()->text().contains(
                                                                   u" of "_qs),
                                     20000);
            QTRY_VERIFY_WITH_TIMEOUT(!leftovers().isEmpty(), 5000); // its temporary file
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(wizard.CopyProgress()->CancelButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!work->Busy(), 5000);
            QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("stopped after %1 ms").arg(clock.elapsed())));
            QCOMPARE(leftovers(), QStringList());
            QCOMPARE(album(), (QStringList{u"photo0.jpg"_qs, u"photo1.jpg"_qs, u"photo2.jpg"_qs, u"photo3.jpg"_qs,
                                           u"photo4.jpg"_qs}));

            QVERIFY(DropOn(wizard.DeviceList(), {large, small}));
            QTRY_VERIFY_WITH_TIMEOUT(leftovers().size() == 1, 20000);
        }
        // The window is gone, its work asked to stop: what the program waits for before it ends.
        QVERIFY(work->WaitForCopies(std::chrono::seconds(3)));
        QCOMPARE(leftovers(), QStringList());
    }

    // For the benchmark (tests/copy/bench/window_frames.sh), with COPY_FRAME_BENCH=MiB: a file of
    // that size is dropped, and while it is copied the window's thread is watched by a timer due
    // every 10 ms and the animation's paints are timed. Prints the longest stall of the thread
    // and the longest gap between two of the animation's frames (one every 100 ms).
    void framesDuringALargeDrop()
    {
        const int mebibytes = qEnvironmentVariableIntValue("COPY_FRAME_BENCH");
        if (mebibytes <= 0)
            QSKIP("a benchmark: COPY_FRAME_BENCH=MiB runs it");
        EnglishWindow window;
        QVERIFY(window.english);
        MainWizard &wizard = window.wizard;
        QTRY_VERIFY_WITH_TIMEOUT(FoundAppliances(wizard, 1), 20000);
        QTemporaryDir items;
        const QString large =
            items.filePath(u"frames-"_qs + QString::number(QCoreApplication::applicationPid()) + u".avi"_qs);
        QVERIFY(WriteFile(large, QByteArray(1 << 20, 'f'), mebibytes));

        QElapsedTimer clock;
        clock.start();
        qint64 lastTick = -1, longestStall = 0, lastPaint = -1, longestFrameGap = 0, copyStarted = -1, copyEnded = -1;
        int frames = 0;
        struct PaintClock : QObject {
            std::function<void()> painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    painted();
                return false;
            }
        } paints;
        paints.painted = [&] {
            const qint64 now = clock.elapsed();
            if (lastPaint >= 0)
                longestFrameGap = std::max(longestFrameGap, now - lastPaint);
            lastPaint = now;
            ++frames;
        };
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            const CopyProgressWindow *dialog = wizard.CopyProgress();
            if (dialog && copyStarted < 0) {
                copyStarted = now;
                dialog->Animation()->installEventFilter(&paints);
            }
            if (copyStarted >= 0 && copyEnded < 0) {
                if (lastTick >= 0)
                    longestStall = std::max(longestStall, now - lastTick - 10);
                if (!dialog)
                    copyEnded = now;
            }
            lastTick = now;
        });
        watch.start(10);
        QVERIFY(DropOn(wizard.DeviceList(), {large}));
        QTRY_VERIFY_WITH_TIMEOUT(copyEnded >= 0, 600000);
        std::printf("FRAMES copy_ms=%lld longest_stall_ms=%lld longest_frame_gap_ms=%lld frames=%d\n",
                    static_cast<long long>(copyEnded - copyStarted), static_cast<long long>(longestStall),
                    static_cast<long long>(longestFrameGap), frames);
        std::fflush(stdout);
        // Every copy thread has let go of the window's work before the window goes, whose end
        // then joins them (a thread still ending as the process ends trips LeakSanitizer).
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.work().lock()->Busy(), 20000);
    }
};

QTEST_MAIN(MainWizardCopyEndToEnd)
#include "main_wizard_copy_e2e.moc"
