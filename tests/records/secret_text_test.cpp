#include "records/admin_credential_store.h"
#include "records/appliance_info.h"
#include "records/secret_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace nasdock;

namespace {

// The VmFlags line of the mapping that holds address, from /proc/self/smaps.
QString MappingFlags(const void *address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto at = quintptr(address);
    bool inside = false;
    const QRegularExpression range(QStringLiteral("^([0-9a-f]+)-([0-9a-f]+) "));
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QRegularExpressionMatch m = range.match(QString::fromLatin1(line));
        if (m.hasMatch())
            inside = m.captured(1).toULongLong(nullptr, 16) <= at && at < m.captured(2).toULongLong(nullptr, 16);
        else if (inside && line.startsWith("VmFlags:"))
            return QString::fromLatin1(line);
    }
    return {};
}

} // namespace

TEST(SecretTextTest, CopiesShareOneBufferThatCoreDumpsLeaveOut)
{
    const SecretText password(u"office-admin");
    const SecretText copy = password;
    EXPECT_TRUE(copy.SharesBufferWith(password));
    EXPECT_EQ(copy.View().data(), password.View().data());
    EXPECT_EQ(copy, u"office-admin");
    EXPECT_FALSE(SecretText(u"office-admin").SharesBufferWith(password));
    EXPECT_EQ(SecretText(u"office-admin"), password); // equal text, another buffer

    // "dd": the kernel leaves the mapping out of a core dump.
    EXPECT_TRUE(MappingFlags(password.View().data()).contains(u" dd"))
        << qPrintable(MappingFlags(password.View().data()));
    // While the process holds a secret it writes no core at all (the text passes through
    // buffers that cannot be wiped).
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
}

TEST(SecretTextTest, TheProgramsStopDumpsBeforeAnySecretExists)
{
    // In a child of its own, so that this process's state does not decide: dumpable at first,
    // not dumpable once the programs' first call is made, with no SecretText made yet.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An earlier test's secret made this process not dumpable: start over.
        prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        const bool dumpableBefore = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 1;
        KeepProcessFromDumps();
        _exit(dumpableBefore && prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SecretTextTest, FittedCutsBetweenCharactersAndKeepsTheBufferWhenItFits)
{
    const SecretText fits(u"admin");
    EXPECT_TRUE(fits.Fitted(kCredentialBytes).SharesBufferWith(fits));
    const SecretText longer(QString(40, u'ä')); // 80 UTF-8 bytes
    EXPECT_EQ(longer.Fitted(kCredentialBytes), QString(15, u'ä'));
    EXPECT_TRUE(SecretText().Fitted(kCredentialBytes).isEmpty());
    EXPECT_TRUE(SecretText(u"").isEmpty());
}

TEST(SecretTextTest, WipingASharedStringLeavesTheOtherOwnersText)
{
    const QString kept = QStringLiteral("literal"); // static data: writing to it would crash
    QString copy = kept;
    WipeText(copy);
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(kept, u"literal");

    QByteArray owned("secret");
    QByteArray other = owned;
    WipeText(other);
    EXPECT_EQ(owned, "secret");
    WipeText(owned);
    EXPECT_TRUE(owned.isEmpty());
}

// A new search empties the store (ApplianceSearch::SearchAppliances, tested with the search).
TEST(SecretTextTest, TheCredentialStoreKeepsThePairItWasGivenUntilCleared)
{
    AdminCredentialStore credentials;
    const SecretText password(u"right");
    credentials.SetAdminCredentials(SecretText(u"admin"), password);
    EXPECT_TRUE(credentials.adminPassword().SharesBufferWith(password));
    credentials.Clear();
    EXPECT_TRUE(credentials.adminUser().isEmpty());
    EXPECT_TRUE(credentials.adminPassword().isEmpty());
}
