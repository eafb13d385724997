// The two administration dialogs on the offscreen platform, as a user gets them.
#include "widgets/add_share_dlg.h"
#include "widgets/password_dlg.h"
#include "presentation/translations.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace nasdock;

class DialogsViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!LoadTranslation(translator_, QStringLiteral("en")).isEmpty());
        QCoreApplication::installTranslator(&translator_);
    }

    void addShareStartsWithPublicNoneAndTheFirstVolume()
    {
        AddShareDlg dlg({QStringLiteral("archive"), QStringLiteral("Volume1")}, {QStringLiteral("Z"), QStringLiteral("Y")});
        auto *volume = dlg.findChild<QComboBox *>(QStringLiteral("1038"));
        auto *letter = dlg.findChild<QComboBox *>(QStringLiteral("1043"));
        QCOMPARE(volume->currentText(), QStringLiteral("archive"));
        QCOMPARE(letter->count(), 3);
        QCOMPARE(letter->itemText(0), QStringLiteral("None"));
        QCOMPARE(letter->currentIndex(), 0);
        QVERIFY(dlg.findChild<QRadioButton *>(QStringLiteral("1039"))->isChecked());
        QVERIFY(!dlg.findChild<QLineEdit *>(QStringLiteral("1041"))->isEnabled());
        QVERIFY(!dlg.findChild<QLineEdit *>(QStringLiteral("1042"))->isEnabled());
    }

    void privateThenPublicIsAcceptedWithTheConfirmationAsPassword()
    {
        AddShareDlg dlg({QStringLiteral("Volume1")}, {QStringLiteral("Z")});
        dlg.findChild<QLineEdit *>(QStringLiteral("1045"))->setText(QStringLiteral("Music"));
        dlg.findChild<QRadioButton *>(QStringLiteral("1040"))->click();
        QVERIFY(dlg.findChild<QLineEdit *>(QStringLiteral("1041"))->isEnabled());
        dlg.findChild<QLineEdit *>(QStringLiteral("1041"))->setText(QStringLiteral("one"));
        dlg.findChild<QLineEdit *>(QStringLiteral("1042"))->setText(QStringLiteral("two"));
        dlg.findChild<QComboBox *>(QStringLiteral("1043"))->setCurrentIndex(1);
        dlg.findChild<QRadioButton *>(QStringLiteral("1039"))->click();
        QVERIFY(!dlg.findChild<QLineEdit *>(QStringLiteral("1042"))->isEnabled());
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const AddShareChoice choice = dlg.choice();
        QCOMPARE(choice.shareName, QStringLiteral("Music"));
        QCOMPARE(choice.sharePassword, QStringLiteral("two"));
        QCOMPARE(choice.driveLetter, QStringLiteral("Z"));
    }

    void aFailedCheckShowsItsMessageAndKeepsTheDialogOpen()
    {
        AddShareDlg dlg({QStringLiteral("Volume1")}, {});
        dlg.findChild<QLineEdit *>(QStringLiteral("1045"))->setText(QStringLiteral("config"));
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        dlg.setResult(-1);
        dlg.accept();
        QCOMPARE(shown, QStringLiteral("Shared folder config is reserved. Choose a different name."));
        QCOMPARE(dlg.result(), -1);
    }

    void passwordDialogModes()
    {
        PasswordDlg admin(QStringLiteral("prompt"), true);
        QVERIFY(admin.findChild<QLineEdit *>(QStringLiteral("1037"))->isEnabled());
        QCOMPARE(admin.findChild<QLineEdit *>(QStringLiteral("1015"))->echoMode(), QLineEdit::Password);

        PasswordDlg share(QStringLiteral("prompt"), false);
        QVERIFY(!share.findChild<QLineEdit *>(QStringLiteral("1037"))->isEnabled());
        share.findChild<QLineEdit *>(QStringLiteral("1015"))->setText(QStringLiteral("pw"));
        QCOMPARE(share.userName(), QString());
        QCOMPARE(share.password(), QStringLiteral("pw"));
    }

private:
    QTranslator translator_;
};

QTEST_MAIN(DialogsViewTest)
#include "dialogs_view_test.moc"
