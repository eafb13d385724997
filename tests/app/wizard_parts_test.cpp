// The reply file's private folder, the user-interface language.
#include "app/temp_file_path.h"
#include "app/ui_language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace nasdock;

namespace {

// The path itself is examined, not what a link points to, so a link standing in for a folder shows
// up. A failed lookup gives -1, which no masked mode can equal, so a missing folder also fails a
// comparison with 0700.
int ModeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

class TempFilePathTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(base.isValid()); }
    QString Base() const { return base.path(); }
    // Depends on nothing but the base and the effective user, so a test can occupy the name
    // beforehand; user 1000 gets corvantis-1000.
    QString Named() const { return QDir(Base()).filePath(QStringLiteral("corvantis-%1").arg(::geteuid())); }

    QTemporaryDir base;
};

TEST_F(TempFilePathTest, RuntimeDirectoryWhenItIsPrivate)
{
    QTemporaryDir runtime; // made 0700
    EXPECT_EQ(TempFilePath(runtime.path(), Base()), QDir(runtime.path()).filePath("Corvantis.tmp"));
    EXPECT_FALSE(QFileInfo::exists(Named()));
}

TEST_F(TempFilePathTest, OtherwiseAPrivateFolderOfItsOwn)
{
    QTemporaryDir open;
    ::chmod(QFile::encodeName(open.path()).constData(), 0755);
    // The four passes share one base: the first has to make the folder, the later three have to
    // accept the one already there.
    for (const QString &runtime :
         {QString(), open.path(), QStringLiteral("relative/dir"), QStringLiteral("/nonexistent")}) {
        const QString path = TempFilePath(runtime, Base());
        EXPECT_EQ(path, QDir(Named()).filePath("Corvantis.tmp")) << runtime.toStdString();
        EXPECT_EQ(ModeOf(Named()), 0700);
    }
}

TEST_F(TempFilePathTest, APlantedNameIsNotUsed)
{
    // Someone made the predictable name first: a link to a folder of theirs, or an open folder.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), Named()));
    const QString viaLink = TempFilePath(QString(), Base());
    // The slash matters: the substitute folder's name also begins with Named(), followed by a
    // hyphen.
    EXPECT_FALSE(viaLink.startsWith(Named() + '/'));
    EXPECT_FALSE(viaLink.startsWith(elsewhere.path()));
    const QString folder = QFileInfo(viaLink).path();
    EXPECT_TRUE(folder.startsWith(Named() + '-'));
    EXPECT_EQ(ModeOf(folder), 0700);

    // Removes the link alone, which frees the name for a real folder. Its mode is then set by
    // chmod because the umask limits what mkdir grants.
    QFile::remove(Named());
    ASSERT_TRUE(QDir().mkdir(Named()));
    ::chmod(QFile::encodeName(Named()).constData(), 0777);
    const QString viaOpen = TempFilePath(QString(), Base());
    EXPECT_NE(QFileInfo(viaOpen).path(), Named());
    EXPECT_EQ(ModeOf(QFileInfo(viaOpen).path()), 0700);

    // Giving a folder to another user takes root, so ordinary runs pass over this part.
    if (::geteuid() == 0) {
        // A folder with the right mode but another owner.
        ::chmod(QFile::encodeName(Named()).constData(), 0700);
        ASSERT_EQ(::chown(QFile::encodeName(Named()).constData(), 65534, 65534), 0);
        EXPECT_NE(QFileInfo(TempFilePath(QString(), Base())).path(), Named());
    }
}

TEST_F(TempFilePathTest, CurrentFolderWhenNoFolderCanBeHad)
{
    EXPECT_EQ(TempFilePath(QString(), QDir(Base()).filePath("missing/deeper")), "./Corvantis.tmp");
}

TEST(UiLanguageCode, RegionalSetsThenPrimaryLanguage)
{
    // Codes with equal low ten bits share a language: 5127 is 5 * 1024 + 7 and 1031 is 1024 + 7,
    // so 5127 falls back to "de", whereas 2055 has a regional result. Languages without a
    // translation, such as 1041, give "en".
    const std::map<quint32, QString> cases{
        {1031, "de"},    {2055, "de_CH"}, {3079, "de_AT"}, {5127, "de"},    {1033, "en"}, {2057, "en"},
        {1034, "es"},    {3082, "es_ES"}, {2058, "es_MX"}, {11274, "es"},   {1036, "fr"}, {2060, "fr_BE"},
        {3084, "fr_CA"}, {4108, "fr_CH"}, {1040, "it"},    {2064, "it_CH"}, {1043, "nl"}, {2067, "nl_BE"},
        {1044, "nb"},    {2068, "nn"},    {1053, "sv"},    {2077, "sv"},    {1030, "en"}, {1041, "en"}};
    for (const auto &[lcid, code] : cases)
        EXPECT_EQ(UiLanguageCode(lcid), code) << lcid;
}

} // namespace
