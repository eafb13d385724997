/*
 * Runs the administration operations from end to end against a small simulated appliance. The
 * fixture wires a registry of three devices, a scripted client, a real fetcher and recording
 * doubles together. A test sets the stored credentials, the user's answers and the appliance's
 * behaviour, runs an operation and compares events and requests. Most tests call the worker on the
 * test's own thread; the last two cover the slot that admits one worker at a time and the lock
 * around a fetch and its scan.
 */
#include "admin/operations_worker.h"
#include "admin/reply_scanner.h"
#include "app/background_work.h"
#include "platform/work_threads.h"
#include "app/worker_slot.h"
#include "fakes.h"
#include "records/device_registry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <thread>

namespace nasdock {
namespace {

using testing::FakeHttpClient;
using testing::RecordingAdminView;
using testing::RecordingShareDrives;
using testing::ScriptedReply;

// Builds a page in the form the scanner reads: the marker ends its line, and the value follows two
// lines later. Page("shares()", "[\"Music\"]") gives "function shares()", "{", "  return
// [\"Music\"];" and "}", each ended by CR LF.
QByteArray Page(const QByteArray &marker, const QByteArray &value)
{
    return "function " + marker + "\r\n{\r\n  return " + value + ";\r\n}\r\n";
}

// A small appliance: the pages the operations read, Basic credentials admin/right.
struct FakeAppliance {
    QByteArray user = "admin", password = "right";
    QByteArray pools = "[\"Volume2\",\"Volume1\"]";
    // The lists run in parallel: a share's position gives its pool. "Music" is second in shares()
    // and so lies on Volume2, and "Bob's Disk" belongs to usb1. The apostrophe is escaped as in a
    // script string, so a lookup has to escape the selected name too.
    QByteArray shareInfo = Page("shares()", "[\"Shared Files\",\"Music\"]") +
                           Page("share_pools()", "[\"Volume1\",\"Volume2\"]") +
                           Page("foreign_shares()", "[\"Bob\\'s Disk\"]") + Page("foreign_share_disks()", "[\"usb1\"]");
    // When false, the page still holds its success marker but with an empty list, so an operation
    // has to look at the value and not just for the marker.
    bool createSucceeds = true;
    bool deleteSucceeds = true;
    std::vector<QByteArray> targets;
    // Changes the reply to the page of this path (a broken exchange, a cut-off body).
    QByteArray alteredPath;
    // Runs on the finished reply, including a 401, for targets that start with alteredPath. The
    // prefix match lets a path apply whatever query follows it.
    std::function<void(ScriptedReply &)> alter;

    ScriptedReply operator()(const HttpRequest &r)
    {
        ScriptedReply reply = Answer(r);
        if (alter && r.target.startsWith(alteredPath))
            alter(reply);
        return reply;
    }

    // Credentials are checked before the path, so a wrong user or password gets 401 on every page.
    ScriptedReply Answer(const HttpRequest &r)
    {
        targets.push_back(r.target);
        if (r.user != user || r.password != password)
            return {401, "HTTP/1.0 401 Unauthorized\r\n\r\n", {}};
        // The query is cut off for the choice of page; tests that care about parameters read them
        // from the recorded request.
        const QByteArray path = r.target.contains('?') ? r.target.left(r.target.indexOf('?')) : r.target;
        if (path == "/drivemgt/pool_info.asp")
            return {200, {}, Page("pool_names()", pools)};
        if (path == "/filesharing/share_info.asp")
            return {200, {}, shareInfo};
        if (path == "/filesharing/addshare_process.asp")
            return {200, {}, Page("create_share_success()", createSucceeds ? "[\"x\"]" : "[]")};
        if (path == "/filesharing/delete_share_result.asp")
            return {200, {}, Page("delete_share_success();", deleteSucceeds ? "[\"x\"]" : "[]")};
        if (path == "/drivemgt/safely_remove_disk_result.asp")
            return {200, {}, Page("disconnect_success()", "[\"usb1\"]")};
        // Accepts whatever setting is sent and gives no success marker, so rename and language
        // tests judge by the request and the changed record.
        if (path.startsWith("/generalsetup/"))
            return {200, {}, "ok"};
        return {404, {}, {}};
    }
};

class OperationsTest : public ::testing::Test {
protected:
    // Publishes two devices with the same name and, at index 2, Office, which becomes the
    // selection. The twins differ in address and in the last MAC byte, which gives the rename and
    // address tests something to tell apart.
    OperationsTest()
    {
        ApplianceInfo office;
        office.deviceName = QStringLiteral("Office");
        office.ipText = QStringLiteral("192.0.2.20");
        office.macAddress = {2, 0, 0, 0x12, 0x34, 0xAB};
        ApplianceInfo factory = office;
        factory.deviceName = QStringLiteral("KX-Corvantis");
        factory.ipText = QStringLiteral("192.0.2.21");
        factory.macAddress = {2, 0, 0, 0x56, 0x78, 0xCD};
        ApplianceInfo twin = factory;
        twin.ipText = QStringLiteral("192.0.2.22");
        twin.macAddress = {2, 0, 0, 0x56, 0x78, 0xCE};
        registry.lastSearch().PublishSearchResult({factory, twin, office});
        registry.selection().SetSelectedIndex(2);
        // Without this, each rename would wait for its normal pause.
        operations.SetRenamePause(std::chrono::milliseconds(0));
    }

    // Returns a copy and dereferences without a check, so a valid selection is required.
    ApplianceInfo Selected() const { return *registry.selection().SelectedRecord(); }
    // Writes to every record, so a test may change the selection afterwards and still find
    // credentials there.
    void SetStoredCredentials(const QString &user, const QString &password)
    {
        registry.lastSearch().UpdateDeviceList([&](std::vector<ApplianceInfo> &list) {
            for (ApplianceInfo &r : list) {
                r.adminUser = SecretText(user);
                r.adminPassword = SecretText(password);
            }
        });
    }
    // Lists all view events first and all drive events after them. An expected list built on this
    // does not show in which order the two sides were called.
    std::vector<QString> Events() const
    {
        std::vector<QString> all = view.events;
        all.insert(all.end(), drives.events.begin(), drives.events.end());
        return all;
    }

    QTemporaryDir dir;
    FakeAppliance appliance;
    // The lambda reaches the fixture's appliance through this. Passing the object itself would
    // store a copy in the responder, and later changes by a test would have no effect.
    FakeHttpClient client{[this](const HttpRequest &r) { return appliance(r); }};
    RecordingAdminView view;
    RecordingShareDrives drives;
    DeviceRegistry registry;
    HttpFetcher fetcher{client, dir.filePath(QStringLiteral("Corvantis.tmp")), view};
    // Members are initialized in the order of their declaration, and this one uses four of those
    // above it; keep it below them.
    AdminOperations operations{registry, fetcher, view, drives};
};

TEST_F(OperationsTest, RefusedCredentialsAskOnceRetryOnceAndAreKeptForTheNextOperation)
{
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("stale"));
    // Held by the test as well, so the buffer checks below can compare the stored secret with the
    // very object the prompt returned.
    const SecretText right(u"right");
    view.credentials.push_back(AdminCredentials{SecretText(u"admin"), right});
    // With "None" as the letter no drive is connected, and the operation ends with the success
    // message.
    view.newShare = AddShareChoice{QStringLiteral("New"), QStringLiteral("Volume1"), {}, QStringLiteral("None")};
    operations.OperationWorker(OperationCode::AddSharedFolder);
    EXPECT_EQ(view.events.front(), u"prompt: Enter administrator username/password for Corvantis:\n\\\\Office");
    // The appliance lists Volume2 first; the dialog gets the volumes sorted.
    EXPECT_EQ(view.events[1], u"dialog: Volume1,Volume2 | ZY");
    EXPECT_EQ(view.events[2], u"info: Shared folder \\\\Office\\New successfully created.");
    EXPECT_EQ(Selected().adminPassword, u"right");
    // Kept in one place: the record, and every copy of it, holds the very text the prompt gave.
    EXPECT_TRUE(Selected().adminPassword.SharesBufferWith(right));
    EXPECT_TRUE(registry.credentials().adminPassword().SharesBufferWith(right));

    view.events.clear();
    operations.OperationWorker(OperationCode::AddSharedFolder);
    EXPECT_EQ(view.events.front().left(7), u"dialog:"); // no prompt this time
    EXPECT_EQ(view.busyOn, view.busyOff > 0 ? view.busyOn : -1);
    EXPECT_EQ(view.cursorDepth, 0);
}

TEST_F(OperationsTest, WrongCredentialsInThePromptReport57365AfterOneRetry)
{
    // A second, correct answer is queued but must stay unused: another round would show up as a
    // further prompt and request.
    view.credentials.push_back(AdminCredentials{SecretText(u"admin"), SecretText(u"wrong")});
    view.credentials.push_back(AdminCredentials{SecretText(u"admin"), SecretText(u"right")});
    operations.OperationWorker(OperationCode::DeleteSharedFolder);
    view.selectedShare = SelectedShare{QStringLiteral("Music"), false};
    operations.OperationWorker(OperationCode::DeleteSharedFolder);
    const std::vector<QString> expected{
        u"prompt: Enter administrator username/password for Corvantis:\n\\\\Office"_qs,
        u"report: Invalid username or password."_qs,
    };
    EXPECT_EQ(view.events, expected);
    // One request with the empty stored credentials and one with those from the prompt, over both
    // runs.
    EXPECT_EQ(client.requests().size(), 2u);
    EXPECT_EQ(Selected().adminPassword, u""); // nothing stored
}

// The credentials queue is empty, so the view answers the prompt with a cancel. The question
// before it gets the default Yes. Neither the stored password nor the device name may change.
TEST_F(OperationsTest, CancelledPromptEndsSilently)
{
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("stale"));
    operations.OperationWorker(OperationCode::SetUniqueDeviceName);
    ASSERT_EQ(view.events.size(), 2u); // the question, the prompt, nothing after
    EXPECT_EQ(view.events[1].left(7), u"prompt:");
    EXPECT_EQ(Selected().adminPassword, u"stale");
    EXPECT_EQ(Selected().deviceName, u"Office");
}

TEST_F(OperationsTest, FailedCreationStillTriesTheLetter)
{
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    appliance.createSucceeds = false;
    // The name is full of characters with a meaning in a query, and the letter is lower case; the
    // drive is still connected as Y.
    view.newShare =
        AddShareChoice{QStringLiteral("A&b=c #%?"), QStringLiteral("Volume2"), SecretText(u"pw"), QStringLiteral("y")};
    operations.OperationWorker(OperationCode::AddSharedFolder);
    const std::vector<QString> expected{
        u"dialog: Volume1,Volume2 | ZY"_qs,
        u"warning: Could not create the share."_qs,
        u"ask: Do you want to create Desktop shortcut(s) to the drive letter(s)?"_qs,
        u"refresh shares"_qs,
        u"connect Y: \\\\Office\\A&b=c #%? [pw]"_qs,
        u"shortcut A&b=c #%? on Office (Corvantis) (Y) -> Y:"_qs,
        u"refresh mapped"_qs,
    };
    EXPECT_EQ(Events(), expected);
    // The password of the dialog reaches the letter as it was typed, kept in the one secret.
    ASSERT_EQ(drives.passwords.size(), 1u);
    EXPECT_TRUE(drives.passwords[0].SharesBufferWith(view.newShare->sharePassword));
    // The name reaches the appliance as one parameter.
    const QByteArray target = client.requests().back().target;
    // Decodes the query as a server would. A raw "&" in the name would split it and raise the
    // count above three, and a raw "#", "%" or "+" would alter the value.
    const QUrlQuery query(QString::fromLatin1(target.mid(target.indexOf('?') + 1)));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("new_share_name"), QUrl::FullyDecoded), u"A&b=c #%?");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("share_password"), QUrl::FullyDecoded), u"pw");
    EXPECT_EQ(query.queryItems().size(), 3);
}

TEST_F(OperationsTest, MappingFailureReports11)
{
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    // Anything but 0 from ConnectDrive is a failure here; 0 is the default of the recorder.
    drives.connectResult = 85;
    view.newShare = AddShareChoice{QStringLiteral("New"), QStringLiteral("Volume1"), {}, QStringLiteral("Z")};
    operations.OperationWorker(OperationCode::AddSharedFolder);
    // Events 0 and 1 are the dialog and the result of the creation. The report takes the place
    // where the shortcut question comes after a successful connection.
    EXPECT_EQ(view.events[2], u"report: Cannot map the drive letter now.");
}

// The letter is given up even though the deletion then fails. "unmap" ends the expected list just
// because drive events are appended after the view's.
TEST_F(OperationsTest, DeleteOfAMappedFolderUnmapsFirstAndAsksTwice)
{
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    appliance.deleteSucceeds = false;
    view.selectedShare = SelectedShare{QStringLiteral("Music"), true};
    operations.OperationWorker(OperationCode::DeleteSharedFolder);
    const std::vector<QString> expected{
        u"ask: Deleting shared folder \\\\Office\\Music will erase all data in that folder. Are you sure?"_qs,
        u"ask: Are you really sure you want to delete the shared folder now?"_qs,
        u"warning: Could not delete shared folder \\\\Office\\Music."_qs,
        u"unmap"_qs,
    };
    EXPECT_EQ(Events(), expected);
    // Volume2 comes from the parallel lists of the share page, where Music is the second entry.
    // Being the last request, it also shows that nothing more was sent after the failure.
    EXPECT_EQ(client.requests().back().target, "/filesharing/delete_share_result.asp?share=Music&pool=Volume2");
}

// Goes through the ways a deletion can end, one after another on the same fixture. Both questions
// need a Yes before anything is deleted, a share on the USB disk leads to an offer to remove the
// disk, and an unknown name ends in a report.
TEST_F(OperationsTest, DeleteOutcomes)
{
    struct Case {
        const char *name;
        QString item;
        // An empty queue means Yes to each question.
        std::deque<bool> answers;
        std::vector<QString> events;
        // The last target shows how far the operation got: share_info.asp means that the lists
        // were read and nothing was changed.
        QByteArray lastTarget;
    } const cases[] = {
        {"plain delete",
         QStringLiteral("Shared Files"),
         {},
         {u"ask: Deleting shared folder \\\\Office\\Shared Files will erase all data in that folder. Are you sure?"_qs,
          u"ask: Are you really sure you want to delete the shared folder now?"_qs,
          u"info: Shared folder \\\\Office\\Shared Files successfully deleted."_qs, u"refresh shares"_qs},
         "/filesharing/delete_share_result.asp?share=Shared%20Files&pool=Volume1"},
        {"second question answered No",
         QStringLiteral("Music"),
         {true, false},
         {u"ask: Deleting shared folder \\\\Office\\Music will erase all data in that folder. Are you sure?"_qs,
          u"ask: Are you really sure you want to delete the shared folder now?"_qs},
         "/filesharing/share_info.asp"},
        {"unknown folder",
         QStringLiteral("Gone"),
         {},
         {u"report: The shared folder was not found in your Corvantis. You may need to turn off your Corvantis and "
          u"back on or restart this computer to flush out the shared information from the cache buffer."_qs},
         "/filesharing/share_info.asp"},
        {"folder on the USB disk, apostrophe",
         QStringLiteral("Bob's Disk"),
         {},
         {u"ask: This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted "
          u"here.\n\nDo you want to safely remove the disk instead?"_qs,
          u"info: The external USB drive is safely removed."_qs, u"refresh shares"_qs},
         "/drivemgt/safely_remove_disk_result.asp?disk=usb1"},
    };
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    for (const Case &c : cases) {
        view.events.clear();
        view.answers = c.answers;
        view.selectedShare = SelectedShare{c.item, false};
        operations.OperationWorker(OperationCode::DeleteSharedFolder);
        EXPECT_EQ(view.events, c.events) << c.name;
        // The request list is not cleared between cases, which is why just its last entry is
        // compared.
        EXPECT_EQ(client.requests().back().target, c.lastTarget) << c.name;
    }
}

// The new name is built from the last two MAC bytes: 0x78 and 0xCD give Corvantis-78CD. Renaming
// one twin also clears the conflict of the other, whose record is untouched, since a conflict
// exists only between equal names.
TEST_F(OperationsTest, UniqueNameRenamesAndReMarksConflicts)
{
    registry.selection().SetSelectedIndex(0); // KX-Corvantis, 192.0.2.21, twin of 192.0.2.22
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    ASSERT_EQ(NameConflicts(registry.lastSearch().result()->deviceList), (std::vector<bool>{true, true, false}));
    operations.OperationWorker(OperationCode::SetUniqueDeviceName);
    EXPECT_EQ(client.requests().back().target,
              "/generalsetup/processnetworkname.asp?machine_name=Corvantis-78CD&submit=update");
    EXPECT_EQ(client.requests().back().host, u"192.0.2.21");
    EXPECT_EQ(Selected().deviceName, u"Corvantis-78CD");
    EXPECT_EQ(NameConflicts(registry.lastSearch().result()->deviceList), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(view.events.back(), u"refresh devices");

    // Already unique: no request.
    const size_t before = client.requests().size();
    view.events.clear();
    operations.OperationWorker(OperationCode::SetUniqueDeviceName);
    EXPECT_EQ(view.events,
              std::vector<QString>{
                  u"info: No changes to be made. The device name Corvantis-78CD is already a unique name."_qs});
    EXPECT_EQ(client.requests().size(), before);
}

TEST_F(OperationsTest, EveryRequestGoesToTheAddressTheApplianceAnsweredFrom)
{
    // Any host on the network may answer a lookup of the device name: the credentials and the
    // share password go to the address the discovery reply came from, whatever the request.
    const StatusQuery noLanguageYet = [](quint32) { return true; };
    struct Case {
        const char *name;
        int selected;
        // "stale" makes the appliance refuse the first request, so the case covers the repeated
        // request after the prompt too.
        QString stored;
        std::function<void()> run;
        // Without queries and in order. pool_info.asp appears twice in the first case: once
        // refused, once repeated with the credentials from the prompt.
        std::vector<QByteArray> paths;
    } const cases[] = {
        {"add a shared folder after the prompt",
         2,
         QStringLiteral("stale"),
         [&] {
             view.credentials.push_back(AdminCredentials{SecretText(u"admin"), SecretText(u"right")});
             view.newShare = AddShareChoice{QStringLiteral("New"), QStringLiteral("Volume1"), SecretText(u"pw"),
                                            QStringLiteral("None")};
             operations.OperationWorker(OperationCode::AddSharedFolder);
         },
         {"/drivemgt/pool_info.asp", "/drivemgt/pool_info.asp", "/filesharing/addshare_process.asp"}},
        {"delete a shared folder",
         2,
         QStringLiteral("right"),
         [&] {
             view.selectedShare = SelectedShare{QStringLiteral("Shared Files"), false};
             operations.OperationWorker(OperationCode::DeleteSharedFolder);
         },
         {"/filesharing/share_info.asp", "/filesharing/delete_share_result.asp"}},
        {"safely remove the USB disk",
         2,
         QStringLiteral("right"),
         [&] {
             view.selectedShare = SelectedShare{QStringLiteral("Bob's Disk"), false};
             operations.OperationWorker(OperationCode::DeleteSharedFolder);
         },
         {"/filesharing/share_info.asp", "/drivemgt/safely_remove_disk_result.asp"}},
        {"push the language",
         1,
         QStringLiteral("right"),
         [&] {
             PushLanguage(registry.selection(), registry.credentials(), noLanguageYet, fetcher, view,
                          QStringLiteral("German"));
         },
         {"/generalsetup/processlangupdate.asp"}},
        {"set a unique device name",
         0,
         QStringLiteral("right"),
         [&] { operations.OperationWorker(OperationCode::SetUniqueDeviceName); },
         {"/generalsetup/processnetworkname.asp"}},
    };
    for (const Case &c : cases) {
        registry.selection().SetSelectedIndex(c.selected);
        // Set anew for each case, since the prompt of the first case replaces the stored
        // credentials.
        SetStoredCredentials(QStringLiteral("admin"), c.stored);
        // Copied before the run, because the last case renames the selected record.
        const ApplianceInfo record = Selected();
        // Requests pile up over the cases; those from this index on belong to the current one.
        const size_t before = client.requests().size();
        c.run();
        const std::vector<HttpRequest> all = client.requests();
        std::vector<QByteArray> paths;
        for (size_t i = before; i < all.size(); ++i) {
            // Two records carry the same device name, so only the address can tell which appliance
            // was meant.
            EXPECT_EQ(all[i].host, record.ipText) << c.name << ": " << all[i].target.constData();
            const qsizetype query = all[i].target.indexOf('?');
            paths.push_back(query < 0 ? all[i].target : all[i].target.first(query));
        }
        EXPECT_EQ(paths, c.paths) << c.name;
        EXPECT_EQ(view.cursorDepth, 0) << c.name;
    }
    // The name stays in what the user reads.
    EXPECT_TRUE(std::any_of(view.events.begin(), view.events.end(), [](const QString &e) {
        return e == u"info: Shared folder \\\\Office\\New successfully created.";
    }));
}

TEST_F(OperationsTest, AChangeWhoseReplyBreaksOffFailsWithTheConnectionMessage)
{
    // Each reply carries its success marker and value; the exchange breaks off after them, or
    // the body stops right after the marker line.
    const std::function<void(ScriptedReply &)> breakOff = [](ScriptedReply &reply) { reply.failAfterBody = true; };
    // Keeps the text up to and including the first CR LF, for example "function
    // create_share_success()" with its line end. The status stays 200, so the fetch succeeds and
    // the scan finds a marker without a value.
    const std::function<void(ScriptedReply &)> cutAfterMarker = [](ScriptedReply &reply) {
        reply.body.truncate(reply.body.indexOf("\r\n") + 2);
    };
    // Expected where the exchange broke off. A body that was merely cut leads to the operation's
    // own failure message instead, as the fetch itself worked.
    const QString connection = u"report: Could not get the device information from the Corvantis."_qs;
    struct Case {
        const char *name;
        QByteArray path;
        std::function<void(ScriptedReply &)> alter;
        // A creation that broke off ends at the connection message, while one that was merely
        // refused goes on to the drive letter. A safe removal that broke off shows both messages.
        std::vector<QString> events;
    } const cases[] = {
        {"create, broken off",
         "/filesharing/addshare_process.asp",
         breakOff,
         {u"dialog: Volume1,Volume2 | ZY"_qs, connection}},
        {"create, cut after the marker",
         "/filesharing/addshare_process.asp",
         cutAfterMarker,
         // As for any creation that failed, the letter is still tried.
         {u"dialog: Volume1,Volume2 | ZY"_qs, u"warning: Could not create the share."_qs,
          u"ask: Do you want to create Desktop shortcut(s) to the drive letter(s)?"_qs, u"refresh shares"_qs,
          u"connect Z: \\\\Office\\New []"_qs, u"shortcut New on Office (Corvantis) (Z) -> Z:"_qs,
          u"refresh mapped"_qs}},
        {"delete, broken off",
         "/filesharing/delete_share_result.asp",
         breakOff,
         {u"ask: Deleting shared folder \\\\Office\\Music will erase all data in that folder. Are you sure?"_qs,
          u"ask: Are you really sure you want to delete the shared folder now?"_qs, connection}},
        {"delete, cut after the marker",
         "/filesharing/delete_share_result.asp",
         cutAfterMarker,
         {u"ask: Deleting shared folder \\\\Office\\Music will erase all data in that folder. Are you sure?"_qs,
          u"ask: Are you really sure you want to delete the shared folder now?"_qs,
          u"warning: Could not delete shared folder \\\\Office\\Music."_qs}},
        {"safe removal, broken off",
         "/drivemgt/safely_remove_disk_result.asp",
         breakOff,
         {u"ask: This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted "
          u"here.\n\nDo you want to safely remove the disk instead?"_qs,
          connection, u"warning: Could not safely remove the external USB drive now. Try again later."_qs}},
        {"safe removal, cut after the marker",
         "/drivemgt/safely_remove_disk_result.asp",
         cutAfterMarker,
         {u"ask: This is a shared folder in the external USB drive connected to the Corvantis and cannot be deleted "
          u"here.\n\nDo you want to safely remove the disk instead?"_qs,
          u"warning: Could not safely remove the external USB drive now. Try again later."_qs}},
        {"share information broken off before a safe removal", "/filesharing/share_info.asp", breakOff, {connection}},
    };
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    for (const Case &c : cases) {
        view.events.clear();
        // Cleared together with the view's list, because Events() joins the two.
        drives.events.clear();
        appliance.alteredPath = c.path;
        appliance.alter = c.alter;
        view.newShare = AddShareChoice{QStringLiteral("New"), QStringLiteral("Volume1"), {}, QStringLiteral("Z")};
        const bool create = c.path.startsWith("/filesharing/addshare");
        // Music is an ordinary share and leads to a deletion. The other cases select the share on
        // the USB disk, so they take the path to the safe removal; a creation does not depend on
        // the selection.
        view.selectedShare =
            SelectedShare{c.path.startsWith("/filesharing/delete") ? u"Music"_qs : u"Bob's Disk"_qs, false};
        operations.OperationWorker(create ? OperationCode::AddSharedFolder : OperationCode::DeleteSharedFolder);
        EXPECT_EQ(Events(), c.events) << c.name;
        EXPECT_EQ(view.cursorDepth, 0) << c.name;
    }
}

TEST_F(OperationsTest, NoSelectionDoesNothing)
{
    // The list has three records, so index 7 selects none. Each operation, a code beyond the three
    // used elsewhere in these tests, and the language push must then end without a message or a
    // request.
    registry.selection().SetSelectedIndex(7);
    for (OperationCode code : {OperationCode::AddSharedFolder, OperationCode::DeleteSharedFolder,
                               OperationCode::SetUniqueDeviceName, OperationCode{4}})
        operations.OperationWorker(code);
    PushLanguage(registry.selection(), registry.credentials(), {}, fetcher, view, QStringLiteral("German"));
    EXPECT_TRUE(view.events.empty());
    EXPECT_TRUE(client.requests().empty());
}

TEST_F(OperationsTest, LanguagePush)
{
    int statusQueries = 0;
    bool languageSetByStatus = false;
    // Plays a status reply: it writes the flag into the selected record at index 2, as it stands
    // at the moment of the query. The push sees the new value only if it reads the record after
    // the query and not before.
    const StatusQuery status = [&](quint32) {
        ++statusQueries;
        registry.lastSearch().UpdateDeviceList(
            [&](std::vector<ApplianceInfo> &list) { list[2].languageSet = languageSetByStatus; });
        return true;
    };
    // English needs no push even though the flag is not set; the status is still asked for once.
    PushLanguage(registry.selection(), registry.credentials(), status, fetcher, view, QStringLiteral("English"));
    EXPECT_EQ(statusQueries, 1);
    EXPECT_TRUE(client.requests().empty());

    // Now the status reply says that the appliance has a language, so German is not sent either.
    languageSetByStatus = true;
    PushLanguage(registry.selection(), registry.credentials(), status, fetcher, view, QStringLiteral("German"));
    EXPECT_TRUE(client.requests().empty());

    // No prompt on 401; the stored credentials go in UTF-8.
    languageSetByStatus = false;
    // The stored credentials are still empty, so the one request gets a 401. It ends in a report;
    // a prompt would have left an event of its own and a second request.
    PushLanguage(registry.selection(), registry.credentials(), status, fetcher, view, QStringLiteral("German"));
    ASSERT_EQ(client.requests().size(), 1u);
    EXPECT_EQ(client.requests()[0].target, "/generalsetup/processlangupdate.asp?language=German&submit=update");
    EXPECT_EQ(view.events,
              std::vector<QString>{u"report: Could not get the device information from the Corvantis."_qs});

    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    view.events.clear();
    PushLanguage(registry.selection(), registry.credentials(), status, fetcher, view, QStringLiteral("German"));
    // With the right credentials the push succeeds without telling the user.
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(view.cursorDepth, 0);
}

// A ticket ties the slot to one holder, and 0 means that it was already taken. Releasing with an
// old ticket must do nothing; otherwise the late end of a given-up worker would free the slot
// under its successor and let a third worker start.
TEST(WorkerSlot, AGivenUpWorkerDoesNotFreeItsSuccessor)
{
    WorkerSlot slot;
    const WorkerSlot::Ticket first = slot.TryTake();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(slot.TryTake(), 0u);
    slot.GiveUp(); // the watchdog
    const WorkerSlot::Ticket second = slot.TryTake();
    ASSERT_NE(second, 0u);
    slot.Release(first); // the given-up worker ends late
    EXPECT_TRUE(slot.taken());
    slot.Release(second);
    EXPECT_FALSE(slot.taken());
}

TEST_F(OperationsTest, StartWorkerRunsOneOperationAtATimeAndUnitsDoNotOverlap)
{
    SetStoredCredentials(QStringLiteral("admin"), QStringLiteral("right"));
    WorkerSlot slot;
    WorkThreads threads;
    // Hold the fetch-and-scan unit, as a given-up worker in the middle of its fetch would.
    std::unique_lock unit(fetcher.unitMutex());
    ASSERT_TRUE(StartWorker(threads, slot, operations, OperationCode::SetUniqueDeviceName));
    // Refused because of the slot and not the unit: the first worker has the slot although it has
    // sent nothing yet.
    EXPECT_FALSE(StartWorker(threads, slot, operations, OperationCode::SetUniqueDeviceName));
    EXPECT_TRUE(slot.taken());
    EXPECT_TRUE(client.requests().empty()); // it waits for the unit
    unit.unlock();
    // Waits up to 500 times 10 ms, about 5 seconds, for the worker to free its slot, and goes on
    // as soon as it has.
    for (int i = 0; i < 500 && slot.taken(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(slot.taken());
    // The single request is that of the first worker; the refused start was not queued for later.
    EXPECT_EQ(client.requests().size(), 1u);
}

} // namespace
} // namespace nasdock
