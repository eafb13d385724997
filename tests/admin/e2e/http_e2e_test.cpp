// The fetcher on libcurl inside the sandbox: against the simulated appliances of
// worlds/admin_http.json, and against a raw peer on loopback that shows the exact request bytes.

#include "admin/http_fetcher.h"
#include "admin/reply_scanner.h"
#include "linux/linux_http_client.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace nasdock {
namespace {

using namespace std::chrono_literals;

class HttpE2e : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString replyPath = dir.filePath(QStringLiteral("Corvantis.tmp"));
    LinuxHttpClient client;
    NullFetchView view;
    HttpFetcher fetcher{client, replyPath, view, FetchTimeouts{3000ms, 1000ms}};

    int Fetch(const QString &server, const QByteArray &path, const QByteArray &password = "http-e2e", quint16 port = 80)
    {
        return fetcher.Fetch(QStringLiteral("Corvantis Quorvale"), server, port, path, "admin", password);
    }
    bool ReplyExists() const { return QFile::exists(replyPath); }
};

TEST_F(HttpE2e, StatusesOfTheSimulatedAppliance)
{
    EXPECT_EQ(Fetch(QStringLiteral("192.0.2.31"), "filesharing/share_info.asp"), 200);
    EXPECT_FALSE(ScanReply(replyPath, "shares()").isEmpty());
    // By name: the fetcher still takes one (a redirect may name its host).
    EXPECT_EQ(Fetch(QStringLiteral("Other"), "drivemgt/pool_info.asp"), 200);
    EXPECT_EQ(ScanReply(replyPath, "pool_names()"), "Volume1");

    struct Case {
        const char *name;
        QString server;
        QByteArray path;
        QByteArray password;
        int status;
    } const cases[] = {
        {"wrong password", QStringLiteral("192.0.2.31"), "drivemgt/pool_info.asp", "wrong", 401},
        {"always 401", QStringLiteral("192.0.2.32"), "drivemgt/pool_info.asp", "http-e2e", 401},
        {"unknown page", QStringLiteral("192.0.2.31"), "nothing.asp", "http-e2e", 404},
        {"500", QStringLiteral("192.0.2.30"), "filesharing/delete_share_result.asp?share=a&pool=b", "http-e2e", 500},
        {"empty body", QStringLiteral("192.0.2.30"),
         "filesharing/addshare_process.asp?new_share_name=a&new_share_pool=b", "http-e2e", 200},
        {"same host, other port keeps the credentials", QStringLiteral("192.0.2.30"), "drivemgt/pool_info.asp",
         "http-e2e", 200},
        {"another host gets none", QStringLiteral("192.0.2.30"),
         "/generalsetup/processnetworkname.asp?machine_name=x&submit=update", "http-e2e", 401},
        {"a name that does not resolve", QStringLiteral("Nowhere"), "drivemgt/pool_info.asp", "http-e2e", 0},
        {"a host that could change the URL", QStringLiteral("192.0.2.31/x?"), "drivemgt/pool_info.asp", "http-e2e", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Fetch(c.server, c.path, c.password), c.status) << c.name;
        // Only the redirect that kept its credentials leaves a reply.
        EXPECT_EQ(ReplyExists(), c.status == 200 && QByteArray(c.name).startsWith("same host")) << c.name;
    }
    EXPECT_EQ(Fetch(QStringLiteral("192.0.2.30"), "drivemgt/pool_info.asp"), 200);
    EXPECT_FALSE(ScanReply(replyPath, "share_pools()").isEmpty()); // the share information of port 8080
}

TEST_F(HttpE2e, APageThatNeverAnswersEndsAfterTheNoDataTimeOut)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Fetch(QStringLiteral("192.0.2.30"), "/generalsetup/processlangupdate.asp?language=German&submit=update"),
              0);
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_FALSE(ReplyExists());
}

// A peer on loopback that records one request and then answers with `answer` (nothing: it
// keeps the connection open without a word until told to stop), or plays a script on the
// connection.
class RawPeer {
public:
    // Writes to the connection; returns when done or when stop is set.
    using Script = std::function<void(int connection, const std::atomic<bool> &stop)>;

    explicit RawPeer(QByteArray answer)
        : RawPeer([answer = std::move(answer)](int connection, const std::atomic<bool> &stop) {
              if (!answer.isEmpty())
                  send(connection, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
              else
                  while (!stop)
                      std::this_thread::sleep_for(10ms);
          })
    {
    }
    explicit RawPeer(Script script) : script_(std::move(script))
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawPeer()
    {
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }
    quint16 port() const { return port_; }
    QByteArray request() const { return request_; }
    bool accepted() const { return accepted_; }

private:
    void Serve()
    {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0)
            return;
        accepted_ = true;
        char buffer[4096];
        while (!request_.contains("\r\n\r\n")) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request_.append(buffer, n);
        }
        script_(connection, stop_);
        close(connection);
    }

    Script script_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    QByteArray request_;
    std::atomic<bool> accepted_{false};
    std::atomic<bool> stop_{false};
};

// Sends all of bytes unless the client has gone or the peer is told to stop.
bool SendAll(int connection, QByteArrayView bytes, const std::atomic<bool> &stop)
{
    while (!bytes.isEmpty() && !stop) {
        const ssize_t n = send(connection, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes = bytes.sliced(n);
    }
    return bytes.isEmpty();
}

TEST_F(HttpE2e, TheRequestOnTheWire)
{
    RawPeer peer("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nbody");
    EXPECT_EQ(Fetch(QStringLiteral("127.0.0.1"), "x.asp?a=%20b", "p@ss:word", peer.port()), 200);
    const QByteArray expected = "GET /x.asp?a=%20b HTTP/1.0\r\n"
                                "Host: 127.0.0.1:" +
                                QByteArray::number(peer.port()) +
                                "\r\n"
                                "Authorization: Basic " +
                                QByteArray("admin:p@ss:word").toBase64() +
                                "\r\n"
                                "Accept: *.*\r\n"
                                "Accept-Language: fr\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                "User-Agent: VadEvoZura/1.0\r\n"
                                "\r\n";
    EXPECT_EQ(peer.request(), expected);
    QFile reply(replyPath);
    ASSERT_TRUE(reply.open(QIODevice::ReadOnly));
    EXPECT_EQ(reply.readAll(), "body");
}

TEST_F(HttpE2e, APeerThatAcceptsAndNeverAnswersEndsWithStatus0)
{
    RawPeer peer(QByteArray{});
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Fetch(QStringLiteral("127.0.0.1"), "x.asp", "http-e2e", peer.port()), 0);
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(peer.request().startsWith("GET /x.asp HTTP/1.0\r\n"));
}

// Sets an environment variable for one scope (nothing: unset), then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        saved_ = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray saved_;
};

TEST_F(HttpE2e, NoProxyFromTheEnvironment)
{
    // A proxy would read the Basic credentials and, in the creation's query, the share password.
    for (const char *variable : {"http_proxy", "all_proxy", "ALL_PROXY"}) {
        RawPeer proxy("HTTP/1.0 200 OK\r\n\r\nshare_pools()\r\n{\r\n  return [\"proxied\"];\r\n}\r\n");
        const ScopedEnv noProxy("no_proxy", {});
        const ScopedEnv noProxyUpper("NO_PROXY", {});
        const ScopedEnv viaProxy(variable, "http://127.0.0.1:" + QByteArray::number(proxy.port()));
        // Both requests of a redirect: port 80, then 8080.
        EXPECT_EQ(Fetch(QStringLiteral("192.0.2.30"), "drivemgt/pool_info.asp"), 200) << variable;
        EXPECT_EQ(ScanReply(replyPath, "share_pools()").contains("proxied"), false) << variable;
        EXPECT_FALSE(ScanReply(replyPath, "shares()").isEmpty()) << variable;
        EXPECT_FALSE(proxy.accepted()) << variable;
    }
}

// A peer that sends a part of the reply of so many bytes (or without end), and the status the
// fetch must give for it.
constexpr qsizetype kWithoutEnd = -1;
struct BoundCase {
    const char *name;
    qsizetype bytes;
    int status;
};

TEST_F(HttpE2e, ABodyOverTheBoundEndsTheFetchWithStatus0)
{
    const BoundCase cases[] = {
        {"exactly the bound", kMaxReplyBodyBytes, 200},
        {"one byte more", kMaxReplyBodyBytes + 1, 0},
        {"a body without end", kWithoutEnd, 0},
    };
    for (const BoundCase &c : cases) {
        RawPeer peer([&](int connection, const std::atomic<bool> &stop) {
            if (!SendAll(connection, "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n", stop))
                return;
            // "Without end" stops at 32 MiB, so that a client without a bound sees an end too.
            const qsizetype total = c.bytes == kWithoutEnd ? 32 * kMaxReplyBodyBytes : c.bytes;
            const QByteArray block(64 * 1024, 'x');
            for (qsizetype sent = 0; sent < total;) {
                const qsizetype n = std::min(block.size(), total - sent);
                if (!SendAll(connection, QByteArrayView(block).first(n), stop))
                    return;
                sent += n;
            }
        });
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(Fetch(QStringLiteral("127.0.0.1"), "x.asp", "http-e2e", peer.port()), c.status) << c.name;
        EXPECT_LT(timer.elapsed(), 5000) << c.name;
        EXPECT_EQ(ReplyExists(), c.status == 200) << c.name;
        if (c.status == 200) {
            EXPECT_EQ(QFileInfo(replyPath).size(), c.bytes) << c.name;
        }
    }
}

TEST_F(HttpE2e, APeerThatTricklesIsCutOffByTheTotalTime)
{
    HttpFetcher bounded{client, replyPath, view, FetchTimeouts{3000ms, 1000ms, 2000ms}};
    struct Case {
        const char *name;
        QByteArray head;
        QByteArray drip; // sent every 100 ms, well inside the no-data time-out
    } const cases[] = {
        {"the body a byte at a time", "HTTP/1.0 200 OK\r\n\r\n", "x"},
        {"header lines one by one", "HTTP/1.0 200 OK\r\n", "X-Slow: 1\r\n"},
    };
    for (const Case &c : cases) {
        RawPeer peer([&](int connection, const std::atomic<bool> &stop) {
            if (!SendAll(connection, c.head, stop))
                return;
            // Gives up after 12 s, so that a client without a bound ends too.
            QElapsedTimer dripping;
            dripping.start();
            while (!stop && dripping.elapsed() < 12000) {
                std::this_thread::sleep_for(100ms);
                if (!SendAll(connection, c.drip, stop))
                    return;
            }
        });
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(bounded.Fetch(QStringLiteral("Corvantis Quorvale"), QStringLiteral("127.0.0.1"), peer.port(), "x.asp",
                                "admin", "http-e2e"),
                  0)
            << c.name;
        EXPECT_GE(timer.elapsed(), 1900) << c.name;
        EXPECT_LT(timer.elapsed(), 6000) << c.name;
        // Nothing of a body that was cut off stays.
        EXPECT_FALSE(ReplyExists()) << c.name;
    }
}

TEST_F(HttpE2e, AReplyCutOffAfterItsMarkerIsNoReply)
{
    const QByteArray page = "<html><script>\r\nfunction disconnect_success()\r\n{\r\n  return [\"usb1\"];\r\n}\r\n";
    const qsizetype afterMarker = page.indexOf("{");
    struct Case {
        const char *name;
        QByteArray reply;
        int status;
        QByteArray value; // of the marker, when the reply file stays
    } const cases[] = {
        {"whole, with its length", "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(page.size()) + "\r\n\r\n" + page,
         200, "usb1"},
        {"cut after the marker, shorter than its length",
         "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(page.size()) + "\r\n\r\n" + page.first(afterMarker), 0,
         {}},
        {"cut after the value, shorter than its length",
         "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(page.size() + 100) + "\r\n\r\n" + page, 0, {}},
        // Without a length the end of the connection ends the body: the scanner sees the cut.
        {"cut after the marker, no length", "HTTP/1.0 200 OK\r\n\r\n" + page.first(afterMarker), 200, {}},
    };
    for (const Case &c : cases) {
        RawPeer peer(c.reply);
        EXPECT_EQ(Fetch(QStringLiteral("127.0.0.1"), "drivemgt/safely_remove_disk_result.asp?disk=usb1", "http-e2e",
                        peer.port()),
                  c.status)
            << c.name;
        EXPECT_EQ(ReplyExists(), c.status == 200) << c.name;
        EXPECT_EQ(ScanReply(replyPath, "disconnect_success()"), c.value) << c.name;
    }
}

// A response header block of exactly `bytes` bytes, status line and blank line included.
QByteArray HeaderBlockOf(qsizetype bytes)
{
    QByteArray block = "HTTP/1.0 200 OK\r\n";
    const qsizetype end = 2;
    while (block.size() + end < bytes) {
        const qsizetype room = bytes - end - block.size();
        qsizetype line = std::min<qsizetype>(room, 1000);
        if (room - line > 0 && room - line < 6)
            line = room - 6; // leaves room for a last line "X: v" CR LF
        block += "X: " + QByteArray(line - 5, 'a') + "\r\n";
    }
    return block + "\r\n";
}

TEST_F(HttpE2e, ReplyHeadersOverTheBoundEndTheFetchWithStatus0)
{
    ASSERT_EQ(HeaderBlockOf(kMaxResponseHeaderBytes).size(), kMaxResponseHeaderBytes);
    const BoundCase cases[] = {
        {"exactly the bound", kMaxResponseHeaderBytes, 200},
        {"one byte more", kMaxResponseHeaderBytes + 1, 0},
        {"header lines without end", kWithoutEnd, 0},
    };
    for (const BoundCase &c : cases) {
        RawPeer peer([&](int connection, const std::atomic<bool> &stop) {
            if (c.bytes != kWithoutEnd) {
                SendAll(connection, HeaderBlockOf(c.bytes) + "body", stop);
                return;
            }
            // Stops at 16 MiB, so that a client without a bound sees an end too.
            SendAll(connection, "HTTP/1.0 200 OK\r\n", stop);
            const QByteArray line = "X-Pad: " + QByteArray(1000, 'a') + "\r\n";
            for (qsizetype sent = 0; sent < 16 * 1024 * 1024 && SendAll(connection, line, stop); sent += line.size()) {}
        });
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(Fetch(QStringLiteral("127.0.0.1"), "x.asp", "http-e2e", peer.port()), c.status) << c.name;
        EXPECT_LT(timer.elapsed(), 5000) << c.name;
        EXPECT_EQ(ReplyExists(), c.status == 200) << c.name;
    }
}

} // namespace
} // namespace nasdock
