#pragma once

#include "world.h"

#include <map>
#include <string>

// The appliance's web administration pages, without any networking: a request
// (path, decoded query parameters, Authorization header) against the world
// gives a reply and possibly changes the appliance. The caller holds the world lock.

namespace sim {

struct PageRequest {
    std::string path;                               // leading "/" optional
    std::multimap<std::string, std::string> params; // percent-decoded
    std::string authorization;                      // the Authorization header, may be empty
};

struct PageReply {
    int status = 200;
    std::string contentType = "text/html";
    std::string body;
    std::string location;        // for redirects
    bool askCredentials = false; // send WWW-Authenticate
    bool hang = false;           // never answer
    bool cut = false;            // the body is announced longer than it is, then the connection closes
    bool sharesChanged = false;  // the SMB side must follow
};

PageReply servePage(World &world, size_t applianceIndex, const PageRequest &request);

// A list as the pages write it: ["a","b\'s"]
std::string renderList(const std::vector<std::string> &items);

} // namespace sim
