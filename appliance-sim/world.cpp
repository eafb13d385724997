/*
 * Turns the JSON text of a world file into a checked World, or throws a WorldError that says where
 * in the file the trouble is. parseWorld reads the computer's addresses first, then lets
 * parseApplianceEntry expand each entry into one or more appliances, and gives each of these its
 * subnet prefix or a place behind the router, and its shares their ids. One set of used addresses
 * runs through all of this and ends in makeRouter, so computer, appliances and router cannot
 * collide. The small helpers at the end check and convert names, addresses, sizes and power
 * states.
 */
#include "world.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace sim {

namespace {

// Reads one JSON object, remembering where it is for error messages and
// refusing keys it does not know (a typo in a world file should not pass silently).
class Obj {
public:
    Obj(const QJsonValue &v, std::string where) : where_(std::move(where))
    {
        if (!v.isObject())
            fail("expected an object");
        obj_ = v.toObject();
    }

    [[noreturn]] void fail(const std::string &what) const { throw WorldError(where_ + ": " + what); }
    std::string at(const std::string &key) const { return where_ + "." + key; }

    // Has to be given every key the caller reads: a key missing from the list is refused even if
    // there is code for it.
    void allowOnly(std::initializer_list<const char *> keys) const
    {
        for (auto it = obj_.begin(); it != obj_.end(); ++it) {
            bool known = false;
            for (const char *k : keys)
                known = known || it.key() == QLatin1String(k);
            if (!known)
                fail("unknown key \"" + it.key().toStdString() + "\"");
        }
    }

    bool has(const char *key) const { return obj_.contains(QLatin1String(key)); }
    QJsonValue value(const char *key) const { return obj_.value(QLatin1String(key)); }

    // The default stands in for an absent key only. A key that is there with another type, null
    // included, is an error.
    std::string str(const char *key, const std::string &def = {}, bool required = false) const
    {
        if (!has(key)) {
            if (required)
                fail(std::string("missing \"") + key + "\"");
            return def;
        }
        QJsonValue v = value(key);
        if (!v.isString())
            throw WorldError(at(key) + ": expected a string");
        return v.toString().toStdString();
    }

    bool flag(const char *key, bool def) const
    {
        if (!has(key))
            return def;
        QJsonValue v = value(key);
        if (!v.isBool())
            throw WorldError(at(key) + ": expected true or false");
        return v.toBool();
    }

    long long integer(const char *key, long long def, long long lo, long long hi) const
    {
        if (!has(key))
            return def;
        return toInteger(value(key), at(key), lo, hi);
    }

    static long long toInteger(const QJsonValue &v, const std::string &where, long long lo, long long hi)
    {
        long long n = 0;
        if (v.isDouble()) {
            double d = v.toDouble();
            // The cast drops the fraction, so 80.5 becomes 80, differs from the original and is
            // refused.
            if (d != static_cast<double>(static_cast<long long>(d)))
                throw WorldError(where + ": expected a whole number");
            n = static_cast<long long>(d);
        } else if (v.isString()) { // "0x40020000" reads better for flag words
            bool ok = false;
            // Base 0 takes the base from the prefix: "0x40020000" is hexadecimal and gives
            // 1073872896, while a leading zero means octal, so "010" is 8.
            n = v.toString().toLongLong(&ok, 0);
            if (!ok)
                throw WorldError(where + ": expected a number");
        } else {
            throw WorldError(where + ": expected a number");
        }
        if (n < lo || n > hi)
            throw WorldError(where + ": out of range");
        return n;
    }

    // A size in bytes, as a number or a text like "64M"; 0 when absent.
    uint64_t size(const char *key) const
    {
        if (!has(key))
            return 0;
        QJsonValue v = value(key);
        // parseSize answers 0 for text it cannot read, so the test for zero below catches bad text
        // as well as a written "0". That leaves 0 free to mean that the key is absent. Both forms
        // share the upper limit of 2^50 bytes.
        uint64_t n = v.isString() ? parseSize(v.toString().toStdString())
                                  : static_cast<uint64_t>(toInteger(v, at(key), 1, 1LL << 50));
        if (n == 0 || n > (1ULL << 50))
            throw WorldError(at(key) + ": expected a size such as \"64M\", \"512K\", \"1G\" or a number of bytes");
        return n;
    }

    std::vector<std::string> strings(const char *key) const
    {
        std::vector<std::string> out;
        if (!has(key))
            return out;
        QJsonValue v = value(key);
        if (!v.isArray())
            throw WorldError(at(key) + ": expected a list of strings");
        for (const QJsonValue &item : v.toArray()) {
            if (!item.isString())
                throw WorldError(at(key) + ": expected a list of strings");
            out.push_back(item.toString().toStdString());
        }
        return out;
    }

    QJsonArray array(const char *key) const
    {
        if (!has(key))
            return {};
        QJsonValue v = value(key);
        if (!v.isArray())
            throw WorldError(at(key) + ": expected a list");
        return v.toArray();
    }

private:
    QJsonObject obj_;
    std::string where_;
};

// Only the documentation ranges (RFC 5737): a world can never make the simulator
// answer for, or bind to, an address of a real network.
bool isDocumentationAddress(uint32_t ip)
{
    uint32_t net = ip & 0xFFFFFF00u;
    return net == 0xC0000200u || net == 0xC6336400u || net == 0xCB007100u;
}

// Pair i starts at character 3*i, with its separator just before it: pair 2 is characters 6 and 7,
// after the separator at 5. Each separator is checked by itself, so dashes and colons may be
// mixed. On failure `mac` may already be partly written.
bool parseMac(const std::string &text, std::array<uint8_t, 6> &mac)
{
    if (text.size() != 17)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && text[3 * i - 1] != '-' && text[3 * i - 1] != ':')
            return false;
        // Both digits are checked first because stoi would throw on text without digits and would
        // accept a sign or a space.
        if (!std::isxdigit(static_cast<unsigned char>(text[3 * i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[3 * i + 1])))
            return false;
        mac[i] = static_cast<uint8_t>(std::stoi(text.substr(3 * i, 2), nullptr, 16));
    }
    return true;
}

// The limit counts bytes, not characters. Bytes from 0x80 up pass, so UTF-8 names are allowed.
bool isValidListItem(const std::string &s)
{
    if (s.empty() || s.size() > 80)
        return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F || c == '"' || c == ',' || c == '\\' || c == '[' || c == ']')
            return false;
    return true;
}

// Makes sure that the name is a single path component: without separators, and neither "." nor
// "..", it cannot lead out of the share's directory.
bool isValidFolderName(const std::string &s)
{
    if (s.empty() || s == "." || s == ".." || s.size() > 200)
        return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == '/' || c == '\\')
            return false;
    return true;
}

StatusItem parseStatusItem(const QJsonValue &v, const std::string &where)
{
    Obj o(v, where);
    o.allowOnly({"code", "state", "port"});
    StatusItem item;
    item.code = static_cast<uint8_t>(o.integer("code", 0, 0, 255));
    item.state = static_cast<uint8_t>(o.integer("state", 1, 0, 255));
    item.port = static_cast<uint16_t>(o.integer("port", 0, 0, 65535));
    // Tested separately because 0 is a valid code, so the value read above cannot tell whether the
    // key was there.
    if (!o.has("code"))
        o.fail("missing \"code\"");
    return item;
}

HttpFault parseHttpFault(const QJsonValue &v, const std::string &where)
{
    Obj o(v, where);
    o.allowOnly({"page", "status", "redirect", "location", "emptyBody", "hang", "cutBody"});
    HttpFault f;
    f.page = o.str("page");
    // Page names are kept without leading slashes, so "/a.htm" and "a.htm" in a world file mean
    // the same page.
    while (!f.page.empty() && f.page.front() == '/')
        f.page.erase(0, 1);
    // The lower limit applies to written values only, so 0 can mean "not given" here and for the
    // redirect.
    f.status = static_cast<int>(o.integer("status", 0, 100, 599));
    f.redirect = static_cast<int>(o.integer("redirect", 0, 300, 399));
    f.location = o.str("location");
    f.emptyBody = o.flag("emptyBody", false);
    f.hang = o.flag("hang", false);
    if (o.has("cutBody"))
        f.cutBody = o.str("cutBody");
    // Adds up the actions as ones and zeros: a status of 500 together with a hang gives 2 and is
    // refused. An empty "cutBody" is still an action, which is why its presence counts and not its
    // text, while "hang": false counts as nothing.
    int actions = (f.status != 0) + (f.redirect != 0) + f.emptyBody + f.hang + f.cutBody.has_value();
    if (actions != 1)
        o.fail("give exactly one of \"status\", \"redirect\", \"emptyBody\", \"hang\", \"cutBody\"");
    if (f.redirect != 0 && f.location.rfind("http://", 0) != 0)
        o.fail("a redirect needs an absolute \"location\" (http://...)");
    return f;
}

// Every key is optional, and an empty object gives the same values as no fault at all.
DiscoveryFaults parseDiscoveryFaults(const QJsonValue &v, const std::string &where)
{
    Obj o(v, where);
    o.allowOnly({"delayMs", "noReply", "wrongMagic", "withoutBit30", "withoutBit17", "longName", "unterminatedName",
                 "floodReplies"});
    DiscoveryFaults f;
    f.delayMs = static_cast<int>(o.integer("delayMs", 0, 0, 60000));
    f.noReply = o.flag("noReply", false);
    f.wrongMagic = o.flag("wrongMagic", false);
    f.withoutBit30 = o.flag("withoutBit30", false);
    f.withoutBit17 = o.flag("withoutBit17", false);
    f.longName = static_cast<int>(o.integer("longName", 0, 0, 900));
    f.unterminatedName = o.flag("unterminatedName", false);
    f.floodReplies = static_cast<int>(o.integer("floodReplies", 0, 0, 1000000));
    return f;
}

Share parseShare(const QJsonValue &v, const std::string &where, const std::vector<std::string> &volumes)
{
    Obj o(v, where);
    o.allowOnly({"name", "volume", "password", "disk", "folders", "readOnly", "sizeLimit", "reportedFree"});
    Share s;
    s.name = o.str("name", {}, true);
    if (!isValidShareName(s.name))
        throw WorldError(o.at("name") + ": not a valid share name");
    s.disk = o.str("disk");
    if (o.has("disk") && !isValidListItem(s.disk))
        throw WorldError(o.at("disk") + ": not a valid disk identifier");
    // Without a "volume", a share on a USB disk takes the disk's identifier and any other share
    // the appliance's first volume. An empty result is caught by the check that follows.
    s.volume = o.str("volume", s.onUsbDisk() ? s.disk : (volumes.empty() ? "" : volumes.front()));
    if (!isValidListItem(s.volume))
        throw WorldError(o.at("volume") + ": not a valid volume name");
    if (!s.onUsbDisk()) {
        bool known = false;
        // An exact comparison, unlike hasVolume(): with "Volume1" declared, "volume1" is refused
        // here.
        for (const auto &vol : volumes)
            known = known || vol == s.volume;
        if (!known)
            throw WorldError(o.at("volume") + ": \"" + s.volume + "\" is not one of the appliance's volumes");
    }
    s.password = o.str("password");
    for (unsigned char c : s.password)
        if (c < 0x20 || c == 0x7F)
            throw WorldError(o.at("password") + ": control characters are not allowed");
    s.folders = o.strings("folders");
    for (const auto &f : s.folders)
        if (!isValidFolderName(f))
            throw WorldError(o.at("folders") + ": \"" + f + "\" is not a valid folder name");
    s.readOnly = o.flag("readOnly", false);
    s.sizeLimit = o.size("sizeLimit");
    s.reportedFree = o.size("reportedFree");
    return s;
}

// The ids are not set here; parseWorld numbers the shares once the final list is known.
std::vector<Share> standardShares(const std::string &volume)
{
    std::vector<Share> out(4);
    out[0].name = "Shared Files";
    out[1].name = "Shared Media";
    out[1].folders = {"Music", "Video", "Photo"};
    out[2].name = "Shared Data";
    out[2].folders = {"Program", "Document", "Others"};
    out[3].name = "config";
    for (auto &s : out)
        s.volume = volume;
    return out;
}

// Returns one appliance, or "count" copies of it. Prefix, routing and share ids are left to
// parseWorld, which knows the computer's subnets and the other entries.
std::vector<Appliance> parseApplianceEntry(const QJsonValue &v, const std::string &where)
{
    Obj o(v, where);
    o.allowOnly({"address", "deviceName", "mac", "flags", "answersBroadcast", "answersUnicast", "languageSet",
                 "language", "statusItems", "admin", "volumes", "standardShares", "shares", "hostAliases",
                 "extraHttpPorts", "faults", "power", "wakeDelayMs", "count"});
    Appliance a;
    a.address = o.str("address", {}, true);
    if (!parseIp(a.address, a.ip))
        throw WorldError(o.at("address") + ": not an IPv4 address");
    a.deviceName = o.str("deviceName", {}, true);
    if (a.deviceName.size() > 63)
        throw WorldError(o.at("deviceName") + ": longer than 63 bytes (use the longName fault)");
    if (!parseMac(o.str("mac", {}, true), a.mac))
        throw WorldError(o.at("mac") + ": expected six hex bytes like 02-00-00-12-34-AB");
    a.flags = static_cast<uint32_t>(o.integer("flags", 0x40020000, 0, 0xFFFFFFFFLL));
    a.answersBroadcast = o.flag("answersBroadcast", true);
    a.answersUnicast = o.flag("answersUnicast", true);
    a.languageSet = o.flag("languageSet", false);
    a.language = o.str("language");

    if (o.has("statusItems")) {
        QJsonArray items = o.array("statusItems");
        for (int i = 0; i < items.size(); ++i)
            a.statusItems.push_back(parseStatusItem(items[i], o.at("statusItems") + "[" + std::to_string(i) + "]"));
    } else {
        // The default applies only when the key is absent; an explicit empty list gives an
        // appliance without status items.
        a.statusItems = {{7, 1, 0}, {10, 1, 80}};
    }

    if (!o.has("admin"))
        o.fail("missing \"admin\" (the administrator's user and password)");
    Obj admin(o.value("admin"), o.at("admin"));
    admin.allowOnly({"user", "password"});
    a.adminUser = admin.str("user", {}, true);
    a.adminPassword = admin.str("password", {}, true);
    // The user name must not be empty, but the password may be, as long as the key is there.
    if (a.adminUser.empty())
        admin.fail("the user name is empty");

    a.volumes = o.has("volumes") ? o.strings("volumes") : std::vector<std::string>{"Volume1"};
    for (const auto &vol : a.volumes)
        if (!isValidListItem(vol))
            throw WorldError(o.at("volumes") + ": \"" + vol + "\" is not a valid volume name");
    // The standard shares below take volumes.front(), which needs at least one entry.
    if (a.volumes.empty())
        o.fail("an appliance needs at least one volume");

    if (o.flag("standardShares", true))
        a.shares = standardShares(a.volumes.front());
    QJsonArray shares = o.array("shares");
    // Holds only the names the world file gives. a.shares already contains the standard shares, so
    // searching that would report a redefined one as a duplicate.
    std::vector<std::string> declared;
    for (int i = 0; i < shares.size(); ++i) {
        Share s = parseShare(shares[i], o.at("shares") + "[" + std::to_string(i) + "]", a.volumes);
        for (const auto &name : declared)
            if (sameName(name, s.name))
                throw WorldError(o.at("shares") + ": \"" + s.name + "\" appears twice");
        declared.push_back(s.name);
        // The entry is replaced as a whole and keeps its place in the list; nothing is merged.
        // "Shared Media" redefined without "folders" loses Music, Video and Photo.
        if (Share *standard = a.findShare(s.name))
            *standard = s; // a world may redefine a standard share
        else
            a.shares.push_back(s);
    }

    a.hostAliases = o.strings("hostAliases");
    QJsonArray ports = o.array("extraHttpPorts");
    for (int i = 0; i < ports.size(); ++i)
        a.extraHttpPorts.push_back(static_cast<int>(Obj::toInteger(ports[i], o.at("extraHttpPorts"), 1, 65535)));

    if (o.has("faults")) {
        Obj faults(o.value("faults"), o.at("faults"));
        faults.allowOnly({"discovery", "http"});
        if (faults.has("discovery"))
            a.discoveryFaults = parseDiscoveryFaults(faults.value("discovery"), faults.at("discovery"));
        QJsonArray http = faults.array("http");
        for (int i = 0; i < http.size(); ++i)
            a.httpFaults.push_back(parseHttpFault(http[i], faults.at("http") + "[" + std::to_string(i) + "]"));
    }

    std::optional<Power> power = parsePower(o.str("power", "on"));
    if (!power)
        throw WorldError(o.at("power") + ": expected \"on\", \"sleep\" or \"off\"");
    a.power = *power;
    a.wakeDelayMs = static_cast<int>(o.integer("wakeDelayMs", 3000, 0, 600000));

    // "count": N declares N appliances at consecutive addresses and MACs,
    // named after the device name with a numeric suffix ("Bench-001" ...).
    long long count = o.integer("count", 1, 1, 1000);
    // A single appliance keeps its device name as written, without a number.
    if (count == 1)
        return {a};
    std::vector<Appliance> out;
    // The numbers are padded to the length of the largest: a count of 12 gives "-01" to "-12", a
    // count of 100 "-001" to "-100".
    int width = static_cast<int>(std::to_string(count).size());
    // The six bytes become one 48-bit number, so that counting up carries into the next byte:
    // 02-00-00-00-00-FF is followed by 02-00-00-00-01-00.
    uint64_t mac = 0;
    for (uint8_t b : a.mac)
        mac = (mac << 8) | b;
    for (long long i = 0; i < count; ++i) {
        Appliance c = a;
        c.ip = a.ip + static_cast<uint32_t>(i);
        c.address = ipToText(c.ip);
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "-%0*lld", width, i + 1);
        c.deviceName = a.deviceName + suffix;
        // Checked again because the number adds to the length: 60 bytes and "-001" make 64.
        if (c.deviceName.size() > 63)
            o.fail("device name with its number is longer than 63 bytes");
        uint64_t m = mac + static_cast<uint64_t>(i);
        for (int b = 5; b >= 0; --b, m >>= 8)
            c.mac[b] = static_cast<uint8_t>(m & 0xFF);
        if (i > 0)
            c.hostAliases.clear(); // aliases name one machine: the first of the group
        out.push_back(std::move(c));
    }
    return out;
}

const uint32_t kRoutedNet = 0xC6336400u; // 198.51.100.0/24, behind the sandbox's router

// Prefix 0 is a case of its own because shifting a 32-bit value by 32 is undefined. A prefix of 24
// shifts by 8 and gives 0xFFFFFF00.
uint32_t maskOf(int prefix)
{
    return prefix == 0 ? 0 : 0xFFFFFFFFu << (32 - prefix);
}

// The first match wins, so with overlapping subnets the order in the world file decides. The
// pointer leads into the vector and holds only while that is unchanged; null means that no subnet
// has the address.
const ComputerAddress *subnetHolding(const std::vector<ComputerAddress> &computer, uint32_t ip)
{
    for (const auto &ca : computer)
        if ((ca.ip & maskOf(ca.prefix)) == (ip & maskOf(ca.prefix)))
            return &ca;
    return nullptr;
}

ComputerAddress routerAddress(uint32_t ip, int prefix, std::set<uint32_t> &taken)
{
    // insert() tests and reserves in one step, so a later router address cannot take this one
    // either.
    if (!taken.insert(ip).second)
        throw WorldError("world: " + ipToText(ip) + " is used, but the router takes it (an appliance lies behind it)");
    return {ip, prefix, ipToText(ip) + "/" + std::to_string(prefix)};
}

// The router's address in each computer subnet is the subnet's last host; on 198.51.100.0/24 it is
// 198.51.100.1. None of them may be taken, nor may the computer sit on 198.51.100.0/24 itself.
Router makeRouter(const std::vector<ComputerAddress> &computer, std::set<uint32_t> &taken)
{
    Router r;
    for (const auto &ca : computer) {
        if ((ca.ip & 0xFFFFFF00u) == kRoutedNet)
            throw WorldError(
                "world.computer: \"" + ca.text +
                "\" lies in 198.51.100.0/24, where the router puts appliances outside the computer's subnets");
        uint32_t last = (ca.ip | ~maskOf(ca.prefix)) - 1;
        // Two computer addresses in one subnet lead to the same router address. Without this test
        // the second would find it taken and throw.
        bool known = std::any_of(r.lan.begin(), r.lan.end(), [&](const ComputerAddress &l) { return l.ip == last; });
        if (!known)
            r.lan.push_back(routerAddress(last, ca.prefix, taken));
    }
    r.routed = routerAddress(kRoutedNet | 1, 24, taken);
    return r;
}

} // namespace

uint32_t Appliance::broadcast() const
{
    return ip | ~maskOf(prefix);
}

bool Appliance::reachedBy(uint32_t to, int arrivedOn) const
{
    return to == ip || ((to == broadcast() || to == 0xFFFFFFFFu) && onLinkOf(arrivedOn));
}

// Returns a pointer into `shares`, null if there is no match; adding or removing shares makes it
// invalid.
Share *Appliance::findShare(const std::string &name)
{
    for (auto &s : shares)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

bool Appliance::hasVolume(const std::string &name) const
{
    for (const auto &v : volumes)
        if (sameName(v, name))
            return true;
    return false;
}

World parseWorld(const std::string &json)
{
    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &err);
    if (err.error != QJsonParseError::NoError)
        throw WorldError("world file: " + err.errorString().toStdString() + " at offset " + std::to_string(err.offset));
    // For a document that is not an object, such as a list, object() gives an empty one. `top` can
    // then be built all the same and reports the mistake in the usual form.
    Obj top(doc.object(), "world");
    if (!doc.isObject())
        top.fail("expected an object");
    top.allowOnly({"smb", "computer", "appliances"});

    World w;
    w.smb = top.flag("smb", true);

    std::vector<std::string> computer = {"192.0.2.1/24"};
    if (top.has("computer")) {
        Obj c(top.value("computer"), top.at("computer"));
        c.allowOnly({"addresses"});
        computer = c.strings("addresses");
        if (computer.empty())
            c.fail("needs at least one address");
    }
    for (const auto &text : computer) {
        ComputerAddress ca;
        ca.text = text;
        auto slash = text.find('/');
        std::string ip = text.substr(0, slash);
        if (slash == std::string::npos) {
            ca.text += "/24";
        } else {
            bool ok = false;
            ca.prefix = QString::fromStdString(text.substr(slash + 1)).toInt(&ok);
            // A prefix of 30 still leaves two host addresses, room for the computer and the
            // router; a longer one would not.
            if (!ok || ca.prefix < 8 || ca.prefix > 30)
                throw WorldError("world.computer: bad prefix in \"" + text + "\"");
        }
        if (!parseIp(ip, ca.ip) || !isDocumentationAddress(ca.ip))
            throw WorldError("world.computer: \"" + text +
                             "\" is not an address of 192.0.2.0/24, 198.51.100.0/24 or 203.0.113.0/24");
        w.computer.push_back(ca);
    }

    QJsonArray list = top.array("appliances");
    if (list.isEmpty())
        top.fail("\"appliances\" is missing or empty");
    // Starts with the computer's own addresses, so that no appliance can be given one of them.
    std::set<uint32_t> seen;
    for (const auto &ca : w.computer)
        seen.insert(ca.ip);
    for (int i = 0; i < list.size(); ++i) {
        for (Appliance &a : parseApplianceEntry(list[i], "world.appliances[" + std::to_string(i) + "]")) {
            if (!isDocumentationAddress(a.ip))
                throw WorldError("appliance " + a.address +
                                 ": only 192.0.2.0/24, 198.51.100.0/24 and 203.0.113.0/24 are allowed");
            if (!seen.insert(a.ip).second)
                throw WorldError("appliance " + a.address + ": address used twice");
            // An appliance takes the prefix of the computer's subnet it lies in, and its broadcast
            // address follows from that. Outside all of them it is reached through the router.
            if (const ComputerAddress *ca = subnetHolding(w.computer, a.ip))
                a.prefix = ca->prefix;
            else
                a.routed = true;
            if (a.routed && (a.ip & 0xFFFFFF00u) != kRoutedNet)
                throw WorldError("appliance " + a.address +
                                 ": in none of the computer's subnets; only 198.51.100.0/24 lies behind the router");
            // The ids run on across all appliances. accountName() builds the unix account from the
            // id alone, so two appliances must not share one.
            for (auto &s : a.shares)
                s.id = w.nextShareId++;
            w.appliances.push_back(std::move(a));
        }
    }
    // Done last, when every appliance address is in `seen`, so a clash with the router is found
    // wherever the appliance stands in the file. Without routed appliances no router is made and
    // its addresses stay free.
    if (std::any_of(w.appliances.begin(), w.appliances.end(), [](const Appliance &a) { return a.routed; }))
        w.router = makeRouter(w.computer, seen);
    return w;
}

World loadWorld(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly))
        throw WorldError("cannot read world file " + path + ": " + f.errorString().toStdString());
    return parseWorld(f.readAll().toStdString());
}

// The name becomes a section header in smb.conf and a quoted entry in the username map, so
// brackets, quotes and control characters would break those files. The limit is 80 bytes, which is
// fewer characters for names beyond ASCII.
bool isValidShareName(const std::string &name)
{
    if (name.empty() || name.size() > 80)
        return false;
    if (name.front() == ' ' || name.back() == ' ' || name == "." || name == "..")
        return false;
    static const std::string forbidden = "\"/\\[]:|<>+=;,*?%";
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || forbidden.find(static_cast<char>(c)) != std::string::npos)
            return false;
    // Names samba reserves, and first characters its user and group lists treat specially.
    for (const char *reserved : {"global", "homes", "printers", "ipc$"})
        if (sameName(name, reserved))
            return false;
    // Applies to the first character only: "#1" is refused, "Disk #1" is allowed.
    return std::string("@&!#").find(name.front()) == std::string::npos;
}

bool isValidHostName(const std::string &name)
{
    if (name.empty() || name.size() > 253)
        return false;
    size_t start = 0;
    // The end position itself is included, so that a trailing dot leaves an empty last label:
    // "nas." is refused.
    while (start <= name.size()) {
        size_t dot = name.find('.', start);
        std::string label = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (unsigned char c : label)
            if (!std::isalnum(c) && c != '-')
                return false;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return true;
}

bool sameName(const std::string &a, const std::string &b)
{
    // Compared as Unicode text, not byte by byte, so that case is also ignored for letters beyond
    // ASCII.
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

std::string ipToText(uint32_t ip)
{
    return std::to_string(ip >> 24) + "." + std::to_string((ip >> 16) & 0xFF) + "." + std::to_string((ip >> 8) & 0xFF) +
           "." + std::to_string(ip & 0xFF);
}

bool parseIp(const std::string &text, uint32_t &ip)
{
    in_addr a{};
    // Takes four decimal parts only, no short forms or host names. On failure `ip` keeps its old
    // value.
    if (inet_pton(AF_INET, text.c_str(), &a) != 1)
        return false;
    ip = ntohl(a.s_addr);
    return true;
}

// "64M" is read as 64 and shifted by 20 bits, which gives 67108864. The units are capital letters
// and must directly follow the digits; 0 is the answer for anything else, so callers treat 0 as an
// error.
uint64_t parseSize(const std::string &text)
{
    size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    // Fifteen digits always fit into 64 bits, so stoull cannot throw for a number too large.
    if (digits == 0 || digits > 15)
        return 0;
    uint64_t n = std::stoull(text.substr(0, digits));
    const std::string unit = text.substr(digits);
    int shift = unit.empty() ? 0 : unit == "K" ? 10 : unit == "M" ? 20 : unit == "G" ? 30 : -1;
    // The unknown unit is tested first, since shifting by -1 is undefined. The second test refuses
    // numbers that would lose their top bits: for "G" the largest is 17179869183.
    if (shift < 0 || n > (UINT64_MAX >> shift))
        return 0;
    return n << shift;
}

const char *powerName(Power power)
{
    switch (power) {
    case Power::On: return "on";
    case Power::Sleep: return "sleep";
    case Power::Off: return "off";
    }
    return "?";
}

std::optional<Power> parsePower(const std::string &text)
{
    // Compares with powerName(), so that both directions use the same words. The match is exact,
    // and "On" is not accepted.
    for (Power p : {Power::On, Power::Sleep, Power::Off})
        if (text == powerName(p))
            return p;
    return std::nullopt;
}

std::string macToText(const std::array<uint8_t, 6> &mac)
{
    // Seventeen characters and the terminating zero.
    char buf[18];
    std::snprintf(buf, sizeof buf, "%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return buf;
}

} // namespace sim
