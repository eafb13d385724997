/*
 * Carries out one-line requests left as files in a directory and writes a reply file for each.
 * serveControlRequests() collects and sorts the names first, then sends each file's line through
 * parseControlRequest() to the caller's function. An exception from either becomes the text of an
 * error reply, so one bad request does not keep the next from being served.
 */
#include "control.h"

#include "world.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace sim {

namespace {

// The size test guards the subtraction, which would wrap around for a string shorter than the
// ending.
bool endsWith(const std::string &s, const std::string &end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

ControlRequest parseControlRequest(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    ControlRequest r;
    uint32_t ip = 0;
    // "power" is handled apart because its address is the third word; in the other requests it is
    // the second.
    if (!words.empty() && words[0] == "power") {
        std::optional<Power> power = words.size() == 3 ? parsePower(words[1]) : std::nullopt;
        if (!power || !parseIp(words[2], ip))
            throw std::invalid_argument("expected \"power on|sleep|off ADDRESS\"");
        r.action = ControlRequest::Action::SetPower;
        r.power = *power;
        r.address = words[2];
        return r;
    }
    if (words.size() < 2 || !parseIp(words[1], ip))
        throw std::invalid_argument("expected \"kill-smbd ADDRESS [restart-after MS]\", \"start-smbd ADDRESS\" or "
                                    "\"power on|sleep|off ADDRESS\"");
    r.address = words[1];
    // The word count is part of the match, so "start-smbd" with an extra word ends as an unknown
    // request.
    if (words[0] == "start-smbd" && words.size() == 2) {
        r.action = ControlRequest::Action::StartSmbd;
    } else if (words[0] == "kill-smbd" && (words.size() == 2 || (words.size() == 4 && words[2] == "restart-after"))) {
        r.action = ControlRequest::Action::KillSmbd;
        if (words.size() == 4) {
            const std::string &ms = words[3];
            // At most seven digits keeps std::stol within range, and digits only rules out a sign.
            if (ms.empty() || ms.size() > 7 || !std::all_of(ms.begin(), ms.end(), [](unsigned char c) { return std::isdigit(c); }))
                throw std::invalid_argument("restart-after takes milliseconds, 0 to 9999999");
            r.restartAfter = std::chrono::milliseconds(std::stol(ms));
        }
    } else {
        throw std::invalid_argument("unknown request \"" + line + "\"");
    }
    return r;
}

void serveControlRequests(const std::string &dir, const std::function<void(const ControlRequest &)> &perform)
{
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a directory that cannot be opened yields no entries instead of an
    // exception.
    for (const auto &entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (!endsWith(name, ".tmp") && !endsWith(name, ".reply"))
            names.push_back(name);
    }
    // Directory order is unspecified. Names sort as text, so "10" comes before "9".
    std::sort(names.begin(), names.end());
    for (const std::string &name : names) {
        const std::string path = dir + "/" + name;
        std::string line;
        {
            // A file that cannot be read leaves the line empty, which the parser rejects, so it
            // still gets a reply.
            std::ifstream in(path);
            std::getline(in, line);
        }
        std::string reply = "ok\n";
        try {
            perform(parseControlRequest(line));
        } catch (const std::exception &e) {
            reply = std::string("error ") + e.what() + "\n";
        }
        // The request goes before the reply appears, so whoever sees the reply can reuse the name
        // at once.
        fs::remove(path, ec);
        {
            std::ofstream out(path + ".reply.tmp");
            out << reply;
        }
        // The rename shows the reply complete or not at all. The temporary name ends in ".tmp", so
        // it is never taken for a request.
        fs::rename(path + ".reply.tmp", path + ".reply", ec);
    }
}

} // namespace sim
