/*
 * Serves the administration pages, with one HTTP server per address and port, and passes share
 * changes on to a callback. bind() opens the ports, start() gives each server a thread and stop()
 * ends them, in that order. Each request goes through serve(), which lets servePage work on the
 * shared world under its locks and then turns the reply, including deliberate faults such as a
 * hang or a cut body, into an HTTP response.
 */
#include "web_service.h"

#include "admin_pages.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <optional>

namespace sim {

namespace {

// One thread per connection: a page that never answers holds only its own
// connection, and idle appliances hold no threads at all.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override
    {
        std::lock_guard lock(mutex_);
        // Counted before the thread exists, so shutdown() cannot see zero while a connection is
        // about to start.
        ++running_;
        std::thread([this, fn = std::move(fn)] {
            fn();
            // The count drops and the waiter is notified under the lock. The thread is detached,
            // so this count is the one thing that keeps shutdown() from returning while a
            // connection still uses the object.
            std::lock_guard lock(mutex_);
            if (--running_ == 0)
                idle_.notify_all();
        }).detach();
    }
    void shutdown() override
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return running_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    int running_ = 0;
};

} // namespace

struct WebService::Listener {
    httplib::Server server;
    std::string address;
    int port = 0;
    std::thread thread;
};

WebService::WebService(SharedWorld &shared, SharesChanged sharesChanged)
    : shared_(shared),
      sharesChanged_(std::move(sharesChanged))
{
}

WebService::~WebService()
{
    stop();
}

void WebService::bind()
{
    // Copied out under the lock, so that the world is not held while sockets are opened.
    std::vector<std::pair<size_t, std::pair<std::string, int>>> endpoints;
    {
        std::lock_guard lock(shared_.mutex);
        const auto &appliances = shared_.world.appliances;
        for (size_t i = 0; i < appliances.size(); ++i) {
            endpoints.push_back({i, {appliances[i].address, 80}});
            for (int port : appliances[i].extraHttpPorts)
                endpoints.push_back({i, {appliances[i].address, port}});
        }
    }
    for (const auto &[index, endpoint] : endpoints) {
        auto l = std::make_unique<Listener>();
        l->address = endpoint.first;
        l->port = endpoint.second;
        httplib::Server &s = l->server;
        s.new_task_queue = [] { return new ConnectionThreads; };
        s.set_keep_alive_timeout(2);
        s.set_read_timeout(5);
        s.set_write_timeout(5);
        s.set_payload_max_length(64 * 1024);
        // The handler keeps the appliance's index, not a reference, and looks it up under the lock
        // on each request.
        s.Get(".*", [this, i = index](const httplib::Request &req, httplib::Response &res) { serve(i, req, res); });
        if (!s.bind_to_port(l->address, l->port))
            throw std::runtime_error("cannot listen on " + l->address + ":" + std::to_string(l->port) +
                                     " (is the address on an interface, is the port free?)");
        listeners_.push_back(std::move(l));
    }
}

void WebService::start()
{
    // The reference to the server stays valid because the list holds pointers; the Listener itself
    // does not move.
    for (auto &l : listeners_)
        l->thread = std::thread([&s = l->server] { s.listen_after_bind(); });
    // Until a server runs, stop() would not reach it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (auto &l : listeners_)
        while (!l->server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void WebService::stop()
{
    {
        // Set before the servers are stopped: a connection held by a hang fault waits for this
        // flag, and the server's shutdown waits for that connection. The other way round, stop()
        // would block.
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopCv_.notify_all();
    for (auto &l : listeners_) {
        l->server.stop();
        if (l->thread.joinable())
            l->thread.join();
    }
    listeners_.clear();
}

void WebService::serve(size_t index, const httplib::Request &req, httplib::Response &res)
{
    PageRequest page{req.path, {req.params.begin(), req.params.end()}, req.get_header_value("Authorization")};
    PageReply reply;
    {
        // Held across both the page and the callback, so that share changes reach SMB in the order
        // they were made. shared_.mutex is taken inside it and released before the callback, which
        // may be slow; the callback gets a copy of the appliance.
        std::lock_guard admin(shared_.adminMutex);
        std::optional<Appliance> changed;
        {
            std::lock_guard lock(shared_.mutex);
            reply = servePage(shared_.world, index, page);
            if (reply.sharesChanged)
                changed = shared_.world.appliances[index];
        }
        if (changed && sharesChanged_) {
            try {
                sharesChanged_(*changed);
            } catch (const std::exception &e) {
                // A failure is only logged: the world has already changed, and the page is
                // answered as usual.
                std::cerr << "appliance-sim: " << changed->address
                          << ": shares changed, but SMB did not follow: " << e.what() << "\n";
            }
        }
    }
    if (reply.hang) {
        // Hold the connection without an answer until the simulator stops.
        std::unique_lock lock(stopMutex_);
        stopCv_.wait(lock, [this] { return stopping_; });
        res.status = 503;
        return;
    }
    res.status = reply.status;
    if (!reply.location.empty())
        res.set_header("Location", reply.location);
    if (reply.askCredentials)
        res.set_header("WWW-Authenticate", "Basic realm=\"Corvantis\"");
    if (reply.cut) {
        // Content-Length promises more than the text; the connection closes after it.
        const std::string body = reply.body;
        // A body of 100 bytes is announced as 164. The provider writes the 100 and returns false,
        // which makes the server give up the transfer, so the client sees the text break off.
        res.set_content_provider(body.size() + 64, reply.contentType, [body](size_t offset, size_t, httplib::DataSink &sink) {
            if (offset < body.size())
                sink.write(body.data() + offset, body.size() - offset);
            return false;
        });
        return;
    }
    res.set_content(reply.body, reply.contentType.c_str());
}

} // namespace sim
