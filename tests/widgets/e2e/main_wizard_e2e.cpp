// End to end in the private network with the default world: the window, built with the Linux
// services, finds the two simulated appliances and lists them, the first one selected.
#include "app/temp_file_path.h"
#include "records/device_registry.h"
#include "shares/drive_mapping.h"
#include "widgets/icon_button.h"
#include "widgets/main_wizard.h"
#include "widgets/share_tree_ctrl.h"

#include "sandbox_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

using namespace nasdock;
using namespace nasdock::testing;
using enum MainWizardControl;
using enum TreeMenuCommand;

class MainWizardEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void listsTheDefaultWorld()
    {
        QTranslator translator;
        QVERIFY(InstallEnglish(translator));
        TestProfile profile;
        LinuxWindowServices services(profile);
        MainWizard wizard(services.Services(), true, QStringLiteral("en"));

        QTRY_VERIFY_WITH_TIMEOUT(FoundAppliances(wizard, 2), 20000);
        const QTreeWidget *list = wizard.DeviceList();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("KX-Corvantis"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("192.0.2.21"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Office"));
        QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("192.0.2.20"));
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("02-00-00-12-34-AB"));
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QVERIFY(wizard.StatusText()->text().startsWith(QStringLiteral("Select a device")));
        // The reply file lies in the sandbox session's private runtime folder.
        QCOMPARE(wizard.tempFilePath(), qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Corvantis.tmp"));

        // Office, Next: its folders from the sandbox's Samba, "config" left out, "Shared Files"
        // checked with the appliance.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        QCOMPARE(wizard.registry().selection().selectedIndex(), 1);
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        const QTreeWidget *tree = wizard.ShareTree();
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.controller().WorkerBusy() && tree->topLevelItemCount() == 1, 20000);
        const QTreeWidgetItem *office = tree->topLevelItem(0);
        QCOMPARE(office->text(0), QStringLiteral("Office"));
        QStringList folders;
        for (int i = 0; i < office->childCount(); ++i)
            folders << office->child(i)->text(0) + (office->child(i)->checkState(0) == Qt::Checked ? "+" : "-");
        QCOMPARE(folders, (QStringList{"Private-", "Shared Data-", "Shared Files+", "Shared Media-", "USB Disk-"}));
        // A folder's tooltip names it and the space of its disk; the private one tells a guest none.
        QVERIFY2(office->child(2)->toolTip(0).contains(QStringLiteral("\\\\Office\\Shared Files")) &&
                     office->child(2)->toolTip(0).contains(QStringLiteral(" free of ")),
                 qPrintable(office->child(2)->toolTip(0)));
        QVERIFY(!office->child(0)->toolTip(0).contains(QStringLiteral(" free of ")));
        QCOMPARE(office->checkState(0), Qt::Checked);

        // Next maps the checked folder to Z (Yes: with a desktop shortcut); the finish step lists
        // it with its letter.
        QTimer::singleShot(500, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(box->text().startsWith(QStringLiteral("Do you want to create Desktop shortcut")));
            box->button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.controller().shareStep(), 20000);
        // The finish step lists the folders again after a short delay.
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.controller().WorkerBusy() && tree->topLevelItemCount() == 1 &&
                                     tree->topLevelItem(0)->childCount() == 5 &&
                                     tree->topLevelItem(0)->child(2)->text(0) == QStringLiteral("Shared Files (Z:)"),
                                 20000);
        office = tree->topLevelItem(0);
        QVERIFY(!(office->child(2)->flags() & Qt::ItemIsUserCheckable));
        QVERIFY(wizard.StatusText()->text().startsWith(QStringLiteral("Congratulations!")));
        QVERIFY(QFile::exists(profile.DesktopFile(QStringLiteral("Shared Files on Office (Corvantis) (Z).desktop"))));

        // "Remove Drive Letter" from the tree's menu takes the letter and the shortcut away.
        wizard.ShareTree()->setCurrentItem(office->child(2));
        wizard.TreeCommand(ID_TREE_REMOVE_DRIVE);
        // The folders are listed again on the listing's thread: the tree is empty for a moment.
        QTRY_VERIFY(tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() == 5
                    && tree->topLevelItem(0)->child(2)->text(0) == QStringLiteral("Shared Files"));
        QTRY_VERIFY(!wizard.controller().WorkerBusy());
        QVERIFY(!QFile::exists(profile.DesktopFile(QStringLiteral("Shared Files on Office (Corvantis) (Z).desktop"))));
    }
};

QTEST_MAIN(MainWizardEndToEnd)
#include "main_wizard_e2e.moc"
