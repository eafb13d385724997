/*
 * Scripted fakes for the share tree and the drive mapping: a test fills the public fields, the
 * fakes answer from them, and requests are appended to lists for later checks. The drive fake also
 * keeps state between calls: a successful AddConnection or CancelConnection changes the
 * connections that the listing, the drive mask, the name lookup and the local path read. The
 * functions at the end select an appliance, read tree items and run an unmapping. Nothing is
 * locked, so calls must not overlap between threads.
 */
#pragma once

#include "platform/network_drives.h"
#include "platform/network_shares.h"
#include "platform/shortcuts.h"
#include "records/device_registry.h"
#include "shares/drive_mapping.h"
#include "shares/memory_tree_model.h"
#include "shares/share_tree.h"

#include <QHash>
#include <QMap>

#include <deque>
#include <map>

namespace nasdock::test {

// Shares of one server, each entry with a scripted list of access-test answers (the last one
// repeats).
class FakeNetworkShares final : public NetworkShares {
public:
    struct Share {
        QString name;
        QString provider = QString::fromUtf16(kWindowsNetworkProvider);
        // Needs at least one entry, since TestAccess throws out_of_range on an empty list.
        std::vector<int> access{win_error::kSuccess};
        // What the share says of its disk; nothing: it does not tell a guest.
        std::optional<Space> space = {};
    };

    class FakeEnumeration final : public Enumeration {
    public:
        // Keeps a reference to the fake and reads its shares live, so it must not outlive the
        // fake, and shares appended during an enumeration still turn up in it.
        FakeEnumeration(FakeNetworkShares &owner, QString server) : owner_(owner), server_(std::move(server)) {}
        int Next(NetResourceNode &entry) override
        {
            if (index_ >= owner_.shares.size())
                return win_error::kNoMoreItems;
            const Share &share = owner_.shares[index_++];
            entry = NetResourceNode{};
            entry.displayType = kDisplayTypeShare;
            entry.usage = kUsageConnectable;
            entry.remoteName = server_ + u'\\' + share.name;
            entry.provider = share.provider;
            return win_error::kSuccess;
        }

    private:
        FakeNetworkShares &owner_;
        QString server_;
        size_t index_ = 0;
    };

    int GetResourceInformation(const NetResourceNode &resource, NetResourceNode &out) override
    {
        // An unreachable server leaves out unwritten.
        if (!reachable)
            return win_error::kBadNetPath;
        out = resource;
        out.provider = QString::fromUtf16(kWindowsNetworkProvider);
        out.comment = QStringLiteral("comment from the network");
        return win_error::kSuccess;
    }
    std::unique_ptr<Enumeration> OpenEnum(const NetResourceNode &container, int *error) override
    {
        // Counted before the checks, so failed openings are included.
        ++openEnums;
        // Only a server can be listed; a share or any other container fails like an unreachable
        // server.
        if (!reachable || container.displayType != kDisplayTypeServer) {
            *error = win_error::kBadNetPath;
            return nullptr;
        }
        *error = win_error::kSuccess;
        return std::make_unique<FakeEnumeration>(*this, container.remoteName);
    }
    int TestAccess(const QString &uncPath) override
    {
        // Only the last path component picks the share, so the server's name does not matter here.
        // A path without a backslash is taken whole, as lastIndexOf gives -1.
        const QString name = uncPath.mid(uncPath.lastIndexOf(u'\\') + 1);
        accessTests.append(uncPath);
        for (const Share &share : shares) {
            if (share.name == name) {
                // This call is already in accessTests, hence the minus one. With two answers in
                // access, the first call gives index 0, the second index 1, and the third has
                // attempt 2 but is held at index 1. The count goes by the full path, so the same
                // share name on another server starts its answers afresh.
                const int attempt = int(accessTests.count(uncPath)) - 1;
                return share.access.at(std::min<size_t>(attempt, share.access.size() - 1));
            }
        }
        return win_error::kBadNetName;
    }

    int GetShareSpace(const QString &uncPath, Space &space) override
    {
        spaceAsks.append(uncPath);
        for (const Share &share : shares) {
            // The backslash keeps "Music" from matching a share called "OldMusic". A share without
            // a space value is passed over and ends in the same refusal as an unknown one.
            if (uncPath.endsWith(u'\\' + share.name) && share.space) {
                space = *share.space;
                return win_error::kSuccess;
            }
        }
        return win_error::kAccessDenied;
    }

    std::vector<Share> shares;
    QStringList spaceAsks;
    bool reachable = true;
    int openEnums = 0;
    QStringList accessTests;
};

class FakeHost final : public ShareTreeHost {
public:
    bool shareStep() const override { return step; }
    void SetNoNetworkResource() override { noNetworkResource = true; }
    bool step = true;
    bool noNetworkResource = false;
};

// Drive letters: connections by letter (connected or only remembered), other drives in a mask.
class FakeNetworkDrives final : public NetworkDrives {
public:
    struct Connection {
        QString uncPath;
        bool connected = true;
    };

    std::vector<DriveLetterEntry> Connections() override
    {
        std::vector<DriveLetterEntry> entries;
        // In order of letter, with the remembered connections among them.
        for (auto it = connections.begin(); it != connections.end(); ++it)
            entries.push_back({it.key(), it->uncPath, {}});
        return entries;
    }
    std::uint32_t LogicalDrives() override
    {
        std::uint32_t mask = otherDrives;
        for (auto it = connections.begin(); it != connections.end(); ++it) {
            // Bit 0 is A, so a connected D sets bit 3, value 8. Letters must be upper case A to Z
            // or the shift goes out of range. A remembered connection leaves its bit clear.
            if (it->connected)
                mask |= 1u << (it.key().unicode() - u'A');
        }
        return mask;
    }
    UniversalName GetUniversalName(QChar letter) override
    {
        lookups.append(letter);
        // Pending answers come first and are used up: with pending at 2, two calls report
        // kIoPending and the third goes on to the checks below.
        if (pending.value(letter) > 0) {
            --pending[letter];
            return {win_error::kIoPending, {}};
        }
        // A scripted answer overrides the connection's real state and carries no path.
        if (answers.contains(letter))
            return {answers.value(letter), {}};
        if (!connections.contains(letter))
            return {win_error::kNotConnected, {}};
        const Connection &c = connections[letter];
        // The path is given for a remembered connection too, together with the error.
        return {c.connected ? win_error::kSuccess : win_error::kConnectionUnavail, c.uncPath};
    }
    int AddConnection(QChar letter, const QString &uncPath, const std::optional<SecretText> &password,
                      bool updateProfile, const ApplianceIdentity &appliance) override
    {
        // Recorded before the result is known, so failed attempts count as well.
        attempts.push_back({letter, uncPath, password, updateProfile, appliance});
        int result = win_error::kSuccess;
        // Each call takes one scripted result from the front, and once the queue is empty every
        // call succeeds. With a single error queued, the first attempt fails and maps nothing, and
        // the second maps the letter.
        if (!addResults.empty()) {
            result = addResults.front();
            addResults.pop_front();
        }
        if (result == win_error::kSuccess)
            connections[letter] = {uncPath, true};
        return result;
    }
    int CancelConnection(QChar letter, bool, bool) override
    {
        cancelled.append(letter);
        // A scripted failure leaves the connection in place, though the request is already
        // recorded.
        if (cancelResult != win_error::kSuccess)
            return cancelResult;
        if (!connections.remove(letter))
            return win_error::kNotConnected;
        return win_error::kSuccess;
    }
    QString LocalPath(QChar letter) override
    {
        // A letter that is only remembered gets a path as well.
        return connections.contains(letter) ? QStringLiteral("/run/gvfs/") + letter : QString();
    }

    struct Attempt {
        QChar letter;
        QString uncPath;
        std::optional<SecretText> password;
        bool updateProfile;
        ApplianceIdentity appliance;
    };
    QMap<QChar, Connection> connections;
    // Same bit layout as the result of LogicalDrives, so 4 stands for C.
    std::uint32_t otherDrives = 0;
    QHash<QChar, int> pending;
    QHash<QChar, int> answers;
    std::deque<int> addResults;
    int cancelResult = win_error::kSuccess;
    std::vector<Attempt> attempts;
    QList<QChar> lookups;
    QList<QChar> cancelled;
};

class FakeShortcuts final : public Shortcuts {
public:
    bool Create(const QString &name, const QUrl &target) override
    {
        links[name] = target;
        return true;
    }
    bool Remove(const QString &name) override
    {
        removed.append(name);
        links.remove(name);
        // True even when no such link existed; removed keeps the name either way.
        return true;
    }
    bool Exists(const QString &name) override { return links.contains(name); }
    QMap<QString, QUrl> links;
    QStringList removed;
};

class FakeMappingView final : public DriveMappingView {
public:
    bool AskYesNo(const QString &question) override
    {
        questions.append(question);
        return yes;
    }
    // Keeps the order of the calls, so a test can check that each switch-on is followed by a
    // switch-off.
    void SetBusyAnimation(bool on) override { busy.push_back(on); }
    std::optional<SecretText> AskSharePassword(const QString &prompt) override
    {
        prompts.append(prompt);
        return password;
    }
    void ShowWarning(const QString &text) override { warnings.append(text); }
    void ShowErrorText(const QString &text) override { errors.append(text); }
    std::optional<QChar> ChooseDriveLetter(const QString &remoteName, const std::vector<QChar> &letters) override
    {
        dialogPaths.append(remoteName);
        // Stored before the choice, so the offered letters can be checked even when none is
        // chosen.
        offered = letters;
        // The empty check also guards front(), which is undefined on an empty vector.
        if (!chooseFirst || letters.empty())
            return std::nullopt;
        return letters.front();
    }

    bool yes = true;
    std::optional<SecretText> password;
    bool chooseFirst = true;
    QStringList questions, prompts, warnings, errors, dialogPaths;
    std::vector<bool> busy;
    std::vector<QChar> offered;
};

// "Office" at 192.0.2.20, found and selected.
inline void SelectOffice(DeviceRegistry &registry)
{
    ApplianceInfo office;
    office.deviceName = QStringLiteral("Office");
    office.ipText = QStringLiteral("192.0.2.20");
    office.macAddress = {0x02, 0x00, 0x00, 0x12, 0x34, 0xab}; // as in the default world
    // Published first, so that index 0 has a record to refer to.
    registry.lastSearch().PublishSearchResult({office});
    registry.selection().SetSelectedIndex(0);
}

// The texts of an item's children, in order.
inline QStringList ChildTexts(const MemoryTreeModel::Item &item)
{
    // Direct children only, without their own children.
    QStringList texts;
    for (const auto &child : item.children)
        texts.append(child->text);
    return texts;
}

// The first child whose text starts with startsWith; null when there is none.
inline MemoryTreeModel::Item *ChildStartingWith(const MemoryTreeModel::Item &item, const QString &startsWith)
{
    // Case-sensitive, and an empty startsWith matches the first child. The item keeps ownership,
    // so the pointer is valid only while that child exists.
    for (const auto &child : item.children) {
        if (child->text.startsWith(startsWith))
            return child.get();
    }
    return nullptr;
}

// "Remove Drive Letter" for the tree's selection, run on this thread: whether the letter went.
inline bool UnmapSelected(DriveMapping &mapping)
{
    // The callback writes to this local by reference, so it must have run before the function
    // returns. If it is not called, the result stays false.
    bool removed = false;
    mapping.UnmapSelectedShare(true, [&removed](bool done) { removed = done; });
    return removed;
}

} // namespace nasdock::test
