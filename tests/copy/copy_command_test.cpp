// `nasdock-cli copy` speaks the user's language: every text it writes for itself (its help, a usage
// error, the items passed over, those a refused or stopped copy did not come to, the reasons)
// comes from the translation tables. Each text from the tables is shown marked here, so that what
// is left outside the marks is only names, numbers and signs. No appliance is reached: the items
// are refused while planned, or the copy ends before it writes.

#include "cli/copy_command.h"
#include "linux/linux_file_system.h"
#include "presentation/translations.h"
#include "share_fakes.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace nasdock {
namespace {

// The English texts, each between ⟦ and ⟧.
class MarkingTranslator final : public QTranslator {
public:
    MarkingTranslator() { LoadTranslation(english_, QStringLiteral("en")); }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QString text = english_.translate(context, source, disambiguation, n);
        return text.isEmpty() ? text : u'⟦' + text + u'⟧';
    }

private:
    QTranslator english_;
};

TEST(CopyCommandWords, EveryTextOfItsOwnComesFromTheTables)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile song(dir.filePath(u"song.mp3"_qs));
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.write(QByteArray(4096, 'x'));
    song.close();
    ASSERT_EQ(::mkfifo(qPrintable(dir.filePath(u"pipe"_qs)), 0600), 0);
    LinuxFileSystem files;
    // The folder "Shared Media" has no room for the song.
    test::FakeNetworkShares shares;
    shares.shares.push_back({u"Shared Media"_qs, {}, {}, NetworkShares::Space{1024, 1 << 20}});

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QString all;
    const auto run = [&](const QStringList &arguments, bool stopped = false, bool withShares = false) {
        std::stop_source stop;
        if (stopped)
            stop.request_stop();
        CopyCommandServices services{files, withShares ? &shares : nullptr, {}, 0, stop.get_token(), {}};
        QTextStream out(&all);
        QTextStream err(&all);
        RunCopyCommand(QStringList{u"copy"_qs} + arguments, services, out, err);
    };
    const QString device = u"192.0.2.20"_qs;
    const QString songPath = dir.filePath(u"song.mp3"_qs);
    run({u"--help"_qs});
    run({device});
    run({u"--colour"_qs, device, songPath});
    run({device, dir.filePath(u"missing.txt"_qs), dir.filePath(u"pipe"_qs), u"ftp://example.org/x"_qs});
    run({device, songPath}, true);
    run({device, songPath}, false, true);
    QCoreApplication::removeTranslator(&marking);

    // The names the runs were given, and the shared folder's.
    all.replace(dir.path(), u"DIR"_qs).replace(u"ftp://example.org/x"_qs, u"URL"_qs);
    all.replace(u"\\\\192.0.2.20\\Shared Media"_qs, u"SHARE"_qs);
    // (A wrapped paragraph runs over several lines.)
    static const QRegularExpression marked(QStringLiteral("⟦[^⟦⟧]*⟧"));
    int texts = 0;
    while (all.contains(marked)) {
        texts += int(all.count(marked));
        all.replace(marked, QString());
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (QString line : all.split(u'\n', Qt::SkipEmptyParts)) {
        line.remove(u"nasdock-cli copy:"_qs).remove(u"--json"_qs).remove(u"--colour"_qs);
        line.remove(u"DIR/"_qs).remove(u"song.mp3"_qs).remove(u"missing.txt"_qs).remove(u"pipe"_qs);
        line.remove(u"KiB"_qs).remove(u"URL"_qs).remove(u"SHARE"_qs);
        EXPECT_FALSE(line.contains(word)) << "not from the tables: " << line.toStdString();
    }
    EXPECT_GT(texts, 20);
}

} // namespace
} // namespace nasdock
