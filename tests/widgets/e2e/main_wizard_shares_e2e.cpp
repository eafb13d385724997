// End to end in the private network with the default world: the window's own dialogs for drive
// letters. The connection dialog of "Map Network Drive..." and the share password prompt, driven
// as a user would, against the Samba and GVfs of the sandbox (appliance Office at 192.0.2.20;
// its private folder "Private" has the password "private-pw").
#include "records/device_registry.h"
#include "shares/drive_mapping.h"
#include "widgets/icon_button.h"
#include "widgets/main_wizard.h"
#include "widgets/share_tree_ctrl.h"

#include "sandbox_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <utility>

using namespace nasdock;
using namespace nasdock::testing;
using enum MainWizardControl;
using enum TreeMenuCommand;

namespace {

// Answers the next modal dialog that matches with answer, which is to close it; a dialog that
// answer leaves open is rejected, so a failed check never leaves the test waiting. The answer
// runs inside the dialog's own event loop.
QPointer<QTimer> AnswerNextModal(std::function<bool(QDialog &)> matches, std::function<void(QDialog &)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, matches, answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !matches(*dialog))
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start();
    return poll;
}

bool IsConnectionDialog(QDialog &dialog)
{
    return dialog.objectName() == QStringLiteral("ConnectionDlg");
}

bool IsPasswordDialog(QDialog &dialog)
{
    return dialog.objectName() == QStringLiteral("PasswordDlg");
}

bool IsMessageBox(QDialog &dialog)
{
    return qobject_cast<QMessageBox *>(&dialog) != nullptr;
}

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QTreeWidgetItem *Folder(const QTreeWidget *tree, const QString &startsWith)
{
    QTreeWidgetItem *appliance = tree->topLevelItem(0);
    for (int i = 0; appliance && i < appliance->childCount(); ++i) {
        if (appliance->child(i)->text(0).startsWith(startsWith))
            return appliance->child(i);
    }
    return nullptr;
}

// The desktop's shell, as far as the window opens addresses in it: each address is noted.
class RecordingShell final : public Shell {
public:
    void OpenUrl(const QString &url) override { opened << url; }
    void Run(const QString &, const QStringList &) override {}
    QString DefaultBrowserEntry() override { return {}; }
    bool IsRunnable(const QString &) override { return false; }

    QStringList opened;
};

// What the connection dialog showed.
struct ConnectionDialogSeen {
    bool opened = false;
    QString folder;
    bool folderReadOnly = false;
    QStringList labels;
    QStringList letters;
};

// Reads the connection dialog, then chooses the letter at index (or cancels for -1).
void AnswerConnectionDialog(ConnectionDialogSeen &seen, int index)
{
    AnswerNextModal(IsConnectionDialog, [&seen, index](QDialog &dialog) {
        seen.opened = true;
        if (auto *folder = dialog.findChild<QLineEdit *>()) {
            seen.folder = folder->text();
            seen.folderReadOnly = folder->isReadOnly();
        }
        for (QLabel *label : dialog.findChildren<QLabel *>())
            seen.labels << label->text();
        auto *drive = dialog.findChild<QComboBox *>();
        for (int i = 0; drive && i < drive->count(); ++i)
            seen.letters << drive->itemText(i);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        if (!drive || !buttons)
            return;
        if (index < 0) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        drive->setCurrentIndex(index);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
}

// Answers the next message box with button, keeping its text.
void AnswerMessageBox(QString &text, QMessageBox::StandardButton button)
{
    AnswerNextModal(IsMessageBox, [&text, button](QDialog &dialog) {
        auto &box = static_cast<QMessageBox &>(dialog);
        text = box.text();
        if (QAbstractButton *b = box.button(button))
            b->click();
    });
}

} // namespace

class MainWizardSharesEndToEnd : public QObject {
    Q_OBJECT

    QTranslator translator_;
    TestProfile profile_;
    // In place of the desktop's: nothing a test opens reaches a real program.
    RecordingShell shell_;
    std::unique_ptr<LinuxWindowServices> services_;
    std::unique_ptr<MainWizard> wizard_;
    // A dialog no answer was waiting for is closed after a while and reported.
    QTimer stuck_;
    QPointer<QWidget> lastModal_;
    int modalTicks_ = 0;
    QStringList unexpected_;

    // Office selected, Next: the shared-folder step lists its folders.
    void ShowOfficeFolders()
    {
        MainWizard &wizard = *wizard_;
        QTRY_VERIFY_WITH_TIMEOUT(wizard.registry().lastSearch().result()->deviceCount == 2 &&
                                     !wizard.registry().searchGuard().searching(),
                                 20000);
        const QTreeWidget *list = wizard.DeviceList();
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Office"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.controller().WorkerBusy() && wizard.ShareTree()->topLevelItemCount() == 1 &&
                                     wizard.ShareTree()->topLevelItem(0)->childCount() == 5,
                                 20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(InstallEnglish(translator_));
        stuck_.setInterval(1000);
        connect(&stuck_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            modalTicks_ = modal && modal == lastModal_ ? modalTicks_ + 1 : 0;
            lastModal_ = modal;
            if (modalTicks_ < 15)
                return;
            auto *box = qobject_cast<QMessageBox *>(modal);
            unexpected_ << (box ? box->text() : modal->objectName());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        stuck_.start();
    }

    void init()
    {
        shell_.opened.clear();
        services_ = std::make_unique<LinuxWindowServices>(profile_, &shell_);
        wizard_ = std::make_unique<MainWizard>(services_->Services(), true, QStringLiteral("en"));
    }

    void cleanup()
    {
        wizard_.reset();
        // Whatever a test left mounted goes.
        for (const DriveLetterEntry &entry : services_->drives.Connections())
            services_->drives.CancelConnection(entry.letter, true, true);
        const QStringList unexpected = std::exchange(unexpected_, {});
        QCOMPARE(unexpected, QStringList{});
    }

    // A double-click on an item of the tree opens it at its address: the appliance as
    // smb://192.0.2.20/, each folder as smb://192.0.2.20/FOLDER/. The tree neither collapses nor
    // expands the appliance for it.
    void doubleClickOpensTheItemAtItsAddress()
    {
        ShowOfficeFolders();
        QTreeWidget *tree = wizard_->ShareTree();
        // What the window system delivers for a double-click on an item.
        auto doubleClick = [tree](QTreeWidgetItem *item) {
            tree->scrollToItem(item);
            const QPointF at = tree->visualItemRect(item).center();
            auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
                QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
                QApplication::sendEvent(tree->viewport(), &event);
            };
            send(QEvent::MouseButtonPress, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        };

        const std::pair<const char *, const char *> folders[] = {
            {"Private", "smb://192.0.2.20/Private/"},
            {"Shared Data", "smb://192.0.2.20/Shared%20Data/"},
            {"Shared Files", "smb://192.0.2.20/Shared%20Files/"},
            {"Shared Media", "smb://192.0.2.20/Shared%20Media/"},
            {"USB Disk", "smb://192.0.2.20/USB%20Disk/"},
        };
        for (const auto &[folder, address] : folders) {
            shell_.opened.clear();
            QTreeWidgetItem *item = Folder(tree, QString::fromLatin1(folder));
            QVERIFY2(item, folder);
            doubleClick(item);
            QCOMPARE(shell_.opened, QStringList{QString::fromLatin1(address)});
        }

        shell_.opened.clear();
        QTreeWidgetItem *appliance = tree->topLevelItem(0);
        doubleClick(appliance);
        QCOMPARE(shell_.opened, QStringList{QStringLiteral("smb://192.0.2.20/")});
        QVERIFY(appliance->isExpanded());
        QCOMPARE(appliance->childCount(), 5);
        // The finish step's tree (without check boxes) opens them the same way; nothing checked,
        // nothing mapped on the way.
        Folder(tree, QStringLiteral("Shared Files"))->setCheckState(0, Qt::Unchecked);
        QTRY_COMPARE(appliance->checkState(0), Qt::Unchecked);
        QTest::mouseClick(wizard_->Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(wizard_->StatusText()->text().contains(QStringLiteral("You have finished")) &&
                                     !wizard_->controller().WorkerBusy() && tree->topLevelItemCount() == 1 &&
                                     tree->topLevelItem(0)->childCount() == 5,
                                 20000);
        shell_.opened.clear();
        doubleClick(Folder(tree, QStringLiteral("Private")));
        QCOMPARE(shell_.opened, QStringList{QStringLiteral("smb://192.0.2.20/Private/")});
    }

    // "Map Network Drive..." on a folder: our connection dialog shows the folder read-only and
    // the free letters; the chosen letter is mounted, Cancel maps nothing.
    void connectionDialogMapsTheChosenLetter()
    {
        ShowOfficeFolders();
        MainWizard &wizard = *wizard_;
        QTreeWidget *tree = wizard.ShareTree();
        std::vector<QChar> free = FreeDriveLetters(services_->drives);
        QVERIFY(free.size() >= 2);
        QStringList freeTexts;
        for (QChar letter : free)
            freeTexts << QString(letter) + u':';

        wizard.ShareTree()->setCurrentItem(Folder(tree, QStringLiteral("Shared Data")));
        ConnectionDialogSeen seen;
        AnswerConnectionDialog(seen, 1);
        QString question;
        AnswerMessageBox(question, QMessageBox::No);
        wizard.TreeCommand(ID_TREE_MAP_DRIVE);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.DriveWorkRunning(), 20000);

        QVERIFY(seen.opened);
        QCOMPARE(seen.folder, QStringLiteral("\\\\Office\\Shared Data"));
        QVERIFY(seen.folderReadOnly);
        QCOMPARE(seen.labels, (QStringList{QStringLiteral("&Drive:"), QStringLiteral("&Folder:")}));
        QCOMPARE(seen.letters, freeTexts);
        QVERIFY(question.startsWith(QStringLiteral("Do you want to create Desktop shortcut")));

        // The second letter offered, not the first.
        const QChar letter = free.at(1);
        QCOMPARE(services_->drives.GetUniversalName(letter).uncPath, QStringLiteral("\\\\192.0.2.20\\Shared Data"));
        QCOMPARE(services_->drives.GetUniversalName(free.at(0)).error, win_error::kNotConnected);
        const QString mapped = QStringLiteral("Shared Data (%1:)").arg(letter);
        QTRY_VERIFY(Folder(tree, QStringLiteral("Shared Data")) != nullptr &&
                    Folder(tree, QStringLiteral("Shared Data"))->text(0) == mapped);
        QTRY_VERIFY(!wizard.controller().WorkerBusy());

        // A file written through the GVfs folder lands in the Samba share.
        const QString folder = services_->drives.LocalPath(letter);
        QVERIFY2(folder.contains(QStringLiteral("/gvfs/smb-share:server=192.0.2.20,share=shared%20data")),
                 qPrintable(folder));
        {
            QFile file(folder + QStringLiteral("/through-the-dialog.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mapped through the connection dialog\n");
        }
        QCOMPARE(Run(QStringLiteral("smbclient"),
                     {QStringLiteral("-N"), QStringLiteral("//192.0.2.20/Shared Data"), QStringLiteral("-c"),
                      QStringLiteral("get through-the-dialog.txt /dev/stdout")}),
                 QStringLiteral("mapped through the connection dialog\n"));
        QFile::remove(folder + QStringLiteral("/through-the-dialog.txt"));

        // Cancel: nothing is mapped, nothing asked; the letter just taken is no longer offered.
        const std::vector<DriveLetterEntry> before = services_->drives.Connections();
        wizard.ShareTree()->setCurrentItem(Folder(tree, QStringLiteral("Shared Media")));
        ConnectionDialogSeen cancelled;
        AnswerConnectionDialog(cancelled, -1);
        wizard.TreeCommand(ID_TREE_MAP_DRIVE);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.DriveWorkRunning(), 20000);
        QVERIFY(cancelled.opened);
        QCOMPARE(cancelled.folder, QStringLiteral("\\\\Office\\Shared Media"));
        QVERIFY(!cancelled.letters.contains(QString(letter) + u':'));
        QCOMPARE(services_->drives.Connections().size(), before.size());
        QCOMPARE(Folder(tree, QStringLiteral("Shared Media"))->text(0), QStringLiteral("Shared Media"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The private folder: Next with it checked asks for its password once; a wrong one gives the
    // failure text. On the finish step "Map Network Drive..." with the right one maps it.
    void privateFolderAsksForItsPassword()
    {
        ShowOfficeFolders();
        MainWizard &wizard = *wizard_;
        QTreeWidget *tree = wizard.ShareTree();
        Folder(tree, QStringLiteral("Private"))->setCheckState(0, Qt::Checked);
        Folder(tree, QStringLiteral("Shared Files"))->setCheckState(0, Qt::Unchecked);
        QTRY_COMPARE(tree->topLevelItem(0)->checkState(0), Qt::Checked);

        QString question, failure;
        AnswerMessageBox(question, QMessageBox::No);
        int prompts = 0;
        QString prompt;
        bool userNameEnabled = true;
        QPointer<QTimer> secondPrompt;
        AnswerNextModal(IsPasswordDialog, [&](QDialog &dialog) {
            ++prompts;
            prompt = dialog.findChild<QLabel *>(QStringLiteral("1036"))->text();
            userNameEnabled = dialog.findChild<QLineEdit *>(QStringLiteral("1037"))->isEnabled();
            dialog.findChild<QLineEdit *>(QStringLiteral("1015"))->setText(QStringLiteral("not-the-password"));
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // Asked once only: a second prompt would be counted (and cancelled).
            secondPrompt = AnswerNextModal(IsPasswordDialog, [&](QDialog &) { ++prompts; });
            // The failure text follows the refused password.
            AnswerMessageBox(failure, QMessageBox::Ok);
        });
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.DriveWorkRunning(), 20000);
        delete secondPrompt.data();

        QVERIFY(question.startsWith(QStringLiteral("Do you want to create Desktop shortcut")));
        QCOMPARE(prompts, 1);
        QCOMPARE(prompt, QStringLiteral("Enter password to connect to the private shared folder: \\\\Office\\Private"));
        QVERIFY(!userNameEnabled);
        QCOMPARE(
            failure,
            QStringLiteral("Invalid password.\n\nCould not map the network shared folder \\\\Office\\Private (Z:)."));
        QVERIFY(services_->drives.Connections().empty());

        // The finish step, without "Congratulations!", lists the private folder without a letter.
        QTRY_VERIFY_WITH_TIMEOUT(wizard.StatusText()->text().startsWith(QStringLiteral("You have finished")) &&
                                     !wizard.controller().WorkerBusy() && tree->topLevelItemCount() == 1 &&
                                     tree->topLevelItem(0)->childCount() == 5,
                                 20000);
        QCOMPARE(Folder(tree, QStringLiteral("Private"))->text(0), QStringLiteral("Private"));

        // "Map Network Drive..." with the right password.
        tree->setCurrentItem(Folder(tree, QStringLiteral("Private")));
        ConnectionDialogSeen seen;
        AnswerConnectionDialog(seen, 0);
        int rightPrompts = 0;
        AnswerNextModal(IsPasswordDialog, [&](QDialog &dialog) {
            ++rightPrompts;
            dialog.findChild<QLineEdit *>(QStringLiteral("1015"))->setText(QStringLiteral("private-pw"));
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            AnswerMessageBox(question, QMessageBox::No);
        });
        wizard.TreeCommand(ID_TREE_MAP_DRIVE);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.DriveWorkRunning(), 20000);
        QVERIFY(seen.opened);
        QCOMPARE(rightPrompts, 1);
        QCOMPARE(services_->drives.GetUniversalName(u'Z').uncPath, QStringLiteral("\\\\192.0.2.20\\Private"));
        // The folders are listed again on the listing's thread: the tree is empty for a moment.
        QTRY_VERIFY(Folder(tree, QStringLiteral("Private")) &&
                    Folder(tree, QStringLiteral("Private"))->text(0) == QStringLiteral("Private (Z:)"));
        QTRY_VERIFY(!wizard.controller().WorkerBusy());
        // The password is kept nowhere in the profile.
        QFile table(profile_.letterTable());
        QVERIFY(table.open(QIODevice::ReadOnly));
        QVERIFY(!table.readAll().contains("private-pw"));
    }
};

QTEST_MAIN(MainWizardSharesEndToEnd)
#include "main_wizard_shares_e2e.moc"
