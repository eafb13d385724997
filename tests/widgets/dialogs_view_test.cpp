// The two administration dialogs on the offscreen platform, as a user gets them.
#include "admin/add_share_checks.h"
#include "presentation/translations.h"
#include "widgets/add_share_dlg.h"
#include "widgets/password_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <utility>

using namespace nasdock;

// Builds both dialogs directly, with volumes and letters passed in as plain lists, and drives them
// through child widgets found by object name. The number that names a field is therefore part of
// what these tests rely on: renaming one makes findChild return null. Each test makes its own
// dialogs, so the translator is the one thing they share, installed before the first test because
// the expected texts are English.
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
        // Two letters go in and three entries come out: "None" is put before Z and Y, at index 0.
        AddShareDlg dlg({QStringLiteral("archive"), QStringLiteral("Volume1")},
                        {QStringLiteral("Z"), QStringLiteral("Y")});
        auto *volume = dlg.findChild<QComboBox *>(QStringLiteral("1038"));
        auto *letter = dlg.findChild<QComboBox *>(QStringLiteral("1043"));
        QCOMPARE(volume->currentText(), QStringLiteral("archive"));
        QCOMPARE(letter->count(), 3);
        QCOMPARE(letter->itemText(0), QStringLiteral("None"));
        QCOMPARE(letter->currentIndex(), 0);
        QVERIFY(dlg.findChild<QRadioButton *>(QStringLiteral("1039"))->isChecked());
        // Both password fields stay disabled while 1039 is the checked button.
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
        // Index 1 is Z, the first letter given, as index 0 is "None".
        dlg.findChild<QComboBox *>(QStringLiteral("1043"))->setCurrentIndex(1);
        // Going back to 1039 disables the password fields but leaves their texts, "one" and "two".
        // That they differ does not stop accept(), and the choice below carries the text of 1042.
        dlg.findChild<QRadioButton *>(QStringLiteral("1039"))->click();
        QVERIFY(!dlg.findChild<QLineEdit *>(QStringLiteral("1042"))->isEnabled());
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const AddShareChoice choice = dlg.choice();
        QCOMPARE(choice.shareName, QStringLiteral("Music"));
        QVERIFY(choice.sharePassword == u"two");
        QCOMPARE(choice.driveLetter, QStringLiteral("Z"));
    }

    void aFailedCheckShowsItsMessageAndKeepsTheDialogOpen()
    {
        AddShareDlg dlg({QStringLiteral("Volume1")}, {});
        dlg.findChild<QLineEdit *>(QStringLiteral("1045"))->setText(QStringLiteral("config"));
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // Queued before accept(), which does not return while the message box is open. The box's
        // own event loop runs the lambda, which reads the box and closes it. Without a box,
        // `shown` stays empty and the comparison below fails.
        QTimer::singleShot(0, [&shown, &format] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                format = box->textFormat();
                box->accept();
            }
        });
        // -1 is neither Accepted (1) nor Rejected (0), so finding it unchanged afterwards shows
        // that the dialog was not finished in either way. The initial result would not tell, being
        // equal to Rejected.
        dlg.setResult(-1);
        dlg.accept();
        QCOMPARE(shown, QStringLiteral("Shared folder config is reserved. Choose a different name."));
        // The message holds the typed name: text, not markup.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(dlg.result(), -1);
    }

    void passwordDialogModes()
    {
        PasswordDlg admin(QStringLiteral("prompt"), true);
        QVERIFY(admin.findChild<QLineEdit *>(QStringLiteral("1037"))->isEnabled());
        QCOMPARE(admin.findChild<QLineEdit *>(QStringLiteral("1015"))->echoMode(), QLineEdit::Password);

        // With false the user name cannot be edited and comes back empty; the password is still
        // read from 1015.
        PasswordDlg share(QStringLiteral("prompt"), false);
        QVERIFY(!share.findChild<QLineEdit *>(QStringLiteral("1037"))->isEnabled());
        share.findChild<QLineEdit *>(QStringLiteral("1015"))->setText(QStringLiteral("pw"));
        QCOMPARE(share.userName(), QString());
        QVERIFY(share.password() == u"pw");
    }

    // The administrator's prompt names the appliance as it named itself, the share password
    // prompt the folder as the SMB server named it: both show as text, not as markup. The
    // picture reads a file that reads as empty, so that a prompt that took names for markup
    // again fails here instead of reading /dev/zero until memory runs out.
    void promptsShowNamesAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("picture") << QStringLiteral("<img src=file:%2Fdev%2Fnull>");
        QTest::newRow("bold") << QStringLiteral("<b>x</b>");
        // Has to stay as written; read as markup it would show as R&D <b>.
        QTest::newRow("entities") << QStringLiteral("R&amp;D &lt;b&gt;");
        // Escape sequences that set a terminal's title and clear its screen; the prompt has to
        // carry them unchanged.
        QTest::newRow("terminal controls") << QStringLiteral("\x1b]0;owned\x07\x1b[2J");
        QTest::newRow("parenthesis") << QStringLiteral("(");
        QTest::newRow("drive-letter marker") << QStringLiteral("Music (Z:)");
        // 3 + 56 + 4 = 63 characters, one byte each.
        QTest::newRow("63 bytes of markup") << QStringLiteral("<i>") + QString(56, u'x') + QStringLiteral("</i>");
    }
    void promptsShowNamesAsText()
    {
        QFETCH(QString, name);
        // The name stands for the server as well as the folder in the second prompt, so both
        // places are tried.
        for (const auto &[prompt, admin] : {std::pair{AdminPasswordPrompt(name), true},
                                            std::pair{SharePasswordPrompt(NetworkPath(name, name)), false}}) {
            PasswordDlg dialog(prompt, admin);
            const QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("1036"));
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), prompt);
            // The label equals the prompt, so this adds that the prompt itself holds the name
            // unaltered, neither escaped nor shortened.
            QVERIFY(prompt.contains(name));
        }
    }

private:
    // A member, because installTranslator() does not take ownership and the translator has to
    // outlive all the tests.
    QTranslator translator_;
};

QTEST_MAIN(DialogsViewTest)
#include "dialogs_view_test.moc"
