/*
 * Holds the doubles that let the administration code run without a network, a screen or real drive
 * letters. A test scripts the HTTP side through a responder function and the user's side through
 * queues and optional values, runs the code, then compares the recorded requests and event texts.
 * The HTTP double guards its request list with a mutex, so a test may read it while a worker
 * sends. The view and the drive recorder have no lock and must not be read while another thread
 * writes to them.
 */
#pragma once

// A scripted HTTP client and a recording view for the administration tests.

#include "admin/admin_view.h"
#include "admin/share_drives.h"
#include "platform/http_client.h"

#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace nasdock::testing {

struct ScriptedReply {
    // 0 means an exchange without an answer: Get returns before it calls wantBody, so body and
    // chunk have no effect.
    int status = 200;
    QByteArray rawHeaders;
    QByteArray body;
    size_t chunk = 0; // deliver the body in pieces of this size (0: at once)
    bool failAfterBody = false;
};

// Answers each request through a responder and records what was asked.
class FakeHttpClient final : public HttpClient {
public:
    using Responder = std::function<ScriptedReply(const HttpRequest &)>;

    explicit FakeHttpClient(Responder responder) : responder_(std::move(responder)) {}

    // The request is recorded before the responder runs, so a responder that counts requests()
    // sees 1 during the first request.
    HttpResponse Get(const HttpRequest &request, const WantBody &wantBody, const BodyPiece &onPiece) override
    {
        {
            // The lock ends with this block, before the responder is called: a responder may call
            // requests(), which takes the same non-recursive mutex and would deadlock.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const ScriptedReply reply = responder_(request);
        HttpResponse response{reply.status, reply.rawHeaders};
        if (reply.status == 0)
            return response;
        if (wantBody(reply.status)) {
            // Without a chunk size the whole body is one piece. The lower limit of 1 keeps the
            // step above zero for an empty body, for which onPiece is not called at all. Ten bytes
            // with a chunk of 4 arrive as 4, 4 and 2.
            const size_t step = reply.chunk ? reply.chunk : size_t(std::max<qsizetype>(reply.body.size(), 1));
            for (qsizetype at = 0; at < reply.body.size(); at += qsizetype(step)) {
                const qsizetype size = std::min<qsizetype>(qsizetype(step), reply.body.size() - at);
                // Counted before the caller decides, so a refused piece is part of the total.
                offered_ += size;
                if (!onPiece(QByteArrayView(reply.body).sliced(at, size)))
                    break;
            }
        }
        // The body has been handed over by now; the caller learns of the break from the status 0
        // alone.
        if (reply.failAfterBody)
            response.status = 0;
        return response;
    }

    std::vector<HttpRequest> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // The body bytes handed to the caller so far (a caller that stops gets no more).
    qsizetype bodyBytesOffered() const { return offered_; }

private:
    Responder responder_;
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::atomic<qsizetype> offered_{0};
};

// Records every call; answers questions and prompts from scripts.
class RecordingAdminView final : public AdminView {
public:
    std::vector<QString> events;
    std::deque<bool> answers;                                // Yes/No answers in order (default Yes)
    std::deque<std::optional<AdminCredentials>> credentials; // prompt answers (default Cancel)
    std::optional<AddShareChoice> newShare;
    std::optional<SelectedShare> selectedShare;
    int busyOn = 0, busyOff = 0;
    // Back at 0 when each BeginWaitCursor has had its EndWaitCursor.
    int cursorDepth = 0;

    void SetBusyAnimation(bool on) override { ++(on ? busyOn : busyOff); }
    void BeginWaitCursor() override { ++cursorDepth; }
    void EndWaitCursor() override { --cursorDepth; }
    void ShowErrorText(const QString &text) override { events.push_back(QStringLiteral("report: ") + text); }
    void ShowMessage(const QString &text, MessageIcon icon) override
    {
        events.push_back((icon == MessageIcon::Information ? QStringLiteral("info: ") : QStringLiteral("warning: ")) +
                         text);
    }
    bool AskYesNo(const QString &text, MessageIcon) override
    {
        events.push_back(QStringLiteral("ask: ") + text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<AdminCredentials> AskAdminCredentials(const QString &prompt) override
    {
        events.push_back(QStringLiteral("prompt: ") + prompt);
        if (credentials.empty())
            return std::nullopt;
        auto answer = credentials.front();
        credentials.pop_front();
        return answer;
    }
    std::optional<AddShareChoice> AskNewShare(const QStringList &volumes, const QStringList &letters) override
    {
        // The letters are joined without a separator, so Z and Y show as "ZY".
        events.push_back(QStringLiteral("dialog: ") + volumes.join(u',') + QStringLiteral(" | ") +
                         letters.join(QString()));
        return newShare;
    }
    std::optional<SelectedShare> SelectedFolder() override { return selectedShare; }
    void RefreshDeviceView() override { events.push_back(QStringLiteral("refresh devices")); }
    void ShareListChanged() override { events.push_back(QStringLiteral("refresh shares")); }
};

class RecordingShareDrives final : public ShareDrives {
public:
    // Kept apart from the view's events, so the order between a view call and a drive call is not
    // recorded.
    std::vector<QString> events;
    std::vector<SecretText> passwords; // as ConnectDrive got them
    int connectResult = 0;
    QStringList freeLetters{QStringLiteral("Z"), QStringLiteral("Y")};

    QStringList FreeDriveLetters() override { return freeLetters; }
    int ConnectDrive(QChar letter, const ApplianceInfo &appliance, const QString &share,
                     const SecretText &password) override
    {
        passwords.push_back(password);
        // One call fills in the last three values together, so a percent sign in a share name or
        // password is not read as a place marker.
        events.push_back(QStringLiteral("connect %1: \\\\%2\\%3 [%4]")
                             .arg(letter)
                             .arg(appliance.deviceName, share, password.View().toString()));
        return connectResult;
    }
    void RemoveSelectedFolderLetter() override { events.push_back(QStringLiteral("unmap")); }
    void CreateDesktopShortcut(const QString &name, QChar letter) override
    {
        events.push_back(QStringLiteral("shortcut %1 -> %2:").arg(name, letter));
    }
    void RefreshMappedDrives() override { events.push_back(QStringLiteral("refresh mapped")); }
};

} // namespace nasdock::testing
