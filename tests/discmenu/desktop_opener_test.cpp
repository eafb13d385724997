// The CD's files opened for real: a program started, a document handed to the desktop's program
// for its type (never run, whatever its mode), a document of a type nothing opens. The desktop is
// a private one made here (its own applications folder and associations), set before GIO first
// reads it.
#include "linux/desktop_opener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gio/gio.h>

using namespace discmenu;

namespace {

QTemporaryDir *desktop = nullptr;

void Write(const QString &path, const QByteArray &content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

QByteArray WaitForFile(const QString &path)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() > 0)
            return file.readAll();
        QThread::msleep(20);
    }
    return {};
}

class DesktopOpenerTest : public testing::Test {
protected:
    QString cd = desktop->filePath(QStringLiteral("cd"));
    QString Mark(const char *name) const { return desktop->filePath(QString::fromLatin1(name)); }
};

TEST_F(DesktopOpenerTest, AProgramIsStartedInItsFolder)
{
    Write(cd + QStringLiteral("/Quorvale/setup"), "#!/bin/sh\npwd > '" + Mark("program").toUtf8() + "'\n", true);
    DesktopOpener opener;
    EXPECT_EQ(opener.Run(cd + QStringLiteral("/Quorvale/setup")), LaunchOutcome::Started);
    EXPECT_EQ(WaitForFile(Mark("program")).trimmed(), QFile::encodeName(cd + QStringLiteral("/Quorvale")));
}

TEST_F(DesktopOpenerTest, ADocumentGoesToTheProgramForItsType)
{
    const QString guide = cd + QStringLiteral("/Quorvale/german/Startguide.pdf");
    Write(guide, "%PDF-1.4\n%%EOF\n");
    DesktopOpener opener;
    EXPECT_EQ(opener.View(guide), LaunchOutcome::Started);
    EXPECT_EQ(WaitForFile(Mark("reader")).trimmed(), QFile::encodeName(guide));
}

// A disc whose guide is an executable script: the reader gets it, it never runs. A program the
// disc left without its execute bit is not started either.
TEST_F(DesktopOpenerTest, AnExecutableDocumentIsShownNotRun)
{
    QFile::remove(Mark("reader"));
    const QString guide = cd + QStringLiteral("/Quorvale/english/Startguide.pdf");
    Write(guide, "#!/bin/sh\ntouch '" + Mark("guide-ran").toUtf8() + "'\n", true);
    DesktopOpener opener;
    EXPECT_EQ(opener.View(guide), LaunchOutcome::Started);
    EXPECT_EQ(WaitForFile(Mark("reader")).trimmed(), QFile::encodeName(guide));
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(Mark("guide-ran")));

    const QString plain = cd + QStringLiteral("/Acrobat/setup");
    Write(plain, "#!/bin/sh\ntouch '" + Mark("plain-ran").toUtf8() + "'\n");
    EXPECT_EQ(opener.Run(plain), LaunchOutcome::Failed);
}

TEST_F(DesktopOpenerTest, ADocumentNothingOpensAndAMissingFile)
{
    GAppInfo *any = g_app_info_get_default_for_type("application/octet-stream", FALSE);
    if (any) {
        g_object_unref(any);
        GTEST_SKIP() << "this computer opens any file";
    }
    const QString data = cd + QStringLiteral("/Quorvale/english/Userbook.cvdata");
    Write(data, QByteArray("\x00\x01\x02\x03\xfe\xff", 6));
    DesktopOpener opener;
    EXPECT_EQ(opener.View(data), LaunchOutcome::NoHandler);
    EXPECT_EQ(opener.Run(cd + QStringLiteral("/Wizard/DevSetup")), LaunchOutcome::Failed);
    EXPECT_EQ(opener.View(cd + QStringLiteral("/Quorvale/english/Missing.pdf")), LaunchOutcome::Failed);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    desktop = &dir;
    // A desktop of its own: one program, the reader, which writes down what it was given.
    const QString reader = dir.filePath(QStringLiteral("bin/reader"));
    Write(reader, "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + dir.filePath(QStringLiteral("reader")).toUtf8() + "'\n",
          true);
    Write(dir.filePath(QStringLiteral("data/applications/test-reader.desktop")),
          "[Desktop Entry]\nType=Application\nName=Test reader\nExec=" + reader.toUtf8() +
              " %f\nMimeType=application/pdf;\n");
    Write(dir.filePath(QStringLiteral("config/mimeapps.list")),
          "[Default Applications]\napplication/pdf=test-reader.desktop\n");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_CURRENT_DESKTOP", "");
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
