// End to end in the private network: the administration from the main window, as a user works
// it, against the simulated appliances and their Samba (a world of its own: it changes it).
#include "platform/shell.h"
#include "records/device_registry.h"
#include "shares/share_tree.h"
#include "widgets/icon_button.h"
#include "widgets/main_wizard.h"
#include "widgets/share_tree_ctrl.h"

#include "sandbox_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <deque>
#include <functional>

using namespace nasdock;
using namespace nasdock::testing;
using enum DeviceMenuCommand;
using enum MainWizardControl;
using enum TreeMenuCommand;

namespace {

// Answers the modal dialogs the window opens, one step per dialog, in order. A dialog that no
// step expects is recorded and cancelled.
class DialogScript final : public QObject {
public:
    using Step = std::function<bool(QWidget *)>;

    // Polls instead of waiting for a signal: a modal dialog runs an event loop of its own, in
    // which this timer goes on firing, so a dialog is answered while the call that opened it is
    // still blocked.
    DialogScript()
    {
        connect(&timer_, &QTimer::timeout, this, &DialogScript::Look);
        timer_.start(50);
    }

    // Appends to what is still waiting. Call it before the action that opens the dialogs, or
    // Look() may find one with no step for it and cancel it.
    void Expect(std::initializer_list<Step> steps) { steps_.insert(steps_.end(), steps); }
    // Tells that the expected dialogs were answered, not that the work they started is over; the
    // test waits for that separately.
    bool Done() const { return steps_.empty(); }
    const QStringList &unexpected() const { return unexpected_; }
    const QStringList &messages() const { return messages_; }

    // A message box whose text starts with text, answered with button.
    static Step Box(const QString &text, QMessageBox::StandardButton button)
    {
        // Captures by value, since the step runs long after Box() has returned. A box that lacks
        // the wanted button counts as a mismatch and is left untouched for Look() to record.
        return [text, button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->text().startsWith(text) || !box->button(button))
                return false;
            box->button(button)->click();
            return true;
        };
    }
    // The password dialog in administrator mode.
    static Step Administrator(const QString &user, const QString &password)
    {
        return [user, password](QWidget *w) {
            auto *userName = w->findChild<QLineEdit *>(QStringLiteral("1037"));
            // The same dialog asks for share passwords with 1037 disabled, so the enabled field is
            // what marks the administrator's prompt.
            if (!userName || !userName->isEnabled())
                return false;
            userName->setText(user);
            w->findChild<QLineEdit *>(QStringLiteral("1015"))->setText(password);
            qobject_cast<QDialog *>(w)->accept();
            return true;
        };
    }
    // "Add a Shared Folder": a private folder with a letter.
    static Step NewPrivateShare(const QString &name, const QString &password, const QString &letter)
    {
        return [=](QWidget *w) {
            if (w->objectName() != QStringLiteral("AddShareDlg"))
                return false;
            w->findChild<QLineEdit *>(QStringLiteral("1045"))->setText(name);
            w->findChild<QRadioButton *>(QStringLiteral("1040"))->click();
            w->findChild<QLineEdit *>(QStringLiteral("1041"))->setText(password);
            w->findChild<QLineEdit *>(QStringLiteral("1042"))->setText(password);
            auto *letters = w->findChild<QComboBox *>(QStringLiteral("1043"));
            // A letter that is not offered makes the step fail. The fields filled by then do not
            // matter, as Look() cancels the dialog.
            if (letters->findText(letter) < 0)
                return false;
            letters->setCurrentIndex(letters->findText(letter));
            qobject_cast<QDialog *>(w)->accept();
            return true;
        };
    }

private:
    // Handles a modal dialog once, when it is first seen. Only the front step is tried, so the
    // order given to Expect() counts. A step that does not match stays in the queue, which keeps
    // Done() false and lets the test's wait run out.
    void Look()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == last_)
            return;
        last_ = w;
        const auto *box = qobject_cast<QMessageBox *>(w);
        // A message box is known by its text, another dialog by object name and title, joined as
        // in "AddShareDlg/title".
        const QString what = box ? box->text() : w->objectName() + u'/' + w->windowTitle();
        messages_ << what;
        if (!steps_.empty() && steps_.front()(w)) {
            steps_.pop_front();
            return;
        }
        unexpected_ << what;
        // Cancelling lets the blocked call return, so the test goes on to report the dialog
        // instead of hanging on it.
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
    }

    QTimer timer_;
    // A QPointer turns null when its dialog is destroyed, so a new dialog that happens to get the
    // same address is not taken for the one already handled.
    QPointer<QWidget> last_;
    std::deque<Step> steps_;
    QStringList unexpected_;
    QStringList messages_;
};

// The desktop as far as the window opens things on it: recorded, nothing started.
class RecordingShell final : public Shell {
public:
    void OpenUrl(const QString &url) override { runs << url; }
    void Run(const QString &program, const QStringList &arguments) override
    {
        runs << program + u' ' + arguments.join(u' ');
    }
    // Fixed answers here and below, so that the result does not depend on the desktop the test
    // runs on.
    QString DefaultBrowserEntry() override { return {}; }
    bool IsRunnable(const QString &) override { return false; }

    QStringList runs;
};

// The folder names under the first device in the tree, with the drive letter where one is shown,
// as in "Projects (Y:)". Empty while the tree has no device, which happens to look the same as a
// device without folders.
QStringList FolderTexts(const QTreeWidget *tree)
{
    QStringList texts;
    if (const QTreeWidgetItem *device = tree->topLevelItem(0)) {
        for (int i = 0; i < device->childCount(); ++i)
            texts << device->child(i)->text(0);
    }
    return texts;
}

// Needs the whole text, letter included, and gives null if no folder has it. Look the item up
// again after a new listing: clearing the tree deletes its items.
QTreeWidgetItem *Folder(const QTreeWidget *tree, const QString &text)
{
    const QTreeWidgetItem *device = tree->topLevelItem(0);
    for (int i = 0; device && i < device->childCount(); ++i) {
        if (device->child(i)->text(0) == text)
            return device->child(i);
    }
    return nullptr;
}

// The share list of an appliance as its administration page tells it.
QByteArray AdminPage(const QString &address, const QString &password, const QString &page)
{
    QProcess curl;
    // "-K -" makes curl read its options from standard input, which keeps the password off the
    // command line, where other processes could read it.
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-K"), QStringLiteral("-"),
                                        QStringLiteral("http://%1/%2").arg(address, page)});
    curl.write(QStringLiteral("user = \"admin:%1\"\n").arg(password).toUtf8());
    // curl reads its options up to the end of the input, so the request does not start before
    // this.
    curl.closeWriteChannel();
    // A failure or a timeout is not reported: the caller gets what curl printed by then, possibly
    // nothing.
    curl.waitForFinished(10000);
    return curl.readAllStandardOutput();
}

QByteArray SharesPage(const QString &address, const QString &password)
{
    return AdminPage(address, password, QStringLiteral("filesharing/share_info.asp"));
}

} // namespace

// One long scenario, whose stages depend on what the earlier ones left: the administrator's
// password given when adding a folder serves the later deletions, and the folder deleted is the
// one added. Each stage scripts its dialogs, gives the command, waits for the window to settle,
// then checks the outcome, in several places at the appliance itself and not just in the window.
class MainWizardAdministration : public QObject {
    Q_OBJECT

private slots:
    void administersTheAppliancesFromTheWindow()
    {
        QTranslator translator;
        QVERIFY(InstallEnglish(translator));
        // The order of these declarations matters: locals are destroyed in reverse, so the window
        // goes before the services it uses, and those before the shell and profile they were
        // given.
        TestProfile profile;
        RecordingShell shell;
        LinuxWindowServices services(profile, &shell);
        MainWizard wizard(services.Services(), true, QStringLiteral("en"));
        DialogScript dialogs;
        const QTreeWidget *list = wizard.DeviceList();
        const QTreeWidget *tree = wizard.ShareTree();
        // Idle can also be true before the work has begun, so the waits below join it with a
        // visible result, such as a folder in the tree.
        auto idle = [&] { return !wizard.controller().WorkerBusy() && !wizard.DriveWorkRunning(); };

        QTRY_VERIFY_WITH_TIMEOUT(wizard.registry().lastSearch().result()->deviceCount == 2 &&
                                     !wizard.registry().searchGuard().searching(),
                                 20000);
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Office"));

        // Office: Next, Next (no folder checked; no shortcuts) to the finish step.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(idle() && FolderTexts(tree).contains(QStringLiteral("USB Disk")), 20000);
        // Answered No here, so no shortcut is made; after adding the folder the same question gets
        // Yes, and the desktop file is checked.
        dialogs.Expect({DialogScript::Box(QStringLiteral("Do you want to create Desktop shortcut"), QMessageBox::No)});
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(idle() && dialogs.Done() && !wizard.controller().shareStep() &&
                                     FolderTexts(tree).contains(QStringLiteral("USB Disk")),
                                 20000);

        // "Add a Shared Folder" on the appliance: the administrator is asked once (nothing stored
        // yet), the dialog creates a private folder with Y, the folder is mapped and listed.
        wizard.ShareTree()->setCurrentItem(tree->topLevelItem(0));
        dialogs.Expect({
            DialogScript::Administrator(QStringLiteral("admin"), QStringLiteral("office-admin")),
            DialogScript::NewPrivateShare(QStringLiteral("Projects"), QStringLiteral("projects-pw"),
                                          QStringLiteral("Y")),
            DialogScript::Box(QStringLiteral("Shared folder \\\\Office\\Projects successfully created."),
                              QMessageBox::Ok),
            DialogScript::Box(QStringLiteral("Do you want to create Desktop shortcut"), QMessageBox::Yes),
        });
        wizard.TreeCommand(ID_TREE_ADD_SHARE);
        // The letter in the text shows that the folder was mapped as well as created; unmapped it
        // would be listed without one.
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.Done() && idle() && Folder(tree, QStringLiteral("Projects (Y:)")), 30000);
        // Checked after the wait, as a dialog no step expected was cancelled and may have gone
        // unnoticed. The texts joined with | become the failure message.
        QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(u'|')));
        // Asks the appliance itself, so that the window's own list is not the only witness.
        QVERIFY(SharesPage(QStringLiteral("192.0.2.20"), QStringLiteral("office-admin")).contains("Projects"));
        QVERIFY(QFile::exists(profile.DesktopFile(QStringLiteral("Projects on Office (Corvantis) (Y).desktop"))));
        // The password typed at the prompt is now kept with the device. The stages below on Office
        // rely on it and script no administrator's prompt.
        QVERIFY(wizard.registry().lastSearch().result()->deviceList.at(1).adminPassword == u"office-admin");
        // Y is the new folder's mount, reached with its share password: a file written there
        // lands in the appliance's share.
        const QString mount = services.drives.LocalPath(u'Y');
        // The path of the mount names the share in lower case, though it was created as
        // "Projects".
        QVERIFY2(mount.contains(QStringLiteral("share=projects")), qPrintable(mount));
        {
            // The block closes the file, and so writes it out, before smbclient fetches it.
            QFile file(mount + QStringLiteral("/plan.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("through Y\n");
        }
        QProcess smbclient;
        // Reads the file back over a separate connection, without the mount. The folder's name is
        // the user, the password comes from standard input, and writing to /dev/stdout puts the
        // content where the test can read it.
        smbclient.start(QStringLiteral("smbclient"),
                        {QStringLiteral("//192.0.2.20/Projects"), QStringLiteral("-U"), QStringLiteral("Projects"),
                         QStringLiteral("-c"), QStringLiteral("get plan.txt /dev/stdout")});
        smbclient.write("projects-pw\n");
        smbclient.closeWriteChannel();
        QVERIFY(smbclient.waitForFinished(20000));
        QVERIFY2(smbclient.readAllStandardOutput().contains("through Y"), smbclient.readAllStandardError().constData());

        // "Delete Shared Folder" on it, back on the shared-folder step: two questions, then the
        // letter, the link and the folder go.
        QTest::mouseClick(wizard.Button(IDC_BACK), Qt::LeftButton);
        QVERIFY(wizard.controller().shareStep());
        // (listed again, now with check boxes)
        QTRY_VERIFY_WITH_TIMEOUT(idle() && Folder(tree, QStringLiteral("Projects (Y:)")) &&
                                     (Folder(tree, QStringLiteral("Projects (Y:)"))->flags() & Qt::ItemIsUserCheckable),
                                 20000);
        // The finish step showed an item with the same text. The wait for a check box above tells
        // the new listing from that one, so the item picked here belongs to the current step.
        wizard.ShareTree()->setCurrentItem(Folder(tree, QStringLiteral("Projects (Y:)")));
        dialogs.Expect({
            DialogScript::Box(QStringLiteral("Deleting shared folder \\\\Office\\Projects will erase all data"),
                              QMessageBox::Yes),
            DialogScript::Box(QStringLiteral("Are you really sure"), QMessageBox::Yes),
            DialogScript::Box(QStringLiteral("Shared folder \\\\Office\\Projects successfully deleted."),
                              QMessageBox::Ok),
        });
        wizard.TreeCommand(ID_TREE_DELETE_SHARE);
        // Searches the joined texts for a part, so "Projects" has to be gone with or without a
        // letter. USB Disk has to be there too, or a tree emptied for a new listing would pass.
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.Done() && idle() && !FolderTexts(tree).join(u'|').contains(u"Projects") &&
                                     FolderTexts(tree).contains(QStringLiteral("USB Disk")),
                                 30000);
        QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(u'|')));
        QVERIFY(!SharesPage(QStringLiteral("192.0.2.20"), QStringLiteral("office-admin")).contains("Projects"));
        QVERIFY(!QFile::exists(profile.DesktopFile(QStringLiteral("Projects on Office (Corvantis) (Y).desktop"))));
        QFile table(profile.letterTable());
        // No letter table at all is fine, as it then holds no record of the folder; if there is
        // one, it must not mention it.
        QVERIFY(!table.open(QIODevice::ReadOnly) || !table.readAll().contains("Projects"));

        // The USB disk's folder: safe removal instead; the stored credentials are used, no prompt.
        wizard.ShareTree()->setCurrentItem(Folder(tree, QStringLiteral("USB Disk")));
        dialogs.Expect({
            DialogScript::Box(QStringLiteral("This is a shared folder in the external USB drive"), QMessageBox::Yes),
            DialogScript::Box(QStringLiteral("The external USB drive is safely removed."), QMessageBox::Ok),
        });
        // The same command as for Projects; the kind of folder selected decides that it is removed
        // as a drive, with other questions.
        wizard.TreeCommand(ID_TREE_DELETE_SHARE);
        // The tree must not be empty, or the moment between clearing and refilling it would count
        // as the folder being gone.
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.Done() && idle() && !FolderTexts(tree).isEmpty() &&
                                     !FolderTexts(tree).contains(QStringLiteral("USB Disk")),
                                 30000);
        QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(u'|')));

        // Back to the devices: "Set a Unique Device Name" on KX-Corvantis renames it.
        QTest::mouseClick(wizard.Button(IDC_BACK), Qt::LeftButton);
        QVERIFY(!list->isHidden());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        QCOMPARE(wizard.registry().selection().selectedIndex(), 0);
        // This appliance has a password of its own and none was given for it yet, so the
        // administrator is asked again.
        dialogs.Expect({
            DialogScript::Box(QStringLiteral("Setting a unique device name"), QMessageBox::Yes),
            DialogScript::Administrator(QStringLiteral("admin"), QStringLiteral("factory-admin")),
        });
        wizard.DeviceCommand(ID_DEVICE_UNIQUE_NAME);
        QTRY_VERIFY_WITH_TIMEOUT(
            dialogs.Done() && idle() && list->topLevelItem(0)->text(0) == QStringLiteral("Corvantis-78CD"), 30000);
        QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(u'|')));
        // The address is unchanged, so the row still stands for the same appliance under its new
        // name.
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("192.0.2.21"));

        // In German, "Manage" first tells Office its language, then opens its pages.
        wizard.SetLanguageName(QStringLiteral("German"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        // The state before the command: without it, finding German afterwards would not show that
        // "Manage" had set it.
        QVERIFY(!AdminPage(QStringLiteral("192.0.2.20"), QStringLiteral("office-admin"),
                           QStringLiteral("generalsetup/dump.asp"))
                     .contains("language: German"));
        wizard.DeviceCommand(ID_DEVICE_MANAGE);
        QVERIFY(shell.runs.isEmpty()); // the push runs first, off the window's thread
        // Compares the whole list, so a second start or another program fails too.
        QTRY_COMPARE_WITH_TIMEOUT(shell.runs, QStringList{QStringLiteral("xdg-open http://192.0.2.20")}, 20000);
        // Read once the browser's start is recorded, by which time the language has to have
        // reached the appliance.
        QVERIFY(AdminPage(QStringLiteral("192.0.2.20"), QStringLiteral("office-admin"),
                          QStringLiteral("generalsetup/dump.asp"))
                    .contains("language: German"));
        QVERIFY2(dialogs.unexpected().isEmpty(), qPrintable(dialogs.unexpected().join(u'|')));
    }
};

QTEST_MAIN(MainWizardAdministration)
#include "main_wizard_admin_e2e.moc"
