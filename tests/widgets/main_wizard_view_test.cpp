// The main window on the offscreen platform, against a simulated network: layout, the first
// search, Next/Back, Help, hiding, showing again and ending; names from the network shown as text.
#include "discovery_fakes.h"
#include "platform_fakes.h"

#include "admin/add_share_checks.h"
#include "app/commands.h"
#include "discovery/datagrams.h"
#include "platform/global_hot_key.h"
#include "presentation/translations.h"
#include "records/device_registry.h"
#include "shares/share_listing.h"
#include "widgets/dialog_font.h"
#include "widgets/help_window.h"
#include "widgets/icon_button.h"
#include "widgets/main_wizard.h"
#include "widgets/share_tree_ctrl.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <tuple>

using namespace nasdock;
using namespace nasdock::testing;
using enum MainWizardControl;
using enum TreeMenuCommand;

namespace {

// Where a fake's call waits until the test lets it go, counting the calls that come from the
// user-interface thread.
class Gate {
public:
    void Pass()
    {
        std::unique_lock lock(mutex_);
        held_ = true;
        // Let go by the test, or, when the test cannot run because the window waits here itself,
        // after a while, so that the test fails instead of hanging.
        if (!changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; }))
            released_ = true;
        held_ = false;
    }
    void Note()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++windowThreadCalls_;
    }

    bool Held()
    {
        std::lock_guard lock(mutex_);
        return held_;
    }
    void Release()
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int CallsOnTheWindowsThread() const { return windowThreadCalls_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
    std::atomic<int> windowThreadCalls_{0};
};

// Shares whose access test waits at the gate; every call is counted.
class HeldShares final : public NetworkShares, public Gate {
public:
    int GetResourceInformation(const NetResourceNode &resource, NetResourceNode &out) override
    {
        Note();
        return shares_.GetResourceInformation(resource, out);
    }
    std::unique_ptr<Enumeration> OpenEnum(const NetResourceNode &container, int *error) override
    {
        Note();
        return shares_.OpenEnum(container, error);
    }
    int TestAccess(const QString &uncPath) override
    {
        Note();
        Pass();
        return shares_.TestAccess(uncPath);
    }

private:
    FakeNetworkShares shares_;
};

// Drives that keep the letters they are given.
class LetterDrives final : public NetworkDrives {
public:
    std::vector<DriveLetterEntry> Connections() override
    {
        std::lock_guard lock(mutex_);
        std::vector<DriveLetterEntry> entries;
        for (const auto &[letter, uncPath] : letters_)
            entries.push_back({letter, uncPath, {}});
        return entries;
    }
    std::uint32_t LogicalDrives() override
    {
        std::lock_guard lock(mutex_);
        std::uint32_t mask = 0;
        for (const auto &[letter, uncPath] : letters_)
            mask |= 1u << (letter.unicode() - u'A');
        return mask;
    }
    UniversalName GetUniversalName(QChar letter) override
    {
        std::lock_guard lock(mutex_);
        const auto it = letters_.find(letter);
        if (it == letters_.end())
            return {win_error::kNotConnected, {}};
        return {win_error::kSuccess, it->second};
    }
    int AddConnection(QChar letter, const QString &uncPath, const std::optional<SecretText> &, bool,
                      const ApplianceIdentity &) override
    {
        std::lock_guard lock(mutex_);
        letters_[letter] = uncPath;
        return win_error::kSuccess;
    }
    int CancelConnection(QChar letter, bool, bool) override
    {
        std::lock_guard lock(mutex_);
        return letters_.erase(letter) > 0 ? win_error::kSuccess : win_error::kNotConnected;
    }
    QString LocalPath(QChar) override { return {}; }

private:
    std::mutex mutex_;
    std::map<QChar, QString> letters_;
};

// Drives whose connecting waits at the gate; everything else as the fake has it.
class HeldDrives final : public NetworkDrives, public Gate {
public:
    std::vector<DriveLetterEntry> Connections() override { return drives_.Connections(); }
    std::uint32_t LogicalDrives() override { return drives_.LogicalDrives(); }
    UniversalName GetUniversalName(QChar letter) override { return drives_.GetUniversalName(letter); }
    int AddConnection(QChar, const QString &uncPath, const std::optional<SecretText> &, bool,
                      const ApplianceIdentity &) override
    {
        Note();
        Pass();
        connected_.append(uncPath);
        return win_error::kSuccess;
    }
    int CancelConnection(QChar letter, bool updateProfile, bool force) override
    {
        return drives_.CancelConnection(letter, updateProfile, force);
    }
    QString LocalPath(QChar letter) override { return drives_.LocalPath(letter); }

    // Read once the connecting is over.
    const QStringList &Connected() const { return connected_; }

private:
    FakeNetworkDrives drives_;
    QStringList connected_;
};

// Drives whose every connection wants a password.
class PasswordDrives final : public NetworkDrives {
public:
    std::vector<DriveLetterEntry> Connections() override { return {}; }
    std::uint32_t LogicalDrives() override { return 0; }
    UniversalName GetUniversalName(QChar) override { return {}; }
    int AddConnection(QChar, const QString &, const std::optional<SecretText> &, bool,
                      const ApplianceIdentity &) override
    {
        return win_error::kInvalidPassword;
    }
    int CancelConnection(QChar, bool, bool) override { return win_error::kNotConnected; }
    QString LocalPath(QChar) override { return {}; }
};

// Names a device on the network may give itself or its shared folders: markup, entities, a
// picture that reads a file, terminal controls, the characters of the drive-letter marker,
// spaces that markup would fold, names of the longest length (63 bytes). The picture reads
// imageSource: the tests that build dialogs (which lay their texts out at once) give a file
// that reads as empty, so that a window that took names for markup again fails them instead of
// reading /dev/zero until memory runs out.
void AddHostileNames(const QString &imageSource)
{
    QTest::addColumn<QString>("name");
    QTest::newRow("picture") << QStringLiteral("<img src=%1>").arg(imageSource);
    QTest::newRow("bold") << QStringLiteral("<b>x</b>");
    QTest::newRow("entities") << QStringLiteral("R&amp;D &lt;b&gt;");
    QTest::newRow("terminal controls") << QStringLiteral("\x1b]0;owned\x07\x1b[2J");
    QTest::newRow("parenthesis") << QStringLiteral("(");
    QTest::newRow("drive-letter marker") << QStringLiteral("Music (Z:)");
    QTest::newRow("two spaces") << QStringLiteral("Shared  Files");
    QTest::newRow("umlaut") << QStringLiteral("B\u00fcro");
    QTest::newRow("63 bytes") << QString(63, u'n');
    QTest::newRow("63 bytes of markup") << QStringLiteral("<i>") + QString(56, u'x') + QStringLiteral("</i>");
}

// What a tooltip shows: Qt takes it for rich text when it looks like some, and shows the text of
// that document. A tip with a picture comes back as "[picture]" without being parsed: parsing it
// might read the picture.
QString ShownTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    if (tip.contains(QStringLiteral("<img"), Qt::CaseInsensitive))
        return QStringLiteral("[picture]");
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// A message box or a password prompt as the window showed it.
struct ShownDialog {
    QString kind;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

// Notes every message box and password prompt the window opens while it lives, and answers it:
// No, or OK, or Cancel.
class DialogRecorder {
public:
    DialogRecorder()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                shown.push_back({QStringLiteral("message"), box->textFormat(), box->text()});
                if (QAbstractButton *no = box->button(QMessageBox::No))
                    no->click();
                else
                    box->accept();
            } else if (dialog->objectName() == QStringLiteral("PasswordDlg")) {
                const QLabel *prompt = dialog->findChild<QLabel *>(QStringLiteral("1036"));
                shown.push_back({QStringLiteral("prompt"), prompt->textFormat(), prompt->text()});
                dialog->reject();
            }
        });
        poll_.start(20);
    }

    std::vector<ShownDialog> shown;

private:
    QTimer poll_;
};

// A share tree on its own with Office selected, listed as the listing thread reads it.
struct OfficeShareTree {
    OfficeShareTree()
    {
        office.deviceName = QStringLiteral("Office");
        office.ipText = QStringLiteral("192.0.2.20");
        registry.lastSearch().PublishSearchResult({office});
        registry.selection().SetSelectedIndex(0);
    }

    ShareTreeRoot Root() const { return ShareTreeRootFor(office); }
    ApplianceShares Read()
    {
        ApplianceShares listing = ReadApplianceShares(shares, registry.selection(), registry.lastSearch(),
                                                      ServerResource(office.deviceName, office.ipText));
        ReadApplianceFolders(shares, registry.lastSearch(), listing);
        return listing;
    }
    // Shows the appliance and its folders.
    void List()
    {
        const ApplianceShares listing = Read();
        tree.ShowFolders(tree.SetRoot(Root(), listing), listing);
    }

    struct Host final : ShareTreeHost {
        bool shareStep() const override { return true; }
        void SetNoNetworkResource() override {}
    } host;
    ApplianceInfo office;
    DeviceRegistry registry;
    FakeNetworkShares shares;
    ShareTreeCtrl tree{shares, registry, host};
};

// The desktop's hot keys: gives every key asked for (or none), and presses them on request.
class RecordingHotKey final : public GlobalHotKey {
public:
    explicit RecordingHotKey(bool gives) : gives_(gives) {}
    bool Register(int id, Qt::Key key, Qt::KeyboardModifiers modifiers, std::function<void()> pressed,
                  std::function<void()> refused) override
    {
        asked.push_back({id, key, modifiers});
        if (gives_) {
            pressed_[id] = std::move(pressed);
            refused_[id] = std::move(refused);
        }
        return gives_;
    }
    void Unregister(int id) override
    {
        released.push_back(id);
        pressed_.erase(id);
    }
    void Press(int id)
    {
        if (const auto it = pressed_.find(id); it != pressed_.end())
            it->second();
    }
    // The desktop turns down a claim it had taken on (the user said no).
    void Refuse(int id)
    {
        const auto it = refused_.find(id);
        if (it == refused_.end())
            return;
        const std::function<void()> refused = std::move(it->second);
        pressed_.erase(id);
        refused_.erase(id);
        if (refused)
            refused();
    }

    std::vector<std::tuple<int, Qt::Key, Qt::KeyboardModifiers>> asked;
    std::vector<int> released;

private:
    bool gives_;
    std::map<int, std::function<void()>> pressed_;
    std::map<int, std::function<void()>> refused_;
};

} // namespace

// Ends the window while gate holds its work: the end waits for nothing, the work lets go of
// what it holds once it returns.
void EndWhileHeld(std::unique_ptr<MainWizard> &wizard, Gate &gate)
{
    const std::weak_ptr<const BackgroundWork> work = wizard->work();
    QElapsedTimer ending;
    ending.start();
    wizard.reset();
    QVERIFY2(ending.elapsed() < 1000, qPrintable(QString::number(ending.elapsed())));
    QVERIFY(gate.Held());
    QVERIFY(!work.expired());

    gate.Release();
    QTRY_VERIFY(work.expired());
}

class MainWizardViewTest : public QObject {
    Q_OBJECT

    FakeUdp udp_{
        NetworkOf({{Ipv4(192, 0, 2, 20), "Office", Mac(0xAB)}, {Ipv4(192, 0, 2, 21), "KX-Corvantis", Mac(0xCD)}})};
    FakeResolver resolver_;
    FakeLocalAddresses local_{{Ipv4(192, 0, 2, 255)}};
    FakeNetworkDrives drives_;
    FakeShell shell_;
    FakeNetworkShares shares_;
    FakeShortcuts shortcuts_;
    SilentHttpClient http_;
    NoFiles files_;
    QTranslator translator_;

    MainWizardServices Services()
    {
        return {udp_, resolver_, local_, drives_, shell_, shares_, shortcuts_, http_, files_};
    }

    static QStringList Row(const QTreeWidget *list, int row)
    {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList{};
    }

    // A menu's items, one a line: text, "[icon]" when it has a picture, a submenu's items in braces.
    static QStringList DescribeMenu(const QMenu &menu)
    {
        QStringList texts;
        for (const QAction *action : menu.actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text() + (action->icon().isNull() ? "" : "[icon]");
            if (const QMenu *submenu = action->menu()) {
                QStringList items;
                for (const QAction *item : submenu->actions())
                    items << item->text() + (item->icon().isNull() ? "" : "[icon]");
                texts.last() += u'{' + items.join(u',') + u'}';
            }
        }
        return texts;
    }

    // A menu runs its own event loop: act runs from within it on each menu that shows (polled by
    // poll), and is to close it.
    static void OnEveryMenu(QTimer &poll, std::function<void(QMenu &)> act)
    {
        QObject::connect(&poll, &QTimer::timeout, [act] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                act(*menu);
        });
        poll.start(20);
    }

    static void WaitForDevices(MainWizard &wizard)
    {
        QTRY_COMPARE(wizard.DeviceList()->topLevelItemCount(), 2);
        QTRY_VERIFY(!wizard.registry().searchGuard().searching());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!LoadTranslation(translator_, QStringLiteral("en")).isEmpty());
        QCoreApplication::installTranslator(&translator_);
    }

    void layoutFollowsTheTemplate()
    {
        MainWizard wizard(Services(), true, QStringLiteral("en"));
        const DialogBaseUnits base = BaseUnitsOf(wizard.font());
        auto at = [&](int x, int y, int w, int h) { return DialogUnitsToPixels(QRect(x, y, w, h), base); };
        QCOMPARE(wizard.size(), DialogUnitsToPixels(QSize(302, 223), base));
        QCOMPARE(wizard.Banner()->geometry(), at(6, 5, 292, 33));
        QCOMPARE(wizard.StatusText()->geometry(), at(6, 42, 292, 26));
        QCOMPARE(wizard.DeviceList()->geometry(), at(6, 73, 292, 75));
        QCOMPARE(wizard.ShareTree()->geometry(), at(6, 73, 292, 75));
        QCOMPARE(wizard.ProgressBar()->geometry(), at(6, 148, 292, 6));
        QCOMPARE(wizard.Button(IDC_REFRESH)->geometry(), at(233, 161, 63, 24));
        QCOMPARE(wizard.Button(IDC_HELP)->geometry(), at(6, 195, 63, 24));
        QCOMPARE(wizard.Button(IDC_BACK)->geometry(), at(82, 195, 63, 24));
        QCOMPARE(wizard.Button(IDC_NEXT)->geometry(), at(158, 195, 63, 24));
        QCOMPARE(wizard.Button(IDC_OK)->geometry(), at(233, 195, 63, 24));
        QVERIFY(wizard.Button(IDC_OK)->isDefault());
        QCOMPARE(wizard.Button(IDC_OK)->TipText(), QStringLiteral("Close Quorvale(tm)"));
        QCOMPARE(wizard.Button(IDC_HELP)->TipText(), QStringLiteral("Get help information or troubleshooting tips..."));
        QVERIFY(wizard.Button(IDC_BACK)->isHidden());

        const QTreeWidget *list = wizard.DeviceList();
        const int client = list->width() - 2 * list->frameWidth();
        QCOMPARE(list->columnWidth(0), client / 2);
        QCOMPARE(list->columnWidth(1), (client - client / 2) / 2);
        QCOMPARE(list->columnWidth(2), list->columnWidth(1));
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("MAC Address"));
        QVERIFY(wizard.ShareTree()->isHidden());
        QVERIFY(!wizard.windowTitle().isEmpty());
    }

    void firstSearchListsTheAppliancesAndSelectsTheFirst()
    {
        MainWizard wizard(Services(), true, QStringLiteral("en"));
        QCOMPARE(Row(wizard.DeviceList(), 0).first(), QStringLiteral("Searching for Corvantis..."));
        QCOMPARE(wizard.TrayIconId(), 143);
        WaitForDevices(wizard);
        QCOMPARE(Row(wizard.DeviceList(), 0), (QStringList{"KX-Corvantis", "192.0.2.21", "02-00-00-12-34-CD"}));
        QCOMPARE(Row(wizard.DeviceList(), 1), (QStringList{"Office", "192.0.2.20", "02-00-00-12-34-AB"}));
        QCOMPARE(wizard.DeviceList()->currentItem(), wizard.DeviceList()->topLevelItem(0));
        QCOMPARE(wizard.registry().selection().selectedIndex(), 0);
        QCOMPARE(wizard.TrayIconId(), 186);
        QCOMPARE(wizard.TrayIcon()->toolTip(), QStringLiteral("About Corvantis Quorvale"));
        QVERIFY(wizard.StatusText()->text().startsWith("Select a device and click Next"));
        QTRY_COMPARE(wizard.ProgressBar()->value(), 0);
    }

    void nextShowsTheTreeAndBackReturns()
    {
        MainWizard wizard(Services(), true, QStringLiteral("en"));
        WaitForDevices(wizard);
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QVERIFY(wizard.DeviceList()->isHidden());
        QVERIFY(!wizard.ShareTree()->isHidden());
        QVERIFY(!wizard.Button(IDC_BACK)->isHidden());
        QTRY_COMPARE(wizard.ShareTree()->topLevelItemCount(), 1);
        QTRY_VERIFY(!wizard.controller().WorkerBusy());
        const QTreeWidgetItem *device = wizard.ShareTree()->topLevelItem(0);
        QCOMPARE(device->text(0), QStringLiteral("KX-Corvantis"));
        QVERIFY(device->flags() & Qt::ItemIsUserCheckable);
        QVERIFY(wizard.StatusText()->text().startsWith("To automatically assign a drive letter"));
        QCOMPARE(wizard.ShareTree()->SelectedNetworkPath(), QStringLiteral("\\\\192.0.2.21"));
        // The appliance's folders are listed at once: sorted, "config" left out, "Shared Files"
        // checked (and with it the appliance).
        QVERIFY(device->isExpanded());
        QStringList folders;
        for (int i = 0; i < device->childCount(); ++i)
            folders << device->child(i)->text(0) + (device->child(i)->checkState(0) == Qt::Checked ? "+" : "-");
        QCOMPARE(folders, (QStringList{"Music-", "Shared Files+"}));
        QCOMPARE(device->checkState(0), Qt::Checked);

        QTest::mouseClick(wizard.Button(IDC_BACK), Qt::LeftButton);
        QVERIFY(!wizard.DeviceList()->isHidden());
        QVERIFY(wizard.ShareTree()->isHidden());
        QVERIFY(wizard.Button(IDC_BACK)->isHidden());
    }

    // The share listing reads the appliance's folders on its own thread: while the network keeps
    // it waiting, the window goes on with its events and shows "Connecting..." under the
    // appliance; the folders come when the network answers.
    void listingLeavesTheWindowResponsive()
    {
        HeldShares shares;
        MainWizard wizard({udp_, resolver_, local_, drives_, shell_, shares, shortcuts_, http_, files_}, true,
                          QStringLiteral("en"));
        WaitForDevices(wizard);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(0);

        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY(shares.Held());
        const int ticksWhenHeld = ticks;
        QTRY_VERIFY(ticks > ticksWhenHeld + 10);
        QVERIFY(shares.Held());
        QVERIFY(wizard.controller().WorkerBusy());
        QTreeWidget *tree = wizard.ShareTree();
        QTreeWidgetItem *device = tree->topLevelItem(0);
        QVERIFY(device);
        QCOMPARE(device->text(0), QStringLiteral("KX-Corvantis"));
        QCOMPARE(device->childCount(), 1);
        QCOMPARE(device->child(0)->text(0), QStringLiteral("Connecting..."));
        // Collapsing and expanding the item meanwhile does not lose the folders on their way.
        tree->collapseItem(device);
        tree->expandItem(device);
        QCOMPARE(device->childCount(), 1);

        shares.Release();
        QTRY_VERIFY(!wizard.controller().WorkerBusy());
        QStringList folders;
        for (int i = 0; i < device->childCount(); ++i)
            folders << device->child(i)->text(0) + (device->child(i)->checkState(0) == Qt::Checked ? "+" : "-");
        QCOMPARE(folders, (QStringList{"Music-", "Shared Files+"}));
        QCOMPARE(device->checkState(0), Qt::Checked);
        QCOMPARE(shares.CallsOnTheWindowsThread(), 0);
    }

    // The window ends while a listing waits for the network: it goes at once, without waiting
    // for the listing's thread, which ends on its own afterwards and finds the window gone.
    void endingDoesNotWaitForBackgroundWork()
    {
        HeldShares shares;
        auto wizard = std::make_unique<MainWizard>(
            MainWizardServices{udp_, resolver_, local_, drives_, shell_, shares, shortcuts_, http_, files_}, true,
            QStringLiteral("en"));
        WaitForDevices(*wizard);
        QTest::mouseClick(wizard->Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY(shares.Held());
        EndWhileHeld(wizard, shares);
    }

    // Next maps the checked folders while the window goes on painting: the busy animation
    // moves while a folder is being connected.
    void mappingLeavesTheWindowPainting()
    {
        HeldDrives drives;
        MainWizard wizard({udp_, resolver_, local_, drives, shell_, shares_, shortcuts_, http_, files_}, true,
                          QStringLiteral("en"));
        WaitForDevices(wizard);
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY(!wizard.controller().WorkerBusy() && wizard.ShareTree()->topLevelItem(0) &&
                    wizard.ShareTree()->topLevelItem(0)->childCount() == 2);

        QTimer answer; // No to the shortcut question
        connect(&answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
        });
        answer.start(20);
        int ticksWhileHeld = 0;
        QSet<int> progressWhileHeld;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] {
            if (!drives.Held())
                return;
            // The window takes no clicks while a letter connects: Back stays on this step.
            if (++ticksWhileHeld == 1)
                QTest::mouseClick(wizard.Button(IDC_BACK), Qt::LeftButton);
            progressWhileHeld << wizard.ProgressBar()->value();
            if (ticksWhileHeld > 20 && progressWhileHeld.size() >= 3)
                drives.Release();
        });
        tick.start(0);
        // The click returns at once; the finish step follows once the folders are mapped.
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QVERIFY(wizard.controller().shareStep());
        QTRY_VERIFY(!wizard.controller().shareStep());
        QCOMPARE(drives.Connected(), QStringList{QStringLiteral("\\\\192.0.2.21\\Shared Files")});
        QCOMPARE(drives.CallsOnTheWindowsThread(), 0);
        QVERIFY(ticksWhileHeld > 20);
        QVERIFY(progressWhileHeld.size() >= 3);
        QVERIFY(wizard.ShareTree()->isVisible());
    }

    // Exit while a folder is being connected ends the window at once: the connect goes on with
    // the background work, which lets go once it returns.
    void endingDuringAConnectDoesNotWait()
    {
        HeldDrives drives;
        auto wizard = std::make_unique<MainWizard>(
            MainWizardServices{udp_, resolver_, local_, drives, shell_, shares_, shortcuts_, http_, files_}, true,
            QStringLiteral("en"));
        WaitForDevices(*wizard);
        QTest::mouseClick(wizard->Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY(!wizard->controller().WorkerBusy() && wizard->ShareTree()->topLevelItem(0) &&
                    wizard->ShareTree()->topLevelItem(0)->childCount() == 2);
        QTimer answer; // No to the shortcut question
        connect(&answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
        });
        answer.start(20);
        QTest::mouseClick(wizard->Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY(drives.Held());
        EndWhileHeld(wizard, drives);
    }

    // "Map Network Drive..." and "Remove Drive Letter" list the appliance again on the listing's
    // thread: the network is never asked from the window's thread, whose folders follow.
    void aChangedLetterListsTheFoldersOffTheWindowsThread()
    {
        HeldShares shares;
        shares.Release();
        LetterDrives drives;
        MainWizard wizard({udp_, resolver_, local_, drives, shell_, shares, shortcuts_, http_, files_}, true,
                          QStringLiteral("en"));
        WaitForDevices(wizard);
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTreeWidget *tree = wizard.ShareTree();
        QTRY_VERIFY(!wizard.controller().WorkerBusy() && tree->topLevelItem(0) &&
                    tree->topLevelItem(0)->childCount() == 2);
        const int callsBefore = shares.CallsOnTheWindowsThread();

        QTimer answer; // the connection dialog takes its first letter; No to the shortcut question
        QStringList reports;
        connect(&answer, &QTimer::timeout, [&reports] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else if (box)
                reports << box->text(), box->accept();
            else if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->objectName() == "ConnectionDlg")
                dialog->accept();
        });
        answer.start(20);
        tree->setCurrentItem(tree->topLevelItem(0)->child(0)); // Music
        wizard.TreeCommand(ID_TREE_MAP_DRIVE);
        QTRY_VERIFY(tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() == 2 &&
                    tree->topLevelItem(0)->child(0)->text(0).endsWith(QStringLiteral(":)")));
        QTRY_VERIFY(!wizard.controller().WorkerBusy());

        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        wizard.TreeCommand(ID_TREE_REMOVE_DRIVE);
        QTRY_VERIFY(tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() == 2 &&
                    tree->topLevelItem(0)->child(0)->text(0) == QStringLiteral("Music"));
        QTRY_VERIFY(!wizard.controller().WorkerBusy());
        QCOMPARE(shares.CallsOnTheWindowsThread(), callsBefore);
        QCOMPARE(reports, QStringList());
    }

    // A listing overtaken by a newer one (the administration lists again while a listing still
    // reads): the tree waits for the newest listing's folders and drops the older ones.
    void anOvertakenListingsFoldersAreDropped()
    {
        OfficeShareTree office;
        ShareTreeCtrl &tree = office.tree;
        FakeNetworkShares &shares = office.shares;
        const ShareTreeRoot root = office.Root();
        auto read = [&office] { return office.Read(); };
        auto folders = [&tree] {
            QStringList texts;
            for (int i = 0; tree.topLevelItem(0) && i < tree.topLevelItem(0)->childCount(); ++i)
                texts << tree.topLevelItem(0)->child(i)->text(0);
            return texts;
        };

        const ApplianceShares older = read();
        const quint64 olderTicket = tree.SetRoot(root, older);
        QVERIFY(olderTicket != 0);
        shares.folders << QStringLiteral("Projects");
        const ApplianceShares newer = read();
        tree.DeleteAllItems();
        const quint64 newerTicket = tree.SetRoot(root, newer);
        QVERIFY(newerTicket != 0);
        QCOMPARE(folders(), QStringList{QStringLiteral("Connecting...")});

        QVERIFY(!tree.ShowFolders(olderTicket, older));
        QCOMPARE(folders(), QStringList{QStringLiteral("Connecting...")});
        QVERIFY(tree.ShowFolders(newerTicket, newer));
        QCOMPARE(folders(), (QStringList{"Music", "Projects", "Shared Files"}));
        QVERIFY(!tree.ShowFolders(newerTicket, older));
        QCOMPARE(folders(), (QStringList{"Music", "Projects", "Shared Files"}));
    }

    // A click on a box is handled once the click's event is over. A listing that clears the tree
    // in between drops the click: the handler never gets an item of the cleared tree.
    void aCheckClickOnAClearedTreeIsDropped()
    {
        OfficeShareTree office;
        ShareTreeCtrl &tree = office.tree;
        std::vector<CheckTree::Item> handled;
        tree.SetCheckClickedHandler([&handled](CheckTree::Item item) { handled.push_back(item); });
        office.List();
        QTreeWidgetItem *music = tree.topLevelItem(0)->child(0);
        QCOMPARE(music->text(0), QStringLiteral("Music"));
        music->setCheckState(0, Qt::Checked);
        QVERIFY(handled.empty());
        QTRY_COMPARE(handled.size(), size_t(1));
        QCOMPARE(handled.front(), CheckTree::Item(music));

        handled.clear();
        tree.topLevelItem(0)->child(1)->setCheckState(0, Qt::Unchecked);
        tree.DeleteAllItems();
        office.List();
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCOMPARE(handled.size(), size_t(0));
    }

    // The tree's tooltips name the appliance and its folders: the names show as they are, not
    // as markup.
    void treeTooltipsShowNamesAsText_data() { AddHostileNames(QStringLiteral("file:%2Fdev%2Fzero")); }
    void treeTooltipsShowNamesAsText()
    {
        QFETCH(QString, name);
        struct Host final : ShareTreeHost {
            bool shareStep() const override { return true; }
            void SetNoNetworkResource() override {}
        } host;
        DeviceRegistry registry;
        ApplianceInfo appliance;
        appliance.deviceName = name;
        appliance.ipText = QStringLiteral("192.0.2.20");
        registry.lastSearch().PublishSearchResult({appliance});
        registry.selection().SetSelectedIndex(0);
        FakeNetworkShares shares;
        shares.folders = {name};
        ShareTreeCtrl tree(shares, registry, host);
        ApplianceShares read = ReadApplianceShares(shares, registry.selection(), registry.lastSearch(),
                                                   ServerResource(name, appliance.ipText));
        ReadApplianceFolders(shares, registry.lastSearch(), read);
        QVERIFY(tree.ShowFolders(tree.SetRoot(ShareTreeRootFor(appliance), read), read));

        QTreeWidgetItem *device = tree.topLevelItem(0);
        QVERIFY(device && device->childCount() == 1);
        QTreeWidgetItem *folder = device->child(0);
        QCOMPARE(device->text(0), name);
        QCOMPARE(folder->text(0), name);
        QCOMPARE(ShownTip(device->toolTip(0)), QStringLiteral("\\\\") + name);
        QCOMPARE(ShownTip(folder->toolTip(0)), QStringLiteral("\\\\") + name + u'\\' + name);
    }

    // The share password prompt, the mapping's question and warning and the window's messages
    // name the folder: every one shows its text as plain text.
    void promptsAndMessagesShowNamesAsText_data() { AddHostileNames(QStringLiteral("file:%2Fdev%2Fnull")); }
    void promptsAndMessagesShowNamesAsText()
    {
        QFETCH(QString, name);
        FakeUdp udp(NetworkOf({{Ipv4(192, 0, 2, 20), name, Mac(0xAB)}}));
        FakeNetworkShares shares;
        shares.folders = {name};
        PasswordDrives drives;
        DialogRecorder dialogs;
        MainWizard wizard({udp, resolver_, local_, drives, shell_, shares, shortcuts_, http_, files_}, true,
                          QStringLiteral("en"));
        auto firstRow = [&wizard] {
            const QTreeWidgetItem *item = wizard.DeviceList()->topLevelItem(0);
            return item ? item->text(0) : QString();
        };
        QTRY_COMPARE(firstRow(), name);
        QTRY_VERIFY(!wizard.registry().searchGuard().searching());
        QCOMPARE(wizard.DeviceList()->topLevelItemCount(), 1);

        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTreeWidget *tree = wizard.ShareTree();
        QTRY_VERIFY(!wizard.controller().WorkerBusy() && tree->topLevelItem(0) &&
                    tree->topLevelItem(0)->childCount() == 1);
        tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
        QTRY_COMPARE(tree->topLevelItem(0)->checkState(0), Qt::Checked);
        // The finish step follows once the mapping has asked for the password and given up.
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY(!wizard.controller().shareStep());
        const QString path = NetworkPath(name, name);
        wizard.controller().ShowErrorText(qtTrId("57375").arg(path));

        QStringList kinds;
        for (const ShownDialog &dialog : dialogs.shown)
            kinds << dialog.kind;
        QCOMPARE(kinds, (QStringList{"message", "prompt", "message", "message"}));
        for (const ShownDialog &dialog : dialogs.shown)
            QVERIFY2(dialog.format == Qt::PlainText,
                     qPrintable(dialog.kind + u' ' + dialog.text + QStringLiteral(" not as plain text")));
        QCOMPARE(dialogs.shown[0].text,
                 QStringLiteral("Do you want to create Desktop shortcut(s) to the drive letter(s)?"));
        QCOMPARE(dialogs.shown[1].text,
                 QStringLiteral("Enter password to connect to the private shared folder: ") + path);
        QCOMPARE(dialogs.shown[2].text,
                 QStringLiteral("Invalid password.\n\nCould not map the network shared folder ") + path + " (Z:).");
        QCOMPARE(dialogs.shown[3].text, QStringLiteral("Shared folder ") + path + " successfully deleted.");
    }

    void helpOpensThePageOfTheStep()
    {
        MainWizard wizard(Services(), true, QStringLiteral("en"));
        WaitForDevices(wizard);
        QTest::mouseClick(wizard.Button(IDC_HELP), Qt::LeftButton);
        QVERIFY(wizard.CurrentHelpWindow() != nullptr);
        QCOMPARE(wizard.CurrentHelpWindow()->PageId(), 176);
        QVERIFY(wizard.CurrentHelpWindow()->isVisible());
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QCOMPARE(wizard.CurrentHelpWindow()->PageId(), 177);
    }

    // A right click on the notification icon: the menu names the appliances as the network
    // gave the names, with their pictures, and an appliance's "Open" opens its folders. (Before
    // the tests that end the program: after that no menu runs its event loop.)
    void trayMenuNamesTheAppliancesAsText()
    {
        FakeUdp udp(
            NetworkOf({{Ipv4(192, 0, 2, 20), "Office", Mac(0xAB)}, {Ipv4(192, 0, 2, 22), "R&D\tLab", Mac(0xEF)}}));
        FakeShell shell;
        MainWizard wizard({udp, resolver_, local_, drives_, shell, shares_, shortcuts_, http_, files_}, false,
                          QStringLiteral("en"));
        WaitForDevices(wizard);
        // Once the menu shows: read it, then choose Office's "Open" with the keys.
        QStringList texts;
        QTimer poll;
        OnEveryMenu(poll, [&](QMenu &menu) {
            texts = DescribeMenu(menu);
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
                QTest::keyClick(QApplication::activePopupWidget(), key);
        });
        emit wizard.TrayIcon()->activated(QSystemTrayIcon::Context);
        QTRY_VERIFY(!texts.isEmpty() && !wizard.trayMenu().menuOpen());
        QCOMPARE(texts, (QStringList{"About Corvantis Quorvale", "Office[icon]{Manage[icon],Open[icon]}",
                                     "R&&D Lab[icon]{Manage[icon],Open[icon]}", "Show Notifications", "Exit"}));
        QCOMPARE(shell.opened, QStringList{"smb://192.0.2.20/"});
        QCOMPARE(wizard.TrayIconId(), 186);
    }

    // Where the desktop shows the icon's menu itself (a StatusNotifierItem host reads it over
    // D-Bus): the menu is handed over at once and rebuilt from the newest list each time the
    // desktop is about to show it, with "_" doubled for the desktop's access keys; its items act
    // as the icon's own menu's; a right click shows no menu of the program's.
    void desktopShownTrayMenu()
    {
        FakeUdp udp(
            NetworkOf({{Ipv4(192, 0, 2, 20), "Office", Mac(0xAB)}, {Ipv4(192, 0, 2, 22), "R&D_Lab", Mac(0xEF)}}));
        FakeShell shell;
        MainWizardServices services{{udp, resolver_, local_, drives_, shell, shares_, shortcuts_, http_, files_}};
        services.desktopShowsTrayMenu = true;
        MainWizard wizard(services, false, QStringLiteral("en"));
        QMenu *menu = wizard.TrayIcon()->contextMenu();
        QVERIFY(menu);
        QCOMPARE(DescribeMenu(*menu),
                 (QStringList{"About Corvantis Quorvale", "Corvantis not found.[icon]", "Show Notifications", "Exit"}));
        WaitForDevices(wizard);
        emit menu->aboutToShow();
        const QStringList texts = DescribeMenu(*menu);
        QCOMPARE(texts, (QStringList{"About Corvantis Quorvale", "Office[icon]{Manage[icon],Open[icon]}",
                                     "R&&D__Lab[icon]{Manage[icon],Open[icon]}", "Show Notifications", "Exit"}));
        menu->actions().at(2)->menu()->actions().at(1)->trigger();
        QTRY_COMPARE(shell.opened, QStringList{"smb://192.0.2.20/"});

        emit wizard.TrayIcon()->activated(QSystemTrayIcon::Context);
        QTest::qWait(200);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(!wizard.trayMenu().menuOpen());
    }

    // The window's own menu holds the about item: on a right click on the banner and on Alt+Space.
    void windowMenuOnTheBannerAndAltSpace()
    {
        MainWizard wizard(Services(), true, QStringLiteral("en"));
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QStringList shown;
        QTimer poll;
        OnEveryMenu(poll, [&](QMenu &menu) {
            for (const QAction *action : menu.actions())
                shown << action->text();
            menu.close();
        });
        QTest::keyClick(&wizard, Qt::Key_Space, Qt::AltModifier);
        QTRY_COMPARE(shown, QStringList{"About Corvantis Quorvale"});
        emit wizard.Banner()->customContextMenuRequested(QPoint(10, 10));
        QTRY_COMPARE(shown, (QStringList{"About Corvantis Quorvale", "About Corvantis Quorvale"}));
    }

    void cancelHidesShowingAgainSearchesEscapeEnds()
    {
        MainWizard wizard(Services(), true, QStringLiteral("en"));
        WaitForDevices(wizard);
        QTest::mouseClick(wizard.Button(IDC_NEXT), Qt::LeftButton);
        QTRY_VERIFY(!wizard.controller().WorkerBusy());
        QTest::mouseClick(wizard.Button(IDC_OK), Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
        QVERIFY(wizard.registry().lastSearch().lastSearchTime() > 0);

        const size_t exchanges = udp_.exchanges().size();
        wizard.HandleCommand(CommandNumber(CommandId::ID_SHOW_MAIN_WINDOW));
        QVERIFY(wizard.isVisible());
        QVERIFY(!wizard.DeviceList()->isHidden());
        WaitForDevices(wizard);
        QVERIFY(udp_.exchanges().size() > exchanges);

        QTest::keyClick(&wizard, Qt::Key_Escape);
        QVERIFY(!wizard.isVisible());
        // ID_EXIT_PROGRAM arrives queued, takes the notification icon away and ends the event loop.
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(!wizard.TrayIcon()->isVisible());
    }

    void aNewSearchRightAfterTheLastOneEndsDoesNotHang()
    {
        // A new search collects the thread of the last one; that thread must not be waiting for
        // the user-interface thread meanwhile.
        MainWizard wizard(Services(), true, QStringLiteral("en"));
        WaitForDevices(wizard);
        for (int round = 0; round < 30; ++round) {
            wizard.controller().Refresh();
            // Spins without sleeping so that the next search starts the moment this one ends;
            // a search that never ends fails the round instead of hanging the test.
            QDeadlineTimer searchEnds(5000);
            while (wizard.registry().searchGuard().searching() && !searchEnds.hasExpired())
                QCoreApplication::processEvents();
            QVERIFY2(!wizard.registry().searchGuard().searching(),
                     qPrintable(QStringLiteral("search %1 of 30 still running after 5 s").arg(round + 1)));
        }
        WaitForDevices(wizard);
    }

    void altWOpensTheDiagnosticPageOfTheFirstAppliance()
    {
        const QString page = QStringLiteral("http://192.0.2.21/generalsetup/dump.asp");
        const std::tuple<int, Qt::Key, Qt::KeyboardModifiers> altW{8888, Qt::Key_W, Qt::AltModifier};
        // Claimed from the desktop, and given back when the window goes.
        RecordingHotKey desktop(true);
        {
            MainWizard wizard(Services(), true, QStringLiteral("en"));
            wizard.RegisterHotKey(&desktop);
            QCOMPARE(desktop.asked.size(), size_t(1));
            QVERIFY(desktop.asked[0] == altW);
            WaitForDevices(wizard);
            shell_.opened.clear();
            desktop.Press(8888);
            QCOMPARE(shell_.opened, QStringList{page});
            // Not while the window is hidden.
            QTest::mouseClick(wizard.Button(IDC_OK), Qt::LeftButton);
            desktop.Press(8888);
            QCOMPARE(shell_.opened, QStringList{page});
            QVERIFY(desktop.released.empty());
        }
        QCOMPARE(desktop.released, std::vector<int>{8888});

        // While the desktop holds the key, the window's own shortcut keeps still (one press, one
        // page); where the desktop does not give it, or turns the claim down later (its user said
        // no), the window's shortcut stands in.
        for (const bool givesThenRefuses : {false, true}) {
            RecordingHotKey other(givesThenRefuses);
            MainWizard wizard(Services(), true, QStringLiteral("en"));
            wizard.RegisterHotKey(&other);
            QVERIFY(QTest::qWaitForWindowActive(&wizard));
            WaitForDevices(wizard);
            shell_.opened.clear();
            if (givesThenRefuses) {
                QTest::keyClick(&wizard, Qt::Key_W, Qt::AltModifier);
                QVERIFY(shell_.opened.isEmpty());
                other.Refuse(8888);
            }
            QTest::keyClick(&wizard, Qt::Key_W, Qt::AltModifier);
            QCOMPARE(shell_.opened, QStringList{page});
        }
    }

    void startedHiddenStillSearches()
    {
        MainWizard wizard(Services(), false, QStringLiteral("en"));
        QVERIFY(!wizard.isVisible());
        WaitForDevices(wizard);
        QVERIFY(!wizard.isVisible());
    }
};

QTEST_MAIN(MainWizardViewTest)
#include "main_wizard_view_test.moc"
