#pragma once

#include "world.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

// The web administration server of every appliance: one HTTP server on the
// appliance's address, port 80 (and any extra ports the world gives it).

namespace sim {

class WebService {
public:
    // Called with the appliance after its shares changed, before the page is answered.
    using SharesChanged = std::function<void(const Appliance &)>;

    WebService(SharedWorld &shared, SharesChanged sharesChanged);
    ~WebService();
    void bind(); // throws std::runtime_error
    void start();
    void stop();

private:
    struct Listener;
    void serve(size_t index, const httplib::Request &req, httplib::Response &res);

    SharedWorld &shared_;
    SharesChanged sharesChanged_;
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::mutex stopMutex_;
    std::condition_variable stopCv_;
    bool stopping_ = false;
};

} // namespace sim
