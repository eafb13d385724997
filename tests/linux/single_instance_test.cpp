/*
 * These tests run several instances against one temporary runtime directory, some in this process
 * and some in a helper process started from this same executable. An instance claims the
 * directory, then listens; a later one fails its claim and sends a command number, which the first
 * reports through CommandReceived. The helper tells its progress line by line on standard output,
 * and the tests read those lines to know when to go on. Claim must come before Listen, and between
 * the two a sender has to wait.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "app/commands.h"
#include "linux/linux_single_instance.h"
#include "test_support.h"

namespace nasdock {

// The numbers of the program's commands, as a later start passes them.
constexpr int kShowMainWindow = CommandNumber(CommandId::ID_SHOW_MAIN_WINDOW);
constexpr int kShowAbout = CommandNumber(CommandId::ID_SHOW_ABOUT);
constexpr int kExitProgram = CommandNumber(CommandId::ID_EXIT_PROGRAM);

// Helper process: claims the instance in runtimeDirectory, reports "first" or
// "second", listens after listenDelayMs and reports "listening", then prints
// each command it receives and ends on ID_EXIT_PROGRAM.
int test::HoldInstance(const QString &runtimeDirectory, int listenDelayMs)
{
    LinuxSingleInstance instance(kPassedCommands, runtimeDirectory);
    const bool first = instance.Claim();
    std::printf("%s\n", first ? "first" : "second");
    // Standard output is a pipe here and therefore buffered in full; without the flush the waiting
    // test would not see the line until the process ends.
    std::fflush(stdout);
    if (!first)
        return 1;
    QThread::msleep(static_cast<unsigned long>(listenDelayMs));
    instance.Listen();
    std::printf("listening\n");
    std::fflush(stdout);
    // Connecting after Listen loses nothing, because commands are delivered by the event loop,
    // which starts only with exec() below.
    QObject::connect(&instance, &SingleInstance::CommandReceived, [](int commandId) {
        std::printf("%d\n", commandId);
        std::fflush(stdout);
        if (commandId == kExitProgram)
            QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

namespace {

class LinuxSingleInstanceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runtimeDir.isValid()); }

    // Starts the helper process holding the instance and waits for its report
    // (and, without a delay, until it listens).
    void StartHolder(QProcess &holder, int listenDelayMs = 0)
    {
        // The helper is this test program itself, started with an option that leads to
        // HoldInstance, so no second executable has to be found.
        holder.start(QCoreApplication::applicationFilePath(),
                     {"--hold-instance", runtimeDir.path(), QString::number(listenDelayMs)});
        ASSERT_TRUE(holder.waitForStarted());
        EXPECT_EQ(ReadLine(holder), "first");
        // With a delay the "listening" line is left unread, so that a test can send during the
        // delay and then read the line itself.
        if (listenDelayMs == 0) {
            EXPECT_EQ(ReadLine(holder), "listening");
        }
    }

    // first claims the instance; a second start hands it command, and only that arrives.
    void ExpectCommandReaches(LinuxSingleInstance &first, int command)
    {
        // The receiver ties the connection to this call: first outlives the function, but the
        // lambda refers to a local vector and must not run after it is gone.
        QObject receiver;
        std::vector<int> received;
        QObject::connect(&first, &SingleInstance::CommandReceived, &receiver,
                         [&](int commandId) { received.push_back(commandId); });
        ASSERT_TRUE(first.Claim());
        first.Listen();

        LinuxSingleInstance second(kPassedCommands, runtimeDir.path());
        ASSERT_FALSE(second.Claim());
        second.SendCommand(command);
        EXPECT_TRUE(test::WaitUntil([&] { return !received.empty(); }));
        // Comparing the whole list also catches a command that arrived twice or together with
        // another.
        EXPECT_EQ(received, std::vector<int>{command});
    }

    static QByteArray ReadLine(QProcess &process)
    {
        // A line may come in pieces, so reading waits until a whole one is there. Each wait is
        // limited to 5 seconds; on a timeout or the end of the process the result is whatever is
        // left, often empty, and the caller's comparison fails instead of hanging.
        while (!process.canReadLine() && process.waitForReadyRead(5000)) {}
        return process.readLine().trimmed();
    }

    // Each test gets its own directory, so its lock and socket never meet those of another test or
    // of a running program.
    QTemporaryDir runtimeDir;
};

TEST_F(LinuxSingleInstanceTest, SecondInstancePassesItsCommandToTheFirst)
{
    for (const int command : {kShowMainWindow, kExitProgram}) {
        SCOPED_TRACE(command);
        LinuxSingleInstance first(kPassedCommands, runtimeDir.path());
        ExpectCommandReaches(first, command);
    }
}

TEST_F(LinuxSingleInstanceTest, EndedFirstInstanceLeavesTheClaimFree)
{
    {
        LinuxSingleInstance first(kPassedCommands, runtimeDir.path());
        ASSERT_TRUE(first.Claim());
    }
    LinuxSingleInstance next(kPassedCommands, runtimeDir.path());
    EXPECT_TRUE(next.Claim());
    // The claim taken by next is tested in turn, which shows that the freed claim is really held
    // again and not just open to everyone.
    LinuxSingleInstance another(kPassedCommands, runtimeDir.path());
    EXPECT_FALSE(another.Claim());
}

TEST_F(LinuxSingleInstanceTest, SocketIsOpenOnlyToTheUser)
{
    LinuxSingleInstance first(kPassedCommands, runtimeDir.path());
    ASSERT_TRUE(first.Claim());
    first.Listen();
    const QFileInfo socket(first.serverPath());
    ASSERT_TRUE(socket.exists());
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(socket.permissions() & others, QFile::Permissions());
}

TEST_F(LinuxSingleInstanceTest, OnlyWellFormedCommandsArrive)
{
    LinuxSingleInstance first(kPassedCommands, runtimeDir.path());
    std::vector<int> received;
    QObject::connect(&first, &SingleInstance::CommandReceived, [&](int commandId) { received.push_back(commandId); });
    ASSERT_TRUE(first.Claim());
    first.Listen();

    // A later instance sends nothing but the two commands.
    LinuxSingleInstance second(kPassedCommands, runtimeDir.path());
    // Neither number may arrive: kShowAbout is a real command of the program but not one that is
    // passed on, and 0 is none at all.
    second.SendCommand(kShowAbout);
    second.SendCommand(0);

    // Each entry misses the exact form of an accepted number and its newline in one way: no
    // newline, an extra digit, spaces, a carriage return, or 0x2329, which is 9001 in hexadecimal.
    // The last one needs its explicit length of 6, since the text would otherwise end at the zero
    // byte.
    const QByteArray malformed[] = {
        "9002\n",
        "9001",
        "19001\n",
        "9001 \n",
        " 9001\n",
        "9001\r\n",
        "0x2329\n",
        "9003garbage-that-goes-on-and-on\n",
        QByteArray(4096, '9'),
        QByteArray("9001\0\n", 6),
    };
    for (const QByteArray &data : malformed) {
        // These bytes go straight to the socket, past SendCommand, so it is the receiving side
        // that has to refuse them.
        QLocalSocket socket;
        socket.connectToServer(first.serverPath());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(data);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    }
    // The channel still works afterwards, and only this command came through.
    second.SendCommand(kShowMainWindow);
    EXPECT_TRUE(test::WaitUntil([&] { return !received.empty(); }));
    // The first wait ends with the first arrival. This one has a condition that is never met, so
    // it runs its full time and lets a late, unwanted command show up before the list is compared.
    test::WaitUntil([] { return false; }, 200);
    EXPECT_EQ(received, std::vector<int>{kShowMainWindow});
}

TEST_F(LinuxSingleInstanceTest, CommandsReachAnotherProcess)
{
    QProcess holder;
    StartHolder(holder);

    LinuxSingleInstance second(kPassedCommands, runtimeDir.path());
    ASSERT_FALSE(second.Claim());
    second.SendCommand(kShowMainWindow);
    EXPECT_EQ(ReadLine(holder), "9001");
    second.SendCommand(kExitProgram);
    EXPECT_EQ(ReadLine(holder), "9003");
    EXPECT_TRUE(holder.waitForFinished(5000));
    EXPECT_EQ(holder.exitCode(), 0);
}

// A first instance listens only once its window runs; a later start meanwhile waits for it.
TEST_F(LinuxSingleInstanceTest, CommandWaitsForAFirstInstanceStillStarting)
{
    QProcess holder;
    // StartHolder returns after "first", so the holder has the claim but does not listen for
    // another 500 ms, and the command is sent into that gap.
    StartHolder(holder, 500);

    LinuxSingleInstance second(kPassedCommands, runtimeDir.path());
    ASSERT_FALSE(second.Claim());
    second.SendCommand(kExitProgram);
    EXPECT_EQ(ReadLine(holder), "listening");
    EXPECT_EQ(ReadLine(holder), "9003");
    EXPECT_TRUE(holder.waitForFinished(5000));
}

TEST_F(LinuxSingleInstanceTest, LongRunningInstanceStaysTheOnlyOne)
{
    QProcess holder;
    StartHolder(holder);
    const QStringList locks = QDir(runtimeDir.path()).entryList({"*.lock"}, QDir::Files);
    ASSERT_EQ(locks.size(), 1);
    QFile lock(QDir(runtimeDir.path()).filePath(locks.first()));
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // A lock judged by its age alone would now pass for abandoned. The second claim must still
    // fail, because the holder is alive.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lock.close();

    LinuxSingleInstance second(kPassedCommands, runtimeDir.path());
    EXPECT_FALSE(second.Claim());
    second.SendCommand(kExitProgram);
    EXPECT_EQ(ReadLine(holder), "9003");
    EXPECT_TRUE(holder.waitForFinished(5000));
}

TEST_F(LinuxSingleInstanceTest, CrashedInstanceIsReplaced)
{
    {
        QProcess holder;
        StartHolder(holder);
        holder.kill(); // SIGKILL: lock file and socket stay behind
        ASSERT_TRUE(holder.waitForFinished(5000));
    }
    LinuxSingleInstance first(kPassedCommands, runtimeDir.path());
    // QDir::System is needed for the count, since Qt lists sockets only with that filter.
    ASSERT_EQ(QDir(runtimeDir.path()).entryList(QDir::Files | QDir::System).size(), 2)
        << "the crash should have left the lock and the socket";
    // Both leftovers are in the way here: the claim has to succeed despite the old lock, and
    // listening despite the old socket.
    ExpectCommandReaches(first, kExitProgram);
}

TEST_F(LinuxSingleInstanceTest, NoRunningInstanceMeansNothingIsSent)
{
    LinuxSingleInstance lone(kPassedCommands, runtimeDir.path());
    lone.SendCommand(kShowMainWindow); // must neither block nor fail
    // The earlier send must not have left anything behind that blocks a claim.
    EXPECT_TRUE(lone.Claim());
}

} // namespace
} // namespace nasdock
