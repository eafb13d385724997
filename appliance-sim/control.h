#pragma once

#include "world.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

// Requests a test hands to a running simulator: a file in DIR/control/ holding one line, then
// SIGUSR1 to the simulator, which answers each request in a file of the same name with ".reply"
// added ("ok", or "error " and the reason). See README.md, "Controls".

namespace sim {

struct ControlRequest {
    enum class Action { KillSmbd, StartSmbd, SetPower };
    Action action = Action::KillSmbd;
    std::string address;
    std::optional<std::chrono::milliseconds> restartAfter; // KillSmbd only
    Power power = Power::On;                               // SetPower only
};

// "kill-smbd ADDRESS [restart-after MS]", "start-smbd ADDRESS" or "power on|sleep|off ADDRESS";
// throws std::invalid_argument naming what is wrong.
ControlRequest parseControlRequest(const std::string &line);

// Answers every request waiting in DIR (names ending in ".tmp" or ".reply" are not requests), in
// the order of their names: PERFORM carries one out or throws, the request file is removed, the
// reply appears whole.
void serveControlRequests(const std::string &dir, const std::function<void(const ControlRequest &)> &perform);

} // namespace sim
