// The fetcher on libcurl inside the sandbox: against the simulated appliances of
// worlds/admin_http.json, and against a raw peer on loopback that shows the exact request bytes.

#include "admin/http_fetcher.h"
#include "admin/reply_scanner.h"
#include "linux/linux_http_client.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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

    int Fetch(const QString &server, const QByteArray &path, const QByteArray &password = "http-e2e",
              quint16 port = 80)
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
        {"empty body", QStringLiteral("192.0.2.30"), "filesharing/addshare_process.asp?new_share_name=a&new_share_pool=b",
         "http-e2e", 200},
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
    EXPECT_EQ(Fetch(QStringLiteral("192.0.2.30"), "/generalsetup/processlangupdate.asp?language=German&submit=update"), 0);
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_FALSE(ReplyExists());
}

// A peer on loopback that records one request and then answers with `answer` (nothing: it
// keeps the connection open without a word until told to stop).
class RawPeer {
public:
    explicit RawPeer(QByteArray answer) : answer_(std::move(answer))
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

private:
    void Serve()
    {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0)
            return;
        char buffer[4096];
        while (!request_.contains("\r\n\r\n")) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request_.append(buffer, n);
        }
        if (!answer_.isEmpty())
            send(connection, answer_.constData(), size_t(answer_.size()), MSG_NOSIGNAL);
        else
            while (!stop_)
                std::this_thread::sleep_for(10ms);
        close(connection);
    }

    QByteArray answer_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    QByteArray request_;
    std::atomic<bool> stop_{false};
};

TEST_F(HttpE2e, TheRequestOnTheWire)
{
    RawPeer peer("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nbody");
    EXPECT_EQ(Fetch(QStringLiteral("127.0.0.1"), "x.asp?a=%20b", "p@ss:word", peer.port()), 200);
    const QByteArray expected = "GET /x.asp?a=%20b HTTP/1.0\r\n"
                                "Host: 127.0.0.1:" + QByteArray::number(peer.port()) + "\r\n"
                                "Authorization: Basic " + QByteArray("admin:p@ss:word").toBase64() + "\r\n"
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
    RawPeer peer({});
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Fetch(QStringLiteral("127.0.0.1"), "x.asp", "http-e2e", peer.port()), 0);
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(peer.request().startsWith("GET /x.asp HTTP/1.0\r\n"));
}

} // namespace
} // namespace nasdock
