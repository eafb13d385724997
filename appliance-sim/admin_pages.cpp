/*
 * Answers requests to the appliance's administration pages with HTML that carries its results in
 * small script functions, and changes the appliance where the page calls for it. servePage() is
 * the way in: it trims the path, lets a configured fault replace the answer, serves the pages that
 * need no login, checks the credentials and hands over to one function per page. Those that take
 * parameters read them with param() and answer 400 when a required one is missing. Bodies are put
 * together from lines(), valueFunction() and htmlPage(), and sharesChanged in the reply tells the
 * caller that the list of shares was altered.
 */
#include "admin_pages.h"

#include <algorithm>
#include <optional>

namespace sim {

namespace {

// The paths have no leading slash because servePage() strips slashes before it compares.
const char *const kLanguageUpdate = "generalsetup/processlangupdate.asp";
const char *const kNameUpdate = "generalsetup/processnetworkname.asp";
const char *const kVolumeList = "drivemgt/pool_info.asp";
const char *const kCreateShare = "filesharing/addshare_process.asp";
const char *const kShareInfo = "filesharing/share_info.asp";
const char *const kDeleteShare = "filesharing/delete_share_result.asp";
const char *const kSafeRemoval = "drivemgt/safely_remove_disk_result.asp";
const char *const kDump = "generalsetup/dump.asp";

// languageUpdate() accepts these names only and stores the spelling given here.
const char *const kLanguages[] = {"English", "German", "Spanish", "French", "Italian", "Dutch", "Norwegian", "Swedish"};

// Pages are written with CR LF line ends, as the appliance's web server does.
const char *const kEol = "\r\n";

// Works character by character on the input, so the ampersands it writes are not escaped again:
// "a&<" becomes "a&amp;&lt;". Apostrophes pass unchanged, so the result suits element text and
// double-quoted attributes.
std::string escapeHtml(const std::string &s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Every line gets a line end, the last one too, so results can be joined with + without running
// two lines together.
std::string lines(std::initializer_list<std::string> ls)
{
    std::string out;
    for (const auto &l : ls)
        out += l + kEol;
    return out;
}

// The title is escaped here and must come in raw. Script and body go in as they are: callers
// escape the text inside them and end them with a line end, as lines() does. An empty script
// leaves out the script element altogether.
std::string htmlPage(const std::string &title, const std::string &script, const std::string &body)
{
    std::string out = lines({"<html>", "<head>", "<title>" + escapeHtml(title) + "</title>"});
    if (!script.empty())
        out += lines({"<script language=\"JavaScript\">"}) + script + lines({"</script>"});
    out += lines({"</head>", "<body>"}) + body + lines({"</body>", "</html>"});
    return out;
}

// A function whose value the client reads two lines below the line with its name.
std::string valueFunction(const std::string &name, const std::vector<std::string> &items)
{
    // The opening brace needs its own line: name, brace, value puts the value exactly two lines
    // below the name. Moving the brace up would make the client read the closing brace instead.
    return lines({"function " + name + "()", "{", "  return " + renderList(items) + ";", "}"});
}

// Takes raw text for both arguments; the title is escaped by htmlPage(), the text here.
std::string message(const std::string &title, const std::string &text)
{
    return htmlPage(title, {}, lines({"<p>" + escapeHtml(text) + "</p>"}));
}

// The status number doubles as the page title, so plain(404, "Not found") is titled "404".
PageReply plain(int status, const std::string &text)
{
    PageReply r;
    r.status = status;
    r.body = message(std::to_string(status), text);
    return r;
}

// Keeps a missing parameter (nothing) apart from one sent with an empty value (an empty string),
// which callers treat differently.
std::optional<std::string> param(const PageRequest &req, const char *key)
{
    auto it = req.params.find(key);
    if (it == req.params.end())
        return std::nullopt;
    return it->second;
}

// Gathers six bits per character in acc and puts out a byte whenever eight are there. "YTpi" has
// the values 24, 19, 41, 34: after two of them acc is 1555 with 12 bits, and 1555 >> 4 is 97, "a";
// the rest gives ":" and "b". Decoding ends at the first "=", and a character outside the alphabet
// makes the whole result empty.
std::string decodeBase64(const std::string &in)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::string out;
    int bits = 0;
    unsigned acc = 0;
    for (char c : in) {
        if (c == '=')
            break;
        int v = value(c);
        if (v < 0)
            return {};
        // Old bits are never cleared: they move up and fall off the unsigned value, and the mask
        // with 0xFF below keeps them out of the byte.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

// The scheme word is matched without regard to case, the user name and password exactly. Input
// that does not decode comes back empty, has no colon and is refused that way.
bool authorised(const Appliance &a, const std::string &header)
{
    const std::string scheme = "Basic ";
    // The length test must come first: std::equal reads as many characters of the header as the
    // scheme has.
    if (header.size() <= scheme.size() || !std::equal(scheme.begin(), scheme.end(), header.begin(), [](char x, char y) {
            return std::tolower(x) == std::tolower(y);
        }))
        return false;
    std::string pair = decodeBase64(header.substr(scheme.size()));
    // The first colon divides the pair, so a password may contain colons but a user name may not:
    // "u:a:b" is user "u" with password "a:b".
    auto colon = pair.find(':');
    if (colon == std::string::npos)
        return false;
    return pair.substr(0, colon) == a.adminUser && pair.substr(colon + 1) == a.adminPassword;
}

// An empty password passes; createShare() uses it when none was sent. The limit of 64 counts
// bytes, not characters.
bool isValidPassword(const std::string &p)
{
    if (p.size() > 64)
        return false;
    // The unsigned parameter matters: as a signed char, bytes from 0x80 up would be negative, fall
    // below 0x20 and rule out every UTF-8 password with non-ASCII letters.
    return std::none_of(p.begin(), p.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

PageReply languageUpdate(Appliance &a, const PageRequest &req)
{
    auto language = param(req, "language");
    // A missing "submit" is refused as well, since an empty optional compares unequal to any
    // string.
    if (!language || param(req, "submit") != "update")
        return plain(400, "Bad request");
    auto known = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                              [&](const char *l) { return sameName(l, *language); });
    if (known == std::end(kLanguages))
        return plain(400, "Unknown language");
    // Takes the table's spelling, not the request's. languageSet also shows up in the status
    // datagrams, so the discovery side sees the change.
    a.language = *known;
    a.languageSet = true;
    PageReply r;
    r.body = message("Language", "The language is set to " + a.language + ".");
    return r;
}

PageReply nameUpdate(Appliance &a, const PageRequest &req)
{
    auto name = param(req, "machine_name");
    if (!name || param(req, "submit") != "update")
        return plain(400, "Bad request");
    // The name must be a single host name label: 63 characters is the DNS limit for one, and a dot
    // would make it several. All checks come before the assignment, so a refused name leaves the
    // old one in place.
    if (name->size() > 63 || name->find('.') != std::string::npos || !isValidHostName(*name))
        return plain(400, "Invalid device name");
    a.deviceName = *name;
    PageReply r;
    r.body = message("Device name", "The device name is now " + a.deviceName + ".");
    return r;
}

PageReply volumeList(const Appliance &a)
{
    PageReply r;
    r.body = htmlPage("Volumes", valueFunction("pool_names", a.volumes),
                      lines({"<p>Volumes of " + escapeHtml(a.deviceName) + "</p>"}));
    return r;
}

PageReply shareInfo(const Appliance &a)
{
    // names and pools run in parallel, one entry per share, and so do foreign and disks, which
    // cover USB shares only. The client can match entries by position, so each pair must be filled
    // together.
    std::vector<std::string> names, pools, foreign, disks;
    std::string table;
    for (const Share &s : a.shares) {
        names.push_back(s.name);
        pools.push_back(s.volume);
        if (s.onUsbDisk()) {
            foreign.push_back(s.name);
            disks.push_back(s.disk);
        }
        table += lines({"<tr><td>" + escapeHtml(s.name) + "</td><td>" + escapeHtml(s.volume) + "</td></tr>"});
    }
    // shares() first: the client takes the first line holding a marker, and
    // "foreign_shares()" holds "shares()".
    std::string script = valueFunction("shares", names) + valueFunction("share_pools", pools) +
                         valueFunction("foreign_shares", foreign) + valueFunction("foreign_share_disks", disks);
    PageReply r;
    r.body = htmlPage("Shared folders", script, lines({"<table>"}) + table + lines({"</table>"}));
    return r;
}

// Missing parameters give 400, but a share that cannot be made gives an ordinary page with status
// 200 and an empty create_share_success list; on success the list holds the requested name.
PageReply createShare(World &w, Appliance &a, const PageRequest &req)
{
    auto name = param(req, "new_share_name");
    auto pool = param(req, "new_share_pool");
    if (!name || !pool)
        return plain(400, "Bad request");
    std::string password = param(req, "share_password").value_or("");
    // Everything is checked before anything changes, so a refused request uses up no share id. A
    // name already taken is refused too.
    bool ok = isValidShareName(*name) && !a.findShare(*name) && a.hasVolume(*pool) && isValidPassword(password);
    if (ok) {
        Share s;
        s.id = w.nextShareId++;
        s.name = *name;
        // Stores the volume as the appliance spells it, which may differ from the request. The
        // result is dereferenced unchecked, so this relies on hasVolume() above accepting only
        // names that sameName() finds.
        s.volume = *std::find_if(a.volumes.begin(), a.volumes.end(), [&](const auto &v) { return sameName(v, *pool); });
        s.password = password;
        a.shares.push_back(s);
    }
    PageReply r;
    r.sharesChanged = ok;
    r.body = htmlPage("Add a shared folder",
                      valueFunction("create_share_success", ok ? std::vector{*name} : std::vector<std::string>{}),
                      lines({ok ? "<p>Created.</p>" : "<p>The shared folder could not be created.</p>"}));
    return r;
}

PageReply deleteShare(Appliance &a, const PageRequest &req)
{
    auto name = param(req, "share");
    auto pool = param(req, "pool");
    if (!name || !pool)
        return plain(400, "Bad request");
    // Name and volume must both match. The share "config" is never matched, so asking for its
    // deletion ends like asking for an unknown share.
    auto it = std::find_if(a.shares.begin(), a.shares.end(), [&](const Share &s) {
        return sameName(s.name, *name) && sameName(s.volume, *pool) && s.name != "config";
    });
    bool ok = it != a.shares.end();
    std::vector<std::string> deleted;
    if (ok) {
        // The name must be copied before the erase, which invalidates the iterator. It is the
        // stored spelling that goes into the reply.
        deleted.push_back(it->name);
        a.shares.erase(it);
    }
    PageReply r;
    r.sharesChanged = ok;
    // The marker carries its semicolon: the value is two lines below the call.
    std::string script =
        lines({"var deleted = delete_share_success();", "// the deleted share, none when nothing was deleted",
               "var deleted_share = " + renderList(deleted) + ";",
               "function delete_share_success() { return deleted_share; }"});
    r.body = htmlPage("Delete a shared folder", script,
                      lines({ok ? "<p>Deleted.</p>" : "<p>The shared folder could not be deleted.</p>"}));
    return r;
}

// Removing a disk drops every share on it at once; shares on internal volumes stay. A disk that
// carries no share counts as unknown and gives an empty disconnect_success list.
PageReply safeRemoval(Appliance &a, const PageRequest &req)
{
    auto disk = param(req, "disk");
    if (!disk)
        return plain(400, "Bad request");
    auto onDisk = [&](const Share &s) { return s.onUsbDisk() && sameName(s.disk, *disk); };
    bool ok = !disk->empty() && std::any_of(a.shares.begin(), a.shares.end(), onDisk);
    if (ok)
        a.shares.erase(std::remove_if(a.shares.begin(), a.shares.end(), onDisk), a.shares.end());
    PageReply r;
    r.sharesChanged = ok;
    r.body = htmlPage("Safely remove a disk",
                      valueFunction("disconnect_success", ok ? std::vector{*disk} : std::vector<std::string>{}),
                      lines({ok ? "<p>The disk can be unplugged now.</p>" : "<p>The disk could not be removed.</p>"}));
    return r;
}

PageReply webManager(const Appliance &a)
{
    PageReply r;
    r.body = htmlPage("Corvantis Web Manager - " + a.deviceName, {},
                      lines({"<h1>Corvantis Web Manager</h1>", "<p>Device name: " + escapeHtml(a.deviceName) + "</p>",
                             "<p>Address: " + a.address + "</p>",
                             "<p><a href=\"/filesharing/share_info.asp\">Shared folders</a> | "
                             "<a href=\"/drivemgt/pool_info.asp\">Volumes</a> | "
                             "<a href=\"/generalsetup/dump.asp\">Diagnostics</a></p>"}));
    return r;
}

PageReply dump(const Appliance &a)
{
    // Ten characters and the terminator are written, for example "0x40020000", so 16 bytes are
    // enough.
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%08X", a.flags);
    // The language line has three forms: "not set", the name, or just "set" when languageSet is
    // true without a name. This page is plain text with bare LF line ends, so it uses neither
    // lines() nor escapeHtml().
    std::string out = "device name: " + a.deviceName + "\n" + "address: " + a.address + "/" + std::to_string(a.prefix) +
                      "\n" + "mac: " + macToText(a.mac) + "\n" + "flags: " + flags + "\n" +
                      "language: " + (a.languageSet ? a.language.empty() ? "set" : a.language : "not set") + "\n" +
                      "volumes:";
    for (const auto &v : a.volumes)
        out += " " + v + ";";
    out += "\n";
    for (const Share &s : a.shares) {
        out += "share: " + s.name + " (volume " + s.volume + (s.isPrivate() ? ", private" : ", public");
        if (s.onUsbDisk())
            out += ", USB disk " + s.disk;
        out += ")\n";
    }
    PageReply r;
    r.contentType = "text/plain";
    r.body = out;
    return r;
}

} // namespace

// An empty list gives "[]", which is how the pages report that an action did not succeed.
std::string renderList(const std::vector<std::string> &items)
{
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ",";
        out += "\"";
        for (char c : items[i])
            out += c == '\'' ? std::string("\\'") : std::string(1, c);
        out += "\"";
    }
    return out + "]";
}

PageReply servePage(World &world, size_t index, const PageRequest &req)
{
    // at() throws std::out_of_range when the index names no appliance.
    Appliance &a = world.appliances.at(index);
    std::string path = req.path;
    while (!path.empty() && path.front() == '/')
        path.erase(0, 1);

    // The first fault that fits decides, so their order counts. A fault without a page fits every
    // path; otherwise its page must be written without a leading slash. This comes before the
    // login check and the page functions, so a request that meets a fault changes nothing.
    for (const HttpFault &f : a.httpFaults) {
        if (!f.page.empty() && f.page != path)
            continue;
        PageReply r;
        // When a fault has several effects set, the earlier branch wins: hang, redirect, empty
        // body, cut body, then the bare status.
        if (f.hang) {
            r.hang = true;
        } else if (f.redirect) {
            r = plain(f.redirect, "Moved");
            r.location = f.location;
        } else if (f.emptyBody) {
            r.body.clear();
        } else if (f.cutBody) {
            r.body = *f.cutBody;
            r.cut = true;
        } else {
            r = plain(f.status, "Error");
            r.askCredentials = f.status == 401;
        }
        return r;
    }

    // The front page and the dump are answered before the login check below.
    if (path.empty())
        return webManager(a);
    if (path == kDump)
        return dump(a);

    const char *const adminPages[] = {kLanguageUpdate, kNameUpdate,  kVolumeList, kCreateShare,
                                      kShareInfo,      kDeleteShare, kSafeRemoval};
    // Unknown paths get 404 even without credentials; only the pages in the list can lead to 401.
    if (std::find(std::begin(adminPages), std::end(adminPages), path) == std::end(adminPages))
        return plain(404, "Not found");
    if (!authorised(a, req.authorization)) {
        PageReply r = plain(401, "Authorization required");
        r.askCredentials = true;
        return r;
    }
    if (path == kLanguageUpdate)
        return languageUpdate(a, req);
    if (path == kNameUpdate)
        return nameUpdate(a, req);
    if (path == kVolumeList)
        return volumeList(a);
    if (path == kCreateShare)
        return createShare(world, a, req);
    if (path == kShareInfo)
        return shareInfo(a);
    if (path == kDeleteShare)
        return deleteShare(a, req);
    // Only kSafeRemoval is left here. A page added to adminPages without a branch above would land
    // in this call, which can remove shares.
    return safeRemoval(a, req);
}

} // namespace sim
