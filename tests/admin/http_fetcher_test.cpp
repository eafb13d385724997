/*
 * Checks how one fetch turns HTTP exchanges into a status and a reply file. Each test scripts a
 * client, runs the fetch through the fixture, and then looks at the returned status, the file on
 * disk and the recorded requests. The rule behind most cases is that a reply file exists after a
 * fetch only if a complete, non-empty body arrived with status 200; an older file must be gone in
 * the other cases. The last two tests check header merging and redirect parsing directly, without
 * a fetch.
 */
#include "admin/http_fetcher.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace nasdock {
namespace {

using testing::FakeHttpClient;
using testing::RecordingAdminView;
using testing::ScriptedReply;

class FetchTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString replyPath = dir.filePath(QStringLiteral("Corvantis.tmp"));
    RecordingAdminView view;
    // Read when Fetch builds its fetcher, so a test that wants other limits changes them before
    // the call.
    FetchTimeouts timeouts;

    // Builds a new fetcher for each call; calls within a test share just the reply path, the view
    // and the timeouts.
    int Fetch(FakeHttpClient &client, const QString &server = QStringLiteral("192.0.2.20"),
              const QByteArray &path = "drivemgt/pool_info.asp")
    {
        HttpFetcher fetcher(client, replyPath, view, timeouts);
        return fetcher.Fetch(QStringLiteral("Corvantis Quorvale"), server, 80, path, "admin", "secret");
    }

    // Returns a marker text if the file cannot be opened, which keeps an absent file apart from an
    // empty one.
    QByteArray Reply() const
    {
        QFile file(replyPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Puts a file in place before the fetch, so that its absence afterwards proves a removal and
    // not merely that nothing was written.
    void LeaveOldReply()
    {
        QFile file(replyPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old reply");
    }
};

QByteArray HeaderValue(const HttpRequest &request, const QByteArray &name)
{
    for (const HttpHeader &header : request.headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    }
    return "<none>";
}

TEST_F(FetchTest, FirstRequestCarriesAcceptTypesAndBlockBAndTheBodyLandsInTheReplyFile)
{
    // The body has 8023 bytes and arrives as 4096 and 3927, so the file is right only if the
    // pieces are appended in order.
    const QByteArray body = QByteArray(5000, 'a') + "pool_names()\r\n\r\n[\"V\"]\r\n" + QByteArray(3000, 'b');
    FakeHttpClient client([&](const HttpRequest &) {
        return ScriptedReply{200, "HTTP/1.1 200 OK\r\n\r\n", body, 4096};
    });
    EXPECT_EQ(Fetch(client), 200);
    EXPECT_EQ(Reply(), body);

    ASSERT_EQ(client.requests().size(), 1u);
    const HttpRequest r = client.requests()[0];
    EXPECT_EQ(r.host, u"192.0.2.20");
    EXPECT_EQ(r.port, 80);
    EXPECT_EQ(r.target, "/drivemgt/pool_info.asp"); // requested from the server's root
    EXPECT_EQ(r.user, "admin");
    EXPECT_EQ(r.password, "secret");
    // The accept-type list came first, so block A's Accept is not added.
    EXPECT_EQ(HeaderValue(r, "Accept"), "*.*");
    EXPECT_EQ(HeaderValue(r, "Accept-Language"), "fr");
    EXPECT_EQ(HeaderValue(r, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(HeaderValue(r, "User-Agent"), "VadEvoZura/1.0");
    // The exact count catches a header added twice or one that the lines above do not name.
    EXPECT_EQ(r.headers.size(), 4u);
    EXPECT_EQ(r.connectTimeout, std::chrono::milliseconds(30000));
    EXPECT_EQ(r.noDataTimeout, std::chrono::milliseconds(30000));
    // The first request carries the whole total of 60 seconds; a redirect gets what is left of it.
    EXPECT_EQ(r.totalTimeout, std::chrono::milliseconds(60000));
    // The busy animation and the wait cursor are on for the call and off after it.
    EXPECT_EQ(view.busyOn, 1);
    EXPECT_EQ(view.busyOff, 1);
    EXPECT_EQ(view.cursorDepth, 0);
}

// Each case starts with an old reply file and must end without one after a single request. An
// empty body keeps its status 200 but leaves no file. A redirect that cannot be used gives 0, and
// this includes a header spelled "location" in lower case, because that name is matched exactly.
TEST_F(FetchTest, StatusesWithoutReplyFile)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        int result;
    } const cases[] = {
        {"empty body", {200, "HTTP/1.1 200 OK\r\n\r\n", ""}, 200},
        {"404", {404, "HTTP/1.1 404 Not Found\r\n\r\n", "not here"}, 404},
        {"500", {500, "HTTP/1.1 500 Oops\r\n\r\n", "oops"}, 500},
        {"401 returned as is", {401, "HTTP/1.1 401 Unauthorized\r\n\r\n", "no"}, 401},
        {"transport failure", {0, {}, {}}, 0},
        {"302 without Location", {302, "HTTP/1.1 302 Found\r\nlocation: http://192.0.2.20/x\r\n\r\n", {}}, 0},
        {"Location that is not http://", {302, "HTTP/1.1 302 Found\r\nLocation: https://192.0.2.20/x\r\n\r\n", {}}, 0},
        {"Location with user information",
         {301, "HTTP/1.1 301 Moved\r\nLocation: http://u:p@192.0.2.20/x\r\n\r\n", {}},
         0},
    };
    for (const Case &c : cases) {
        LeaveOldReply();
        // Any other target gets a 200 with a body, so a redirect followed by mistake would show in
        // the status, the file and the request count.
        FakeHttpClient client([&](const HttpRequest &r) {
            return r.target == "/drivemgt/pool_info.asp" ? c.reply : ScriptedReply{200, {}, "second"};
        });
        EXPECT_EQ(Fetch(client), c.result) << c.name;
        EXPECT_FALSE(QFile::exists(replyPath)) << c.name;
        EXPECT_EQ(client.requests().size(), 1u) << c.name;
    }
    EXPECT_EQ(view.busyOn, view.busyOff);
}

TEST_F(FetchTest, NothingOfABrokenOffExchangeStays)
{
    // What arrived may end right after a success marker: it must not be read as the reply.
    for (const size_t chunk : {size_t(0), size_t(7)}) {
        LeaveOldReply();
        FakeHttpClient client([&](const HttpRequest &) {
            // With a chunk of 7 the 31 bytes arrive as four pieces of 7 and one of 3 before the
            // break, so several writes have to be undone; with 0 it is a single one.
            return ScriptedReply{200, {}, "function disconnect_success()\r\n", chunk, true};
        });
        EXPECT_EQ(Fetch(client), 0) << chunk;
        EXPECT_FALSE(QFile::exists(replyPath)) << chunk;
    }
}

TEST_F(FetchTest, AReplyFileThatCannotBeWrittenFailsTheFetch)
{
    // A little over 8000 bytes, so that the 4096-byte file limit further down is reached in the
    // middle of the body.
    const QByteArray body = "pool_names()\r\n{\r\n  return [\"V\"];\r\n}\r\n" + QByteArray(8000, ' ');
    FakeHttpClient client([&](const HttpRequest &) { return ScriptedReply{200, {}, body, 1000}; });
    // Whoever runs the test: a folder that is a file, and a folder that is not there.
    QFile plainFile(dir.filePath(QStringLiteral("not-a-folder")));
    // With a plain file in the place of the folder, opening the reply path fails for root too.
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    for (const QString &path : {dir.filePath(QStringLiteral("not-a-folder/Corvantis.tmp")),
                                dir.filePath(QStringLiteral("gone/Corvantis.tmp"))}) {
        HttpFetcher fetcher(client, path, view, timeouts);
        EXPECT_EQ(fetcher.Fetch(QStringLiteral("Corvantis Quorvale"), QStringLiteral("192.0.2.20"), 80, "x.asp", "a", "b"),
                  0)
            << path.toStdString();
    }

    // A folder without write permission (root writes there anyway).
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // The probe finds out whether the permissions bind this user. If it can be opened, as for
    // root, the fetch would succeed and the checks are skipped.
    if (!QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly)) {
        EXPECT_EQ(Fetch(client), 0);
        EXPECT_FALSE(QFile::exists(replyPath));
    }
    // Write permission has to come back before the next part, which must be able to create the
    // reply file and fail later, while writing.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A file that stops growing in the middle of the body (a full disk, a size limit).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error that the fetch can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int status = Fetch(client);
    // The limit covers the whole process, so it is lifted before the expectations run; otherwise
    // the test's own output to a file could fail as well.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(QFile::exists(replyPath));
}

// The bound itself is still accepted and one byte more is not, whether the body comes in pieces or
// at once. The last case shows that the body after a redirect is held to the same bound.
TEST_F(FetchTest, ABodyOverTheBoundFailsTheFetch)
{
    struct Case {
        const char *name;
        QByteArray location; // the first reply redirects here when not empty
        qsizetype bytes;
        size_t chunk;
        int result;
    } const cases[] = {
        {"exactly the bound, in pieces", {}, kMaxReplyBodyBytes, 4096, 200},
        {"exactly the bound, at once", {}, kMaxReplyBodyBytes, 0, 200},
        {"one byte more, in pieces", {}, kMaxReplyBodyBytes + 1, 4096, 0},
        {"one byte more, at once", {}, kMaxReplyBodyBytes + 1, 0, 0},
        {"far more", {}, 8 * kMaxReplyBodyBytes, 65536, 0},
        {"one byte more after a redirect", "http://192.0.2.20/moved", kMaxReplyBodyBytes + 1, 4096, 0},
    };
    for (const Case &c : cases) {
        LeaveOldReply();
        FakeHttpClient client([&](const HttpRequest &) {
            // The current request is already recorded here, so a size of 1 means the first one.
            if (!c.location.isEmpty() && client.requests().size() == 1)
                return ScriptedReply{302, "HTTP/1.1 302 Found\r\nLocation: " + c.location + "\r\n\r\n", {}};
            return ScriptedReply{200, "HTTP/1.1 200 OK\r\n\r\n", QByteArray(c.bytes, 'x'), c.chunk};
        });
        EXPECT_EQ(Fetch(client), c.result) << c.name;
        if (c.result == 200) {
            EXPECT_EQ(QFileInfo(replyPath).size(), c.bytes) << c.name;
        } else {
            EXPECT_FALSE(QFile::exists(replyPath)) << c.name;
            // Nothing is asked for beyond the piece that crossed the bound.
            EXPECT_LE(client.bodyBytesOffered(), kMaxReplyBodyBytes + qsizetype(std::max<size_t>(c.chunk, 1)))
                << c.name;
        }
    }
}

// The total time is one budget for both requests. A first reply after 50 ms of 300 leaves at most
// 250 ms for the second; one after 400 ms leaves nothing, so the second request is not sent and
// the result is 0.
TEST_F(FetchTest, OneBoundOfTotalTimeCoversTheRedirectToo)
{
    using namespace std::chrono_literals;
    timeouts.total = 300ms;
    struct Case {
        const char *name;
        std::chrono::milliseconds firstTakes;
        int result;
        size_t requests;
    } const cases[] = {
        {"time left for the second request", 50ms, 200, 2},
        {"none left", 400ms, 0, 1},
    };
    for (const Case &c : cases) {
        FakeHttpClient client([&](const HttpRequest &) {
            if (client.requests().size() == 1) {
                std::this_thread::sleep_for(c.firstTakes);
                return ScriptedReply{302, "HTTP/1.1 302 Found\r\nLocation: http://192.0.2.20/moved\r\n\r\n", {}};
            }
            return ScriptedReply{200, {}, "moved"};
        });
        EXPECT_EQ(Fetch(client), c.result) << c.name;
        const std::vector<HttpRequest> requests = client.requests();
        // Stops the test on a wrong count, before the elements are read by index.
        ASSERT_EQ(requests.size(), c.requests) << c.name;
        EXPECT_EQ(requests[0].totalTimeout, 300ms) << c.name;
        if (requests.size() == 2) {
            EXPECT_GT(requests[1].totalTimeout, 0ms) << c.name;
            EXPECT_LE(requests[1].totalTimeout, 300ms - c.firstTakes) << c.name;
        }
    }
}

TEST_F(FetchTest, OneRedirectWithoutBlockBAndCredentialsOnlyForTheSameHost)
{
    struct Case {
        const char *name;
        QString server;
        QByteArray location;
        QString host;
        quint16 port;
        QByteArray target;
        bool credentials;
    } const cases[] = {
        {"same host, other port", QStringLiteral("10.0.0.5"), "http://10.0.0.5:81/x.asp?a=1",
         QStringLiteral("10.0.0.5"), 81, "/x.asp?a=1", true},
        {"same host name in other case", QStringLiteral("Office"), "http://OFFICE/y.asp", QStringLiteral("OFFICE"), 80,
         "/y.asp", true},
        {"another host", QStringLiteral("192.0.2.21"), "http://192.0.2.20:8080/filesharing/share_info.asp",
         QStringLiteral("192.0.2.20"), 8080, "/filesharing/share_info.asp", false},
        {"no path", QStringLiteral("192.0.2.20"), "http://192.0.2.20", QStringLiteral("192.0.2.20"), 80, "/", true},
    };
    for (const Case &c : cases) {
        FakeHttpClient client([&](const HttpRequest &r) {
            if (client.requests().size() == 1)
                return ScriptedReply{302,
                                     "HTTP/1.1 302 Found\r\nServer: s\r\nLocation: " + c.location + "\r\n\r\n",
                                     {}};
            return ScriptedReply{200, {}, "moved " + r.target};
        });
        EXPECT_EQ(Fetch(client, c.server), 200) << c.name;
        EXPECT_EQ(Reply(), "moved " + c.target) << c.name;
        ASSERT_EQ(client.requests().size(), 2u) << c.name;
        const HttpRequest second = client.requests()[1];
        EXPECT_EQ(second.host, c.host) << c.name;
        EXPECT_EQ(second.port, c.port) << c.name;
        EXPECT_EQ(second.target, c.target) << c.name;
        EXPECT_EQ(second.user, c.credentials ? "admin" : "") << c.name;
        EXPECT_EQ(second.password, c.credentials ? "secret" : "") << c.name;
        EXPECT_EQ(HeaderValue(second, "Accept"), "*.*") << c.name;
        EXPECT_EQ(HeaderValue(second, "Accept-Language"), "<none>") << c.name;
        EXPECT_EQ(HeaderValue(second, "Content-Type"), "<none>") << c.name;
        EXPECT_EQ(HeaderValue(second, "User-Agent"), "<none>") << c.name;
        // The application name given to Fetch travels in this field, apart from the header list,
        // which has no User-Agent after a redirect.
        EXPECT_EQ(second.agent, u"Corvantis Quorvale") << c.name;
    }
}

// The responder redirects every time. The second 303 is returned as the result, and its body "x"
// must not become a reply file.
TEST_F(FetchTest, ASecondRedirectIsNotFollowed)
{
    FakeHttpClient client([](const HttpRequest &) {
        return ScriptedReply{303, "HTTP/1.1 303 See Other\r\nLocation: http://192.0.2.20/again\r\n\r\n", "x"};
    });
    EXPECT_EQ(Fetch(client), 303);
    EXPECT_EQ(client.requests().size(), 2u);
    EXPECT_FALSE(QFile::exists(replyPath));
}

// Names are compared without case and against lines added earlier in the same block: "Accept"
// yields to "accept", and the second X-One to the first. A line without a colon is dropped.
TEST(HeaderBlocks, AddOnlyIfAbsent)
{
    HttpRequest request;
    request.headers.push_back({"accept", "*.*"});
    request.AddHeadersIfNew("Accept: text/html\r\nX-One: 1\r\nX-One: 2\r\nbroken line\r\n");
    const std::vector<HttpHeader> expected{{"accept", "*.*"}, {"X-One", "1"}};
    EXPECT_EQ(request.headers, expected);
}

// Rejected are other schemes, relative addresses, an empty host, and ports that are 0, above 65535
// or not purely digits. In the accepted one the scheme's case does not matter, the absent path
// becomes "/" and the fragment is cut off.
TEST(RedirectUrl, Parsing)
{
    EXPECT_FALSE(ParseRedirectUrl("ftp://h/x"));
    EXPECT_FALSE(ParseRedirectUrl("/relative"));
    EXPECT_FALSE(ParseRedirectUrl("http://:80/x"));
    EXPECT_FALSE(ParseRedirectUrl("http://h:0/x"));
    EXPECT_FALSE(ParseRedirectUrl("http://h:99999/x"));
    EXPECT_FALSE(ParseRedirectUrl("http://h:8a/x"));
    const auto t = ParseRedirectUrl("HTTP://h:8080?q=1#frag");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->host, u"h");
    EXPECT_EQ(t->port, 8080);
    EXPECT_EQ(t->target, "/?q=1");
    EXPECT_EQ(LocationOf("HTTP/1.0 302 x\r\nLocation: http://a/b\r\nX: y\r\n\r\n"), QByteArray("http://a/b"));
}

} // namespace
} // namespace nasdock
